// Class files whose header lost, gained or doubled a line before the test's name: each of
// its lines deleted or doubled, and a line " 0 ", a text or a blank line put before it or
// before the name. The name, which keys the scrambler, then stands one line off its place:
// every row and block is read field for field, the password is the file's own and asked,
// each header field is the original's or empty, and the file counts as damaged; the viewer
// opens it with its password and saves it whole, the original kept beside.
#include <QTest>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/ResultsState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"
#include "results/frmRezultat.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace header_lines_test {
using namespace ClassFiles;
// Nearer than the names of the same spelling that other files of the batch have.
using ClassFiles::ClassFile;
using ClassFiles::Joined;

namespace {

// Forty pupils, three waiting with typed answers, and a password: a collection graded by
// digits, protected, and a psychological test graded by points, not protected. Neither test
// type is 0, which a type not read becomes.
ClassFile Collection() {
  ClassFile f = SampleClassFiles::Graded(40);
  f.typTesta = 2;
  f.passMark = 55;
  return f;
}
ClassFile Psychological() {
  ClassFile f = SampleClassFiles::Points(40);
  f.typTesta = 1;
  f.password = QStringLiteral("учитель7");
  return f;
}

struct Edit {
  std::string what;
  QList<QByteArray> lines;
  // Where the lines themselves leave no doubt: the type line lost, the texts stand on; a
  // line that is no number put before a text, the type stands in its place.
  bool textsCertain = false, typeCertain = false;
};

// Every edit of the lines before the test's name.
QList<Edit> HeaderEdits(const QList<QByteArray> &original) {
  const char *const names[] = {"the test type",  "the school",  "the class number",
                               "the class kind", "the teacher", "the test's name"};
  QList<Edit> out;
  for (qsizetype i = 1; i <= 6; ++i) {
    const std::string line = names[i - 1];
    if (i < 6) {
      out << Edit{line + " deleted", original, i == 1};
      out.last().lines.removeAt(i);
      out << Edit{line + " doubled", original};
      out.last().lines.insert(i, original[i]);
    }
    for (const QByteArray &put : {QByteArray(" 0 "), Cp1251::Encode(QStringLiteral("посторонняя строка")), QByteArray()}) {
      out << Edit{"\"" + Cp1251::Decode(put).toStdString() + "\" before " + line, original, false, i > 1 && put != " 0 "};
      out.last().lines.insert(i, put);
    }
  }
  return out;
}

// The header's texts: school, class number, class kind, teacher.
QList<QString> HeaderTexts(const ResultsFileContent &c) {
  return {c.RezNameShkoly, c.RezNomerKlassa, c.RezNameKlassa, c.RezFioUchitelya};
}
QList<QString> HeaderTexts(const ClassFile &f) { return {f.school, f.classNumber, f.classKind, f.teacher}; }

// Reads the edited file in every mode: damaged, and all of it but the header the original's.
void CheckRead(const ClassFile &f, const Edit &e) {
  const QByteArray bytes = Joined(e.lines);
  ResultsFileContent read;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);
  EXPECT_TRUE(report.Damaged);
  EXPECT_FALSE(report.NothingStands || report.PasswordInDoubt || report.ResultsLost || report.PassMarkLost);
  EXPECT_TRUE(report.RowsComplete);
  EXPECT_TRUE(report.ChangedSurnames.isEmpty() && report.UncheckedSurnames.isEmpty());
  EXPECT_EQ(read.RezNameTest, f.testName);
  EXPECT_EQ(read.RezParol, f.password);
  EXPECT_EQ(read.RezNoOpenBezPW, 1) << "damaged with a password: asked";
  EXPECT_EQ(read.RezTestSdan, f.passMark);
  EXPECT_EQ(read.RezBezOcenok, f.bezOcenok);
  EXPECT_EQ(read.RezNoShowRez, f.noShowRez);
  EXPECT_EQ(read.RezTipOcenok, f.tipOcenok);
  EXPECT_EQ(read.Rows, f.rows);
  QList<AnswerBlock> blocks;
  for (const clsProvTextOtveta &b : read.Blocks) blocks << FromRecord(b, f.tipOcenok == 2);
  EXPECT_EQ(blocks, f.blocks);

