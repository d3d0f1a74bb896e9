// Rows whose text no longer agrees with the sum stored beside it: the viewer names each
// changed pupil and the save keeps the original beside the file, a pupil cannot choose
// such a file for a result; and every intact file, of either writer, opens without a word.
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/LanguageTexts.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrWeb.h"
#include "platform/Cp1251.h"
#include "results/OpenRezultatM.h"
#include "results/VvodFIOm.h"
#include "results/frmRezultat.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace changed_rows_test {
using namespace ClassFiles;

namespace {

using ChangedRows = ViewerSteps::ViewerCase;

// The row with the first digit of its result cell changed, as a hand in a text editor
// would change a grade.
QString Regraded(const QString &row) {
  QString changed = row;
  for (qsizetype i = row.indexOf(ResultRows::Cell()) + ResultRows::Cell().size(); i < row.size(); ++i)
    if (row[i].isDigit()) {
      changed[i] = row[i] == u'5' ? u'4' : u'5';
      break;
    }
  return changed;
}

void SortRows(QStringList &rows) {
  std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
}

}  // namespace

TEST_F(ChangedRows, EachChangedPupilIsNamedTheOriginalIsKeptAndNoPupilCanChooseTheFile) {
  struct Change {
    const char *what;
    QList<int> cut;       // rows whose scrambled line was cut to half its length
    QList<int> regraded;  // rows whose result was changed by hand
  };
  const Change changes[] = {
      {"a row cut in half", {2}, {}},
      {"a grade changed by hand", {}, {4}},
      {"a row cut in half and another's grade changed", {2}, {4}},
      {"the first and the last row changed", {0}, {5}},
  };
  for (const ClassFile &original : {SampleClassFiles::Graded(), SampleClassFiles::Points()}) {
    for (const Change &c : changes) {
      SCOPED_TRACE(testing::Message() << original.testName.toStdString() << ": " << c.what);
      QList<QByteArray> lines = Lines(original);
      QStringList shown = original.rows, named;
      for (int i = 0; i < original.rows.size(); ++i) {
        QByteArray &line = lines[RowLine(i)];
        if (c.cut.contains(i)) {
          line = line.left(line.size() / 2);
          shown[i] = Cp1251::Decode(Cp1251::Encode(original.rows[i]).left(line.size()));
        } else if (c.regraded.contains(i)) {
          shown[i] = Regraded(original.rows[i]);
          line = ScrambledLine(original.testName, shown[i]);
        } else {
          continue;
        }
        named << ResultRows::Surname(original.rows[i]);
      }
      SortRows(shown);
      const QByteArray bytes = Joined(lines);
      ASSERT_TRUE(WriteBytes(path, bytes));
      for (const QString &k : ViewerSteps::KeptCopies(path)) ASSERT_TRUE(QFile::remove(dir.File(k)));

      // A pupil choosing the file before a run is refused and may choose another.
      windows.messages.clear();
      windows.inputDialogs = windows.fileBrowsers = 0;
      windows.onInputDialog = [] {};  // a surname asked is cancelled
      windows.onFileBrowser = [&] {
        if (windows.fileBrowsers > 1) return;
        Results().NameFileSaveRez = path;
        Shell().FormMode = 0;
      };
      EXPECT_FALSE(VvodFIOm::VvodFIO());
      EXPECT_EQ(ViewerSteps::Texts(windows.messages),
                QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezNoRowDamaged"), path)});
      EXPECT_EQ(windows.inputDialogs, 0) << "no surname is asked for the file";
      EXPECT_EQ(ReadBytes(path), bytes);

      // The teacher opens it: the damage, then every changed pupil by name, in one box.
      ViewerSteps::TypePasswordWhenAsked(windows, original.password, &asked);
      windows.messages.clear();
      frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
      ASSERT_NE(viewer, nullptr);
      ASSERT_EQ(windows.messages.size(), 2) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
      EXPECT_EQ(windows.messages[0].text, ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), path));
      EXPECT_EQ(windows.messages[1].text,
                Txt().TxtRezultatBylIzmenen + QStringLiteral("\r\n") + named.join(QStringLiteral("\r\n")));
      EXPECT_EQ(windows.messages[1].kind, 1) << "one Close button";
      EXPECT_EQ(Results().lstAlfavit, shown) << "the changed rows are shown";
      for (const QString &surname : named) EXPECT_TRUE(viewer->Web()->LastHtml().contains(surname)) << surname.toStdString();

      // Saved: the original stays beside the file byte for byte.
      windows.messages.clear();
      QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
      const QStringList kept = ViewerSteps::KeptCopies(path);
      ASSERT_EQ(kept.size(), 1);
      EXPECT_EQ(ReadBytes(dir.File(kept[0])), bytes);
      EXPECT_EQ(ViewerSteps::Texts(windows.messages),
                QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedKept"), path, {dir.File(kept[0])})});
      viewer->RequestClose();
      EXPECT_EQ(frmRezultat::Current(), nullptr);
    }
  }
}

