// Rows sent to the running server for class files whose rows were changed, whose typed
// answers are damaged or whose header lost or gained a line: each is refused with an error
// answer and the file is left as it is byte for byte, while an intact file of either layout,
// and any the earlier programs wrote, takes the row.
#include <future>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "ServerTestSupport.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace damaged_class_files_test {
using ClassFiles::AnswerLine;
using ClassFiles::ClassFile;
using ClassFiles::Decoded;
using ClassFiles::Joined;
using ClassFiles::Lines;
using ClassFiles::RowLine;

TEST(ServerDamagedClassFiles, ARowForAChangedOrDamagedFileIsRefusedAndTheFileStaysAsItIs) {
  const ClassFile graded = SampleClassFiles::Graded();
  ClassFile serverLayout = SampleClassFiles::Points();
  serverLayout.lastNumbers = false;
  serverLayout.protection = serverLayout.passMark = 0;
  struct Case {
    const char *what;
    const ClassFile &file;
    std::function<void(const ClassFile &, QList<QByteArray> &)> damage;  // none: intact
  };
  const Case cases[] = {
      {"intact", graded, nullptr},
      {"intact, the server's layout", serverLayout, nullptr},
      {"a row cut to half its length, its sum kept", graded,
       [](const ClassFile &, QList<QByteArray> &l) { l[RowLine(2)] = l[RowLine(2)].left(l[RowLine(2)].size() / 2); }},
      {"a grade changed by hand, the sum kept", graded,
       [](const ClassFile &f, QList<QByteArray> &l) {
         QString row = f.rows[4];
         row.replace(QStringLiteral("> 2<"), QStringLiteral("> 5<"));
         ASSERT_NE(row, f.rows[4]);
         l[RowLine(4)] = ClassFiles::ScrambledLine(f.testName, row);
       }},
      {"a line missing inside a block's answers", graded,
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(AnswerLine(f, 1, 1, 1)); }},
      {"the server's layout, the last block cut short", serverLayout,
       [](const ClassFile &f, QList<QByteArray> &l) { l = l.mid(0, AnswerLine(f, 2, 1, 0)); }},
      // Its rows and blocks read one line off their place, and the file is damaged all the same.
      {"the school line deleted", graded, [](const ClassFile &, QList<QByteArray> &l) { l.removeAt(2); }},
      {"a line put before the teacher", graded, [](const ClassFile &, QList<QByteArray> &l) { l.insert(5, " 0 "); }},
  };
  servertest::ProgramTree tree;
  servertest::ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString relative = QStringLiteral("Results/%1.rez").arg(++n);
    QList<QByteArray> lines = Lines(c.file);
    if (c.damage) c.damage(c.file, lines);
    const QByteArray bytes = Joined(lines);
    ASSERT_TRUE(WriteBytes(tree.Prog() + relative, bytes));
    const QString row = servertest::Row(QStringLiteral("Жуков"));
    const servertest::Exchange x = servertest::Send(server.Port(), servertest::SaveRez(relative, row));
    EXPECT_TRUE(x.closedByServer);
    if (c.damage) {
      EXPECT_EQ(x.answer, "OpenFileErr|" + relative.toUtf8() + "|62");
      EXPECT_TRUE(ReadBytes(tree.Prog() + relative) == bytes) << "the file was changed";
      continue;
    }
    // An intact file takes the row and keeps every other field.
    EXPECT_EQ(x.answer, QByteArray("OK|"));
    const Decoded after = ClassFiles::DecodeFile(tree.Prog() + relative);
    EXPECT_TRUE(after.fault.isEmpty()) << ClassFiles::Told(after);
    ClassFile expected = c.file;
    expected.rows << row;
    std::sort(expected.rows.begin(), expected.rows.end());
    ClassFile written = after.file;
    std::sort(written.rows.begin(), written.rows.end());
    written.version = expected.version;
    written.lastNumbers = expected.lastNumbers;
    EXPECT_EQ(written, expected);
  }
}

