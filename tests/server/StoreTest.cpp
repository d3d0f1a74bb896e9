// The file work of one message inside the server: the paths it refuses, the merge of a
// row into a results file that keeps every other field, and failures that keep the file.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "ResultsLayouts.h"
#include "ServerTestSupport.h"
#include "common/ResultRows.h"
#include "platform/AtomicFile.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/SaveNewFileM.h"
#include "server/ServerState.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

using namespace servertest;
using server::Srv;

namespace {
// Runs the server's message handling inside the test program, with no process or socket: Handle
// builds a SaveRez message and returns the answer's bytes. The server's state is one global
// object, so each Store replaces it, points AppPath at a new tree and clears the panels before the
// first message, and a test starts with no remembered files. Relative paths in a message are taken
// from the program folder above "Server/". The tests put a file there, send rows, and compare the
// answer, the file read back and the rows the server holds in memory.
struct Store {
  ProgramTree tree;
  Store() {
    Srv() = server::ServerState();
    Srv().AppPath = tree.ServerFolder();
    server::MainM::ResetPanels();
  }
  QByteArray Handle(const QString &path, const QString &row) { return server::ResultsExchange::Handle(SaveRez(path, row)); }
};
}  // namespace

TEST(ServerStore, RefusedAndMissingPathsAnswerAndChangeNoByte) {
  Store store;
  const QString inside = store.tree.AddResults(QStringLiteral("class.rez"), ClassFile());
  // A valid results file, so a refusal can come from its place alone and not from its content.
  const QString outside = store.tree.Root() + QStringLiteral("outside.rez");
  ASSERT_EQ(ResultsFile::Write(outside, ClassFile()), 0);
  QDir().mkpath(store.tree.Root() + QStringLiteral("elsewhere"));
  // Three links whose own paths lie inside the program folder: to a file outside, to a folder
  // outside and to a target that does not exist. The place shows only when the link is followed.
  ASSERT_TRUE(QFile::link(outside, store.tree.Prog() + QStringLiteral("link.rez")));
  ASSERT_TRUE(QFile::link(store.tree.Root() + QStringLiteral("elsewhere"), store.tree.Prog() + QStringLiteral("away")));
  ASSERT_TRUE(QFile::link(store.tree.Root() + QStringLiteral("gone.rez"), store.tree.Prog() + QStringLiteral("dangling.rez")));
  // Begins like a results file but holds no results; the folder made next has the name of one.
  ASSERT_TRUE(WriteBytes(store.tree.Prog() + QStringLiteral("notes.txt"), "[brivel4]\r\nnot results\r\n"));
  ASSERT_TRUE(QDir().mkpath(store.tree.Prog() + QStringLiteral("folder.rez")));
  const QByteArray outsideBytes = ReadBytes(outside), insideBytes = ReadBytes(inside);
  const QByteArray notes = ReadBytes(store.tree.Prog() + QStringLiteral("notes.txt"));

  struct Case {
    QString path;
    const char *answer;
  } cases[] = {
      {QStringLiteral("../outside.rez"), "OpenFileErr|../outside.rez|75"},
      {QStringLiteral("Server/../../outside.rez"), "OpenFileErr|Server/../../outside.rez|75"},
      {QStringLiteral("..\\outside.rez"), "OpenFileErr|..\\outside.rez|75"},
      {outside, nullptr},
      {QStringLiteral("link.rez"), "OpenFileErr|link.rez|75"},
      {QStringLiteral("away/new.rez"), "OpenFileErr|away/new.rez|75"},
      {QStringLiteral("dangling.rez"), "OpenFileErr|dangling.rez|75"},
      {QStringLiteral("notes.txt"), "OpenFileErr|notes.txt|75"},
      {QStringLiteral("folder.rez"), "OpenFileErr|folder.rez|75"},
      {QStringLiteral("Server/IP_adres.ini"), "OpenFileErr|Server/IP_adres.ini|53"},
      {QStringLiteral("missing.rez"), "OpenFileErr|missing.rez|53"},
      {QStringLiteral("sub/missing.rez"), "OpenFileErr|sub/missing.rez|53"},
  };
  // The table expects 75 for a path the server refuses and 53 for a file that is not there.
  // IP_adres.ini belongs to the second kind because no server has run in this tree.
  for (const Case &c : cases) {
    // The absolute path is known only at run time, so its case has no answer in the table and the
    // text is built here.
    const QByteArray expected = c.answer ? QByteArray(c.answer) : ("OpenFileErr|" + c.path.toUtf8() + "|75");
    EXPECT_EQ(store.Handle(c.path, Row(QStringLiteral("Жуков"))), expected) << c.path.toStdString();
  }
  EXPECT_EQ(ReadBytes(outside), outsideBytes);
  EXPECT_EQ(ReadBytes(inside), insideBytes);
  EXPECT_EQ(ReadBytes(store.tree.Prog() + QStringLiteral("notes.txt")), notes);
  // An answer of an error must not leave a new file behind, neither at the missing path nor
  // through the link to the outer folder.
  EXPECT_FALSE(QFile::exists(store.tree.Prog() + QStringLiteral("missing.rez")));
  EXPECT_FALSE(QFile::exists(store.tree.Root() + QStringLiteral("elsewhere/new.rez")));
  EXPECT_EQ(Srv().RezFileCount, 0) << "only files that could be read are remembered";
  // Comes last because it succeeds: it changes the inside file and adds a remembered entry, which
  // would upset the checks above.
  EXPECT_EQ(store.Handle(inside, Row(QStringLiteral("Жуков"))), QByteArray("OK|")) << "an absolute path inside is fine";
}