// A row whose sum line is gone cannot be checked: it is kept and told with the damage, in
// its one message, and not named as changed; a row with a grade changed by hand beside its
// old sum is named as changed, as before.
TEST_F(ChangedRows, ARowWithoutItsSumIsToldWithTheDamageAndOnlyARegradedOneIsNamedAsChanged) {
  for (const ClassFile &original : {SampleClassFiles::Graded(), SampleClassFiles::Points()}) {
    for (const bool regrade : {false, true}) {
      SCOPED_TRACE(testing::Message() << original.testName.toStdString() << (regrade ? ": and a grade changed" : ""));
      QList<QByteArray> lines = Lines(original);
      QStringList shown = original.rows;
      if (regrade) {
        shown[4] = Regraded(original.rows[4]);
        lines[RowLine(4)] = ScrambledLine(original.testName, shown[4]);
      }
      lines.removeAt(RowLine(2) + 1);
      SortRows(shown);
      ASSERT_TRUE(WriteBytes(path, Joined(lines)));
      for (const QString &k : ViewerSteps::KeptCopies(path)) ASSERT_TRUE(QFile::remove(dir.File(k)));

      ViewerSteps::TypePasswordWhenAsked(windows, original.password, &asked);
      windows.messages.clear();
      frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
      ASSERT_NE(viewer, nullptr);
      QStringList told{ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), path) + u' ' +
                       ShowMsgBoxM::KeyedText(QStringLiteral("RezRowsUnchecked"), QString()) + QStringLiteral("\r\n") +
                       ResultRows::Surname(original.rows[2])};
      if (regrade) told << Txt().TxtRezultatBylIzmenen + QStringLiteral("\r\n") + ResultRows::Surname(original.rows[4]);
      EXPECT_EQ(ViewerSteps::Texts(windows.messages), told);
      EXPECT_EQ(Results().lstAlfavit, shown) << "every row is kept";
      QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
      viewer->RequestClose();
      EXPECT_EQ(frmRezultat::Current(), nullptr);
    }
  }
}