  // Each field the original's or, not certain, empty; which the report tells.
  bool lost = read.RezTypTesta != f.typTesta;
  EXPECT_TRUE(read.RezTypTesta == f.typTesta || read.RezTypTesta == 0) << read.RezTypTesta;
  const QList<QString> texts = HeaderTexts(read), originals = HeaderTexts(f);
  for (qsizetype k = 0; k < texts.size(); ++k) {
    EXPECT_TRUE(texts[k] == originals[k] || texts[k].isEmpty()) << texts[k].toStdString();
    lost = lost || texts[k] != originals[k];
  }
  EXPECT_EQ(report.HeaderLost, lost);
  if (e.textsCertain) {
    EXPECT_EQ(texts, originals);
  }
  if (e.typeCertain) {
    EXPECT_EQ(read.RezTypTesta, f.typTesta);
  }

  // A pupil's choice of the file and a merge find the same name, password and rows.
  ResultsFileContent rows;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeHeaderAndRows, rows, &report), 0);
  EXPECT_TRUE(report.Damaged);
  EXPECT_EQ(rows.RezNameTest, f.testName);
  EXPECT_EQ(rows.RezParol, f.password);
  EXPECT_EQ(rows.Rows, f.rows);
  ResultsFileContent appended;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeAppend, appended, &report), 0);
  EXPECT_EQ(appended.Rows, f.rows);
  EXPECT_EQ(appended.Blocks.size(), static_cast<size_t>(f.blocks.size()));
}

class HeaderLines : public ViewerSteps::ViewerCase {};

}  // namespace

TEST(HeaderLinesRead, EveryRowAndBlockIsReadThePasswordIsTheFilesAndTheHeaderTheOriginalsOrEmpty) {
  for (const ClassFile &f : {Collection(), Psychological()}) {
    const QList<QByteArray> original = Lines(f);
    ASSERT_TRUE(Decode(Joined(original)).fault.isEmpty());
    for (const Edit &e : HeaderEdits(original)) {
      SCOPED_TRACE(f.testName.toStdString() + ": " + e.what);
      CheckRead(f, e);
    }
  }
}

TEST_F(HeaderLines, TheViewerAsksThePasswordSaysWhatWasLostAndSavesEveryRowAndBlock) {
  for (const ClassFile &f : {Collection(), Psychological()}) {
    for (const Edit &e : HeaderEdits(Lines(f))) {
      SCOPED_TRACE(f.testName.toStdString() + ": " + e.what);
      const QByteArray bytes = Joined(e.lines);
      for (const QString &k : ViewerSteps::KeptCopies(path)) ASSERT_TRUE(QFile::remove(dir.File(k)));
      ASSERT_TRUE(WriteBytes(path, bytes));
      ResultsFileContent read;
      ResultsReadReport report;
      ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);

      ViewerSteps::TypePasswordWhenAsked(windows, f.password, &asked);
      asked = 0;
      windows.messages.clear();
      frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
      ASSERT_NE(viewer, nullptr);
      EXPECT_EQ(asked, 1) << "the file asks its own password";
      QString told = ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), path);
      if (report.HeaderLost) told += u' ' + ShowMsgBoxM::KeyedText(QStringLiteral("RezHeaderLost"), QString());
      EXPECT_EQ(ViewerSteps::Texts(windows.messages), QStringList{told});
      EXPECT_EQ(Results().lstAlfavit, f.rows);

      windows.messages.clear();
      QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
      const QStringList kept = ViewerSteps::KeptCopies(path);
      ASSERT_EQ(kept.size(), 1);
      EXPECT_EQ(ReadBytes(dir.File(kept[0])), bytes);
      EXPECT_EQ(ViewerSteps::Texts(windows.messages),
                QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedKept"), path, {dir.File(kept[0])})});
      viewer->RequestClose();
      ASSERT_EQ(frmRezultat::Current(), nullptr) << "saved: closed without a question";

      // Whole by its layout: every row and block, the password, protected; the header as read.
      const Decoded saved = DecodeFile(path);
      EXPECT_TRUE(saved.fault.isEmpty()) << Told(saved);
      ClassFile expected = f;
      expected.version = f.tipOcenok == 2 ? 4 : 3;
      expected.typTesta = read.RezTypTesta;
      expected.school = read.RezNameShkoly;
      expected.classNumber = read.RezNomerKlassa;
      expected.classKind = read.RezNameKlassa;
      expected.teacher = read.RezFioUchitelya;
      expected.protection = 1;
      EXPECT_EQ(saved.file, expected);
    }
  }
}

}  // namespace header_lines_test