TEST(ServerStore, KeepsEveryFieldOfAPointsFileWrittenByTheMainProgram) {
  Store store;
  const QString path = store.tree.Prog() + QStringLiteral("points.rez");
  // Works on a copy, so the fixture itself stays as it is for other tests.
  ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("results/points-v4.rez")), path));
  ResultsFileContent expected = ReadBack(path);
  ASSERT_EQ(expected.Version, 4);
  const QString row = Row(QStringLiteral("Кузнецова"));
  EXPECT_EQ(store.Handle(QStringLiteral("points.rez"), row), QByteArray("OK|"));
  // The expected rows come from the shared Insert function, so the test compares the server's
  // merge with that function's result.
  ResultRows::Insert(expected.Rows, row);
  const ResultsFileContent after = ReadBack(path);
  EXPECT_EQ(after.Version, 4);
  EXPECT_EQ(after.Rows, expected.Rows);
  EXPECT_EQ(after.RezParol, expected.RezParol);
  EXPECT_EQ(after.RezTipOcenok, expected.RezTipOcenok);
  EXPECT_EQ(after.RezNoOpenBezPW, expected.RezNoOpenBezPW);
  EXPECT_EQ(after.RezTestSdan, expected.RezTestSdan);
  // Stops the test on a difference, because the loop below uses the same index in both lists.
  ASSERT_EQ(after.Blocks.size(), expected.Blocks.size());
  for (size_t b = 0; b < after.Blocks.size(); ++b) {
    EXPECT_EQ(after.Blocks[b].xFIOUchenika, expected.Blocks[b].xFIOUchenika);
    EXPECT_EQ(after.Blocks[b].ProcentUspeha, expected.Blocks[b].ProcentUspeha);
    // Questions are counted from 1, so the last number is included.
    for (int q = 1; q <= after.Blocks[b].KolVoprosov; ++q) {
      EXPECT_EQ(after.Blocks[b].ListBally(q), expected.Blocks[b].ListBally(q));
      EXPECT_EQ(after.Blocks[b].ListOtvetUchenika(q), expected.Blocks[b].ListOtvetUchenika(q));
    }
  }
}

TEST(ServerStore, EveryFileOfEitherLayoutTakesRowsAndWhatTheServerWritesReadsWhole) {
  ResultsFileContent withBlock = ClassFile();
  withBlock.Blocks = {OneTypedAnswer(QStringLiteral("Антонов"), QStringLiteral("Столица?"))};
  ResultsFileContent empty = ClassFile();
  empty.Rows.clear();
  ResultsFileContent points = ReadBack(Fixture(QStringLiteral("results/points-v4.rez")));
  ResultsFileContent graded = ReadBack(Fixture(QStringLiteral("results/graded-v3.rez")));
  const std::pair<const char *, ResultsFileContent> contents[] = {
      {"a class file", ClassFile()}, {"with a block", withBlock}, {"no rows", empty}, {"points", points}, {"graded", graded}};
  for (const auto &[what, content] : contents) {
    // Five contents in two layouts make ten cases, each with a Store of its own, and two rows go
    // into each.
    for (const bool serverLayout : {false, true}) {
      SCOPED_TRACE(std::string(what) + (serverLayout ? ", the server's layout" : ", the full layout"));
      Store store;
      const QString path = store.tree.AddResults(QStringLiteral("c.rez"), content);
      if (serverLayout) {
        ASSERT_TRUE(WriteBytes(path, ServerLayout(ReadBytes(path))));
      }
      // Read after the change of layout, so the comparison covers what the server's writes do and
      // not what the conversion did.
      ResultsFileContent expected = ReadBack(path);
      // Twice: the second write keeps the scrambled lines of the first.
      for (const QString &pupil : {QStringLiteral("Жуков"), QStringLiteral("Белова")}) {
        EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), Row(pupil)), QByteArray("OK|")) << pupil.toStdString();
        // The expectation grows with each row, so the second round also checks that the first row
        // is still there.
        ResultRows::Insert(expected.Rows, Row(pupil));
        const ResultsFileContent after = ReadIntact(path);
        EXPECT_EQ(after.Rows, expected.Rows);
        EXPECT_EQ(after.Blocks, expected.Blocks);
        EXPECT_EQ(after.RezParol, expected.RezParol);
        EXPECT_EQ(after.RezNoOpenBezPW, expected.RezNoOpenBezPW);
        EXPECT_EQ(after.RezTestSdan, expected.RezTestSdan);
      }
    }
  }
}

