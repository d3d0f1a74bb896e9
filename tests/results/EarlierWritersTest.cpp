// Class files as the earlier programs wrote them: the no-grades and no-show lines as the
// test held them, 2, -1, 0 or 1 in every combination, graded by points and by digits, with
// typed answers waiting and without. Each is intact: read field for field in every mode,
// opened in the viewer without a word (asking the password where results are hidden from
// pupils), and a pupil's result recorded into it leaves it whole with every row and block.
#include <QTest>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "results/AddRezultatM.h"
#include "results/frmRezultat.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace earlier_writers_test {
using namespace ClassFiles;
// Nearer than the names of the same spelling that other files of the batch have.
using ClassFiles::ClassFile;

namespace {

struct Written {
  std::string what;
  ClassFile file;
};

// Every combination; each file with a password and not protected, so that only its no-show
// value asks for the password.
QList<Written> EarlierFiles() {
  QList<Written> out;
  for (const int bez : {2, -1, 0, 1})
    for (const int noShow : {2, -1, 0, 1})
      for (const bool points : {false, true})
        for (const bool blocks : {true, false}) {
          ClassFile f = points ? SampleClassFiles::Points() : SampleClassFiles::Graded();
          f.password = QStringLiteral("учитель7");
          f.protection = 0;
          f.bezOcenok = bez;
          f.noShowRez = noShow;
          if (!blocks) f.blocks.clear();
          out << Written{"no grades " + std::to_string(bez) + ", no show " + std::to_string(noShow) +
                             (points ? ", points" : ", digits") + (blocks ? ", typed answers" : ""),
                         f};
        }
  return out;
}

// What the file means: any no-grades or no-show value but 0 is yes.
ClassFile Meant(ClassFile f) {
  f.version = f.tipOcenok == 2 && !f.blocks.isEmpty() ? 4 : 3;
  f.bezOcenok = f.bezOcenok != 0 ? 1 : 0;
  f.noShowRez = f.noShowRez != 0 ? 1 : 0;
  return f;
}

// The content the program's reader gave, in the layout's terms.
ClassFile AsRead(const ResultsFileContent &c) {
  ClassFile f;
  f.version = c.Version;
  f.typTesta = c.RezTypTesta;
  f.school = c.RezNameShkoly;
  f.classNumber = c.RezNomerKlassa;
  f.classKind = c.RezNameKlassa;
  f.teacher = c.RezFioUchitelya;
  f.testName = c.RezNameTest;
  f.password = c.RezParol;
  f.rows = c.Rows;
  f.bezOcenok = c.RezBezOcenok;
  f.noShowRez = c.RezNoShowRez;
  f.tipOcenok = c.RezTipOcenok;
  for (const clsProvTextOtveta &b : c.Blocks) f.blocks << FromRecord(b, c.RezTipOcenok == 2);
  f.protection = c.RezNoOpenBezPW;
  f.passMark = c.RezTestSdan;
  return f;
}

class EarlierWriters : public ViewerSteps::ViewerCase {};

}  // namespace

TEST(EarlierWritersRead, EveryFileIsIntactFieldForFieldInEveryMode) {
  for (const Written &w : EarlierFiles()) {
    SCOPED_TRACE(w.what);
    const QByteArray bytes = Bytes(w.file);
    const Decoded layout = Decode(bytes);
    EXPECT_TRUE(layout.fault.isEmpty()) << Told(layout);
    EXPECT_EQ(layout.file, Meant(w.file));
    for (int mode = ResultsFile::kModeOpen; mode <= ResultsFile::kModeAppend; ++mode) {
      ResultsFileContent read;
      ResultsReadReport report;
      ASSERT_EQ(ResultsFile::Parse(bytes, mode, read, &report), 0);
      EXPECT_FALSE(report.Damaged) << "mode " << mode;
      if (mode == ResultsFile::kModeOpen) {
        EXPECT_EQ(AsRead(read), Meant(w.file));
      }
    }
  }
}

TEST_F(EarlierWriters, EachOpensInTheViewerWithoutAWordAndTakesAPupilsResult) {
  for (const Written &w : EarlierFiles()) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(WriteBytes(path, Bytes(w.file)));
    ViewerSteps::TypePasswordWhenAsked(windows, w.file.password, &asked);
    asked = 0;
    windows.messages.clear();
    frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(windows.messages.isEmpty()) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
    EXPECT_EQ(asked, w.file.noShowRez != 0 ? 1 : 0) << "results hidden from pupils are opened with the password";
    EXPECT_EQ(Results().lstAlfavit, w.file.rows);
    EXPECT_EQ(Results().RezBezOcenok, w.file.bezOcenok != 0 ? 1 : 0);
    viewer->RequestClose();
    ASSERT_EQ(frmRezultat::Current(), nullptr);

    // A pupil's result recorded at the end of a run of the class's test.
    TheTest().TipOcenok = w.file.tipOcenok;
    ResultsState &s = Results();
    s.NameFileSaveRez = path;
    s.FIOUchenika = QStringLiteral("Жуков");
    s.OcenkaText = QStringLiteral(" 4");
    s.ProcentText = QStringLiteral("80");
    s.ProcentUspeha = 80;
    s.VremyaText = QStringLiteral("10:30:00");
    s.ProvTextOtveta.KolVoprosov = 0;
    windows.messages.clear();
    ASSERT_TRUE(AddRezultatM::AddRezultat()) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
    const Decoded after = DecodeFile(path);
    EXPECT_TRUE(after.fault.isEmpty()) << Told(after);
    ClassFile expected = Meant(w.file);
    ResultRows::Insert(expected.rows, s.SendBuffer);
    EXPECT_TRUE(ResultRows::HasSurname(s.SendBuffer, QStringLiteral("Жуков")));
    EXPECT_EQ(after.file, expected);
  }
}

}  // namespace earlier_writers_test