TEST_F(ChangedRows, EveryIntactFileOfEitherWriterOpensAndSavesWithoutAWord) {
  std::vector<std::pair<QString, QByteArray>> files;
  // Frozen files.
  for (const char *folder : {"results", "server"})
    for (const QFileInfo &info :
         QDir(Fixture(QString::fromLatin1(folder))).entryInfoList({QStringLiteral("*.rez")}, QDir::Files, QDir::Name))
      files.emplace_back(info.fileName(), ReadBytes(info.filePath()));
  ASSERT_GE(files.size(), 2u);

  // Written by the tests by the layout: both layouts, a row with codes below 32 (which the
  // file holds as 0), a line after the last number.
  ClassFile low = SampleClassFiles::Graded();
  low.rows[0].insert(3, QChar(9));
  low.rows[1].insert(2, QChar(1));
  low.blocks[0].answers[0].given = QStringLiteral("два\tслова");
  ClassFile serverLayout = SampleClassFiles::Points(40);
  serverLayout.lastNumbers = false;
  ClassFile empty = SampleClassFiles::Graded();
  empty.rows.clear();
  empty.blocks.clear();
  files.emplace_back(QStringLiteral("graded"), Bytes(SampleClassFiles::Graded()));
  files.emplace_back(QStringLiteral("graded, a point for a comma"), Bytes(SampleClassFiles::Graded(), u'.'));
  files.emplace_back(QStringLiteral("points of 40 rows"), Bytes(SampleClassFiles::Points(40)));
  files.emplace_back(QStringLiteral("the server's layout"), Bytes(serverLayout));
  files.emplace_back(QStringLiteral("codes below 32"), Bytes(low));
  files.emplace_back(QStringLiteral("no rows"), Bytes(empty));
  files.emplace_back(QStringLiteral("a line after the last number"),
                     Bytes(SampleClassFiles::Graded()) + Cp1251::Encode(QStringLiteral("конец")) + "\r\n\r\n");

  // Written by the program's writer, a row with a tab too.
  ResultsFileContent content;
  content.RezNameTest = QStringLiteral("Физика");
  content.RezParol = QStringLiteral("учитель7");
  content.RezNoOpenBezPW = 1;
  content.RezTestSdan = 100;
  content.Rows = {SampleClassFiles::Row(QStringLiteral("Ив\tанов"), QStringLiteral(" 3"), QStringLiteral("50"))};
  content.Blocks = {OneTypedAnswer(QStringLiteral("Ив\tанов"), QStringLiteral("Сколько\tбудет?"))};
  const QString written = dir.File(QStringLiteral("written.rez"));
  ASSERT_EQ(ResultsFile::Write(written, content), 0);
  files.emplace_back(QStringLiteral("the program's writer"), ReadBytes(written));

  // Written by the results server, into a file of each layout.
  TempFolder program;
  ASSERT_TRUE(QDir().mkpath(program.File(QStringLiteral("Server"))));
  server::Srv() = server::ServerState();
  server::Srv().AppPath = program.File(QStringLiteral("Server/"));
  server::MainM::ResetPanels();
  for (const auto &[name, bytes] :
       {std::pair{"server-full.rez", Bytes(SampleClassFiles::Graded())}, {"server-own.rez", Bytes(serverLayout)}}) {
    ASSERT_TRUE(WriteBytes(program.File(QString::fromLatin1(name)), bytes));
    const QByteArray message =
        Cp1251::Encode(QStringLiteral("SaveRez|") + QString::fromLatin1(name) + u'|' +
                       SampleClassFiles::Row(QStringLiteral("Жуков"), QStringLiteral(" 4"), QStringLiteral("80")));
    ASSERT_EQ(server::ResultsExchange::Handle(message), QByteArray("OK|")) << name;
    files.emplace_back(QStringLiteral("the server's writer: ") + QString::fromLatin1(name),
                       ReadBytes(program.File(QString::fromLatin1(name))));
  }
  // The server's state goes back to its start: no later case meets these files in it.
  server::Srv() = server::ServerState();
  server::MainM::ResetPanels();

  for (const auto &[what, bytes] : files) {
    SCOPED_TRACE(what.toStdString());
    const Decoded decoded = Decode(bytes);
    ASSERT_TRUE(decoded.fault.isEmpty()) << Told(decoded);
    ASSERT_TRUE(WriteBytes(path, bytes));
    for (const QString &k : ViewerSteps::KeptCopies(path)) ASSERT_TRUE(QFile::remove(dir.File(k)));
    ViewerSteps::TypePasswordWhenAsked(windows, decoded.file.password, &asked);

    // The reader in every mode names nothing; the viewer opens and saves without a word.
    for (const int mode : {ResultsFile::kModeOpen, ResultsFile::kModeVerify, ResultsFile::kModeHeaderAndRows}) {
      ResultsFileContent read;
      ResultsReadReport report;
      ASSERT_EQ(ResultsFile::Read(path, mode, read, &report), 0);
      EXPECT_FALSE(report.Damaged) << mode;
      EXPECT_TRUE(report.ChangedSurnames.isEmpty()) << mode;
      EXPECT_EQ(read.Rows.size(), decoded.file.rows.size()) << mode;
    }
    windows.messages.clear();
    EXPECT_EQ(OpenRezultatM::OpenRezultat(path, ResultsFile::kModeVerify), 0);
    for (int round = 0; round < 2; ++round) {
      frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
      ASSERT_NE(viewer, nullptr);
      QStringList rows = decoded.file.rows;
      SortRows(rows);
      EXPECT_EQ(Results().lstAlfavit, rows);
      QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
      viewer->RequestClose();
      EXPECT_TRUE(windows.messages.isEmpty()) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
      EXPECT_TRUE(ViewerSteps::KeptCopies(path).isEmpty());
      // The second round opens what the viewer's save wrote.
      EXPECT_TRUE(DecodeFile(path).fault.isEmpty()) << Told(DecodeFile(path));
    }
  }
}

}  // namespace changed_rows_test
