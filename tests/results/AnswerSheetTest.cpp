// Answer sheets: numbered in the "Data" folder, never overwritten, scrambled with their
// own seed and reopened with the password of the results file they belong to.
#include <QDir>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "TestSupport.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "results/AutoSaveRezM.h"

namespace {
// Each test gets its own temporary program folder, with a test name, a pupil and a password
// already set, so the numbering starts with no sheets present. AutoSaveRez takes these from the
// shared results state and writes the sheet; Read, or a look at the raw lines, then shows what
// reached the disk.
class AnswerSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell().AppPath = program.Path();
    Results().RezNameTest = QStringLiteral("Физика 7");
    Results().FIOUchenika = QStringLiteral("Ёлкина");
    Results().RezParol = QStringLiteral("qwe");
  }
  QString Data(const QString &name = QString()) const { return program.File(QStringLiteral("Data/") + name); }
  QStringList Sheets() const { return QDir(Data()).entryList(QDir::Files, QDir::Name); }

  TempFolder program;
};
}  // namespace

TEST_F(AnswerSheets, FirstSheetIsNumberOneAndReopensWithItsPassword) {
  // The line break inside the head matters: the sheet takes a single line of the file, so the
  // break comes back from Read as a space.
  const QString page = QStringLiteral("<html><head>\r\n<title>-</title></head><body>Ответ: 8</body></html>");
  EXPECT_EQ(AutoSaveRezM::AutoSaveRez(page), QString());
  ASSERT_EQ(Sheets(), QStringList{QStringLiteral("0000000001.rzt")});
  EXPECT_EQ(Results().RezParol, QString()) << "the password does not outlive the sheet";

  const QList<QByteArray> lines = TextFile::Lines(ReadBytes(Data(QStringLiteral("0000000001.rzt"))));
  // Header, test name, surname, seed, password and sheet take one line each; the CRLF that closes
  // the last one does not count as a seventh.
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QByteArray("[brivel_otvety]"));
  EXPECT_EQ(lines[1], Cp1251::Encode(QStringLiteral("Физика 7")));
  EXPECT_EQ(lines[2], Cp1251::Encode(QStringLiteral("Ёлкина")));
  const int seed = lines[3].toInt();
  EXPECT_GE(seed, 1);
  // Turning the number back into text catches padding, a plus sign or leading zeros, which toInt
  // would accept.
  EXPECT_EQ(QByteArray::number(seed), lines[3]) << "the seed is plain decimal";
  EXPECT_NE(lines[4], QByteArray("qwe"));
  EXPECT_TRUE(ReadBytes(Data(QStringLiteral("0000000001.rzt"))).endsWith("\r\n"));

  AnswersFileContent sheet;
  ASSERT_EQ(AutoSaveRezM::Read(Data(QStringLiteral("0000000001.rzt")), &sheet), 0);
  EXPECT_EQ(sheet.Parol, QStringLiteral("qwe"));
  EXPECT_EQ(sheet.FIO, QStringLiteral("Ёлкина"));
  EXPECT_EQ(sheet.Sheet, QStringLiteral("<html><head> <title>-</title></head><body>Ответ: 8</body></html>"));
}

TEST_F(AnswerSheets, TakesTheFirstFreeNumberAndNeverOverwrites) {
  ASSERT_TRUE(WriteBytes(Data(QStringLiteral("0000000001.rzt")), "one"));
  // The capital extension still takes number 3, while the .txt file does not take number 2. So "a"
  // becomes 2, and "b" finds 1, 2 and 3 in use and becomes 4.
  ASSERT_TRUE(WriteBytes(Data(QStringLiteral("0000000003.RZT")), "three"));
  ASSERT_TRUE(WriteBytes(Data(QStringLiteral("0000000002.txt")), "not a sheet"));
  AutoSaveRezM::AutoSaveRez(QStringLiteral("a"));
  AutoSaveRezM::AutoSaveRez(QStringLiteral("b"));
  EXPECT_EQ(Sheets(),
            (QStringList{QStringLiteral("0000000001.rzt"), QStringLiteral("0000000002.rzt"), QStringLiteral("0000000002.txt"),
                         QStringLiteral("0000000003.RZT"), QStringLiteral("0000000004.rzt")}));
  EXPECT_EQ(ReadBytes(Data(QStringLiteral("0000000001.rzt"))), QByteArray("one"));
  AnswersFileContent second;
  ASSERT_EQ(AutoSaveRezM::Read(Data(QStringLiteral("0000000004.rzt")), &second), 0);
  EXPECT_EQ(second.Sheet, QStringLiteral("b"));
  EXPECT_EQ(second.Parol, QString()) << "the second sheet of the session has no password left over";
}