// A class file the program writes for a test that carries no-grades or no-show values other
// than 0 and 1, new and empty as File > New results makes it or with rows, under either
// grading: the running server takes a row into it, and the file stays whole.
TEST(ServerDamagedClassFiles, AFileTheProgramWritesForATestWithSettingsOf2TakesTheRow) {
  servertest::ProgramTree tree;
  servertest::ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  int n = 0;
  for (const int value : {2, -1}) {
    for (const bool empty : {true, false}) {
      for (const int tip : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "no grades and no show " << value << (empty ? ", new" : ", with rows") << ", grading "
                                        << tip);
        ResultsFileContent c = servertest::ClassFile();
        c.RezBezOcenok = c.RezNoShowRez = value;
        c.RezTipOcenok = tip;
        if (empty) c.Rows.clear();
        const QString relative = QStringLiteral("Results/settings-%1.rez").arg(++n);
        const QString path = tree.AddResults(relative, c);
        ASSERT_TRUE(ClassFiles::DecodeFile(path).fault.isEmpty()) << ClassFiles::Told(ClassFiles::DecodeFile(path));
        const QString row = servertest::Row(QStringLiteral("Жуков"));
        const servertest::Exchange x = servertest::Send(server.Port(), servertest::SaveRez(relative, row));
        EXPECT_TRUE(x.closedByServer);
        EXPECT_EQ(x.answer, QByteArray("OK|"));
        const Decoded after = ClassFiles::DecodeFile(path);
        EXPECT_TRUE(after.fault.isEmpty()) << ClassFiles::Told(after);
        EXPECT_TRUE(after.file.rows.contains(row));
        EXPECT_EQ(after.file.rows.size(), c.Rows.size() + 1);
        EXPECT_EQ(after.file.bezOcenok, 1);
        EXPECT_EQ(after.file.noShowRez, 1);
        EXPECT_EQ(after.file.tipOcenok, tip);
        EXPECT_EQ(after.file.protection, 1);
        EXPECT_EQ(after.file.passMark, 55);
      }
    }
  }
}

// Class files as the earlier programs wrote them, the no-grades and no-show lines as the
// test held them (2, -1, 0 or 1 in every combination), graded by points and by digits, with
// typed answers waiting and without: the running server takes a row into each (the pupils
// finish together), and the file stays whole with what it held, those lines written as
// what they mean.
TEST(ServerDamagedClassFiles, AFileOfTheEarlierWritersWithAnyNoGradesOrNoShowValueTakesTheRow) {
  servertest::ProgramTree tree;
  servertest::ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  struct Earlier {
    std::string what;
    QString relative;
    ClassFile file;
  };
  QList<Earlier> files;
  for (const int bez : {2, -1, 0, 1})
    for (const int noShow : {2, -1, 0, 1})
      for (const bool points : {false, true})
        for (const bool blocks : {true, false}) {
          ClassFile f = points ? SampleClassFiles::Points() : SampleClassFiles::Graded();
          f.bezOcenok = bez;
          f.noShowRez = noShow;
          if (!blocks) f.blocks.clear();
          const QString relative = QStringLiteral("Results/earlier-%1.rez").arg(files.size() + 1);
          ASSERT_TRUE(WriteBytes(tree.Prog() + relative, ClassFiles::Bytes(f)));
          files << Earlier{"no grades " + std::to_string(bez) + ", no show " + std::to_string(noShow) +
                               (points ? ", points" : ", digits") + (blocks ? ", typed answers" : ""),
                           relative, f};
        }
  const QString row = servertest::Row(QStringLiteral("Жуков"));
  std::vector<std::future<servertest::Exchange>> sent;
  for (const Earlier &e : files)
    sent.push_back(std::async(std::launch::async, [&server, &e, &row] {
      return servertest::SendWithGap(server.Port(), servertest::SaveRez(e.relative, row), {}, 0);
    }));
  for (qsizetype i = 0; i < files.size(); ++i) {
    const Earlier &e = files[i];
    SCOPED_TRACE(e.what);
    const servertest::Exchange x = sent[static_cast<size_t>(i)].get();
    EXPECT_TRUE(x.closedByServer);
    EXPECT_EQ(x.answer, QByteArray("OK|"));
    const Decoded after = ClassFiles::DecodeFile(tree.Prog() + e.relative);
    EXPECT_TRUE(after.fault.isEmpty()) << ClassFiles::Told(after);
    ClassFile expected = e.file;
    expected.rows << row;
    std::sort(expected.rows.begin(), expected.rows.end());
    expected.bezOcenok = e.file.bezOcenok != 0 ? 1 : 0;
    expected.noShowRez = e.file.noShowRez != 0 ? 1 : 0;
    ClassFile written = after.file;
    std::sort(written.rows.begin(), written.rows.end());
    written.version = expected.version;
    EXPECT_EQ(written, expected);
  }
}

}  // namespace damaged_class_files_test