TEST(ServerStore, APupilsResultReplacesOnlyTheirOwnPlaceholder) {
  Store store;
  ResultsFileContent c = ClassFile();
  // Иванов stands before Иван on purpose: a search by the beginning of the name would find the
  // wrong placeholder first.
  c.Rows = {ResultRows::Placeholder(QStringLiteral("Иванов"), 0, 0), ResultRows::Placeholder(QStringLiteral("Иван"), 0, 0),
            ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0)};
  const QString path = store.tree.AddResults(QStringLiteral("c.rez"), c);
  // Written in another case than the placeholders: the match ignores case, while the saved row
  // keeps the sender's spelling.
  const QString ivan = Row(QStringLiteral("иван"));
  const QString petrov = Row(QStringLiteral("ПЕТРОВ"));
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), ivan), QByteArray("OK|"));
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), petrov), QByteArray("OK|"));
  // The new row does not take its placeholder's position: Иван was second and is now first, in
  // alphabetical order, and the placeholder of Иванов is untouched.
  EXPECT_EQ(ReadBack(path).Rows, (QStringList{ivan, ResultRows::Placeholder(QStringLiteral("Иванов"), 0, 0), petrov}));
  EXPECT_EQ(Srv().RezFileCount, 1) << "the second row reused the entry of its path";
}

TEST(ServerStore, EveryMessageRereadsItsFile) {
  Store store;
  const QString path = store.tree.AddResults(QStringLiteral("c.rez"), ClassFile());
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), Row(QStringLiteral("Белов"))), QByteArray("OK|"));
  // Changes the file between two messages, as another program could: one row is gone and the
  // teacher is another.
  ResultsFileContent changed = ReadBack(path);
  changed.Rows.removeFirst();
  changed.RezFioUchitelya = QStringLiteral("Смирнова Е.П.");
  ASSERT_EQ(ResultsFile::Write(path, changed), 0);
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), Row(QStringLiteral("Ципин"))), QByteArray("OK|"));
  const ResultsFileContent after = ReadBack(path);
  EXPECT_EQ(after.RezFioUchitelya, QStringLiteral("Смирнова Е.П."));
  // Four rows less one, plus the new one, make four. A server that merged into the list it
  // remembered would write five and bring the removed row back.
  EXPECT_EQ(after.Rows.size(), changed.Rows.size() + 1);
}