TEST_F(AnswerSheets, SameSeedRebuildsTheSameTable) {
  AnswersFileContent s{QStringLiteral("T"), QStringLiteral("F"), 0, QString(), QStringLiteral("лист")};
  s.Seed = 4711;
  const QByteArray a = AutoSaveRezM::Serialize(s);
  EXPECT_EQ(AutoSaveRezM::Serialize(s), a);
  EXPECT_EQ(TextFile::Lines(a)[4], QByteArray()) << "an empty password gives an empty line";
  s.Seed = 4712;
  // Index 5 is the scrambled sheet; one step in the seed must change it though the text is the
  // same.
  EXPECT_NE(TextFile::Lines(AutoSaveRezM::Serialize(s))[5], TextFile::Lines(a)[5]);
}

TEST_F(AnswerSheets, NetworkModeWritesNothingAndReturnsTheContent) {
  Shell().NetworkRun = 1;
  const QString text = AutoSaveRezM::AutoSaveRez(QStringLiteral("лист"));
  // A number is still chosen: the path comes first, then "|" and the file's text, without the
  // closing CRLF.
  EXPECT_TRUE(text.startsWith(Data(QStringLiteral("0000000001.rzt|[brivel_otvety]\r\nФизика 7\r\nЁлкина\r\n"))));
  EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
  EXPECT_FALSE(QDir(Data()).exists());
  EXPECT_EQ(Results().RezParol, QString());
}

TEST_F(AnswerSheets, DamagedSheetsAreRefused) {
  // A seed of 0 is refused like a wrong header, while a file that stops after a valid seed is read
  // with an empty sheet.
  struct Case {
    const char *content;
    int result;
  } cases[] = {{"[brivel_rezultat3]\r\n", ResultsFile::kBadHeader},
               {"", ResultsFile::kBadHeader},
               {"[brivel_otvety]\r\nT\r\nF\r\n0\r\n", ResultsFile::kBadHeader},
               {"[brivel_otvety]\r\nT\r\nF\r\n12\r\n", 0}};
  for (const Case &c : cases) {
    ASSERT_TRUE(WriteBytes(Data(QStringLiteral("x.rzt")), c.content));
    AnswersFileContent sheet;
    // Filled beforehand, so that a Read which merely skipped the absent line would be caught.
    sheet.Sheet = QStringLiteral("from before");
    EXPECT_EQ(AutoSaveRezM::Read(Data(QStringLiteral("x.rzt")), &sheet), c.result) << c.content;
    if (c.result == 0) {
      EXPECT_EQ(sheet.Sheet, QString()) << "a short file leaves nothing of an earlier one";
    }
  }
  AnswersFileContent sheet;
  EXPECT_EQ(AutoSaveRezM::Read(Data(QStringLiteral("none.rzt")), &sheet), 53);
}

TEST_F(AnswerSheets, UnwritableFolderLeavesTheSheetOutQuietly) {
  ASSERT_TRUE(QDir().mkpath(Data()));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(Data(QStringLiteral("0000000001.rzt")), [&](const FaultPoints::Point &) {
    // A successful save returns an empty string too, so this shows only that nothing is reported;
    // the empty folder checked afterwards shows that no sheet was left.
    return AutoSaveRezM::AutoSaveRez(QStringLiteral("a")) == QString();
  });
  EXPECT_TRUE(Sheets().isEmpty());
}