TEST(ServerStore, AFailedWriteAnswersSaveFileErrAndKeepsTheOldFile) {
  Store store;
  const QString path = store.tree.AddResults(QStringLiteral("c.rez"), ClassFile());
  const QByteArray before = ReadBytes(path);
  // Петров replaces his placeholder; Сидоров and Абрамов are new rows (middle, first place).
  const QMap<AtomicFile::Step, QString> surnames = {{AtomicFile::Step::Open, QStringLiteral("Сидоров")},
                                                    {AtomicFile::Step::Write, QStringLiteral("Петров")},
                                                    {AtomicFile::Step::Sync, QStringLiteral("Абрамов")},
                                                    {AtomicFile::Step::Rename, QStringLiteral("Петров")},
                                                    {AtomicFile::Step::FolderSync, QStringLiteral("Сидоров")}};
  // The callback runs for each failing step and reports whether the answer carries that fault's
  // number.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    const QByteArray answer = store.Handle(QStringLiteral("c.rez"), Row(surnames.value(p.step)));
    // Checked after each failure: a row left in the list would get into the file with the next
    // save that succeeds. The first remembered file has index 1.
    EXPECT_EQ(Srv().RowLists[1]->Rows(), ClassFile().Rows) << "the list holds no row that was not saved";
    return answer == "SaveFileErr|c.rez|" + QByteArray::number(p.number);
  });
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(Srv().PanelCount, 0) << "no tab shows an unsaved row";
  // Just c.rez is left. Hidden files are counted too, so a temporary file that stayed behind would
  // show.
  EXPECT_EQ(QDir(store.tree.Prog()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The placeholder that a pupil's unsaved row took the place of goes back to the list as
// it stood, in a points file with its two cells: the next row saved writes it so.
TEST(ServerStore, AFailedWriteInAPointsFilePutsThePlaceholderBackAsItWas) {
  Store store;
  ResultsFileContent c = ClassFile();
  // The rows of this kind have three cells, the surname, the points and the time, so the rows of
  // ClassFile are replaced below.
  c.RezTipOcenok = 2;
  const QString cell = ResultRows::Cell();
  const QString when = cell + QStringLiteral("15.12.2026 / 10:00:00");
  c.Rows = {QStringLiteral("Антонов") + cell + QStringLiteral("9") + when,
            ResultRows::Placeholder(QStringLiteral("Петров"), 0, 2)};
  const QString path = store.tree.AddResults(QStringLiteral("c.rez"), c);
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    const QByteArray answer = store.Handle(QStringLiteral("c.rez"), QStringLiteral("Петров") + cell + QStringLiteral("7") + when);
    // Each failure starts from the same list, so the placeholder has to come back complete every
    // time.
    EXPECT_EQ(Srv().RowLists[1]->Rows(), c.Rows);
    return answer == "SaveFileErr|c.rez|" + QByteArray::number(p.number);
  });
  const QString sidorov = QStringLiteral("Сидоров") + cell + QStringLiteral("8") + when;
  // A save for another pupil writes the whole list, which brings to the file any harm the failures
  // did to the placeholder.
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), sidorov), QByteArray("OK|"));
  const ResultsLines back = ResultsByLines(path);
  EXPECT_EQ(back.fault, QString());
  EXPECT_EQ(back.rows, (QStringList{c.Rows[0], c.Rows[1], sidorov}));
  for (const QString &row : back.rows) EXPECT_EQ(ShownCells(row).size(), 3) << row.toStdString();
}

TEST(ServerStore, AnAddressFileThatCannotBeWrittenKeepsTheOldOne) {
  ProgramTree tree;
  const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
  ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(address, [&](const FaultPoints::Point &p) {
    // Called directly, without a message: the function returns the number of the fault, and 0 when
    // it succeeds.
    return server::SaveNewFileM::SaveNewFile(address, QStringLiteral("127.0.0.1")) == p.number;
  });
  EXPECT_EQ(server::SaveNewFileM::SaveNewFile(address, QStringLiteral("127.0.0.1")), 0);
  // The old address is replaced as a whole, and the line end is added by the function, not by the
  // caller.
  EXPECT_EQ(ReadBytes(address), QByteArray("127.0.0.1\r\n"));
}

TEST(ServerStore, ADamagedFileIsNeverRewritten) {
  Store store;
  const QString path = store.tree.AddResults(QStringLiteral("c.rez"), ClassFile());
  QByteArray bytes = ReadBytes(path);
  // Taken from the intact file before it is overwritten; both damaged versions are made from these
  // lines.
  const QList<QByteArray> lines = TextFile::Lines(bytes);
  QByteArray cut;
  for (int i = 0; i < 11; ++i) cut += lines[i] + "\r\n";  // header, one row of three
  ASSERT_TRUE(WriteBytes(path, cut));
  // The fault is found while reading, so the answer is OpenFileErr and no write is tried. Saving
  // the one row that could be read would lose the other two for good.
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), Row(QStringLiteral("Петров"))), QByteArray("OpenFileErr|c.rez|62"));
  EXPECT_EQ(ReadBytes(path), cut);

  // Whole rows, but a block count past the end of the file.
  QByteArray pastEnd;
  // Nine header lines, two lines for each of three rows and three more put the block count at
  // index 18. The file has no blocks, so a count of 3 points past its end.
  for (int i = 0; i < lines.size(); ++i) pastEnd += (i == 9 + 2 * 3 + 3 ? QByteArray(" 3 ") : lines[i]) + "\r\n";
  ASSERT_TRUE(WriteBytes(path, pastEnd));
  EXPECT_EQ(store.Handle(QStringLiteral("c.rez"), Row(QStringLiteral("Петров"))), QByteArray("OpenFileErr|c.rez|62"));
  EXPECT_EQ(ReadBytes(path), pastEnd);
}
