// The results file: frozen files read and write byte for byte, every reader mode, files
// of the server, damaged and hostile files, the scrambler, the row order and the percent.
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>

#include "FaultPoints.h"
#include "RecordingViewer.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#include "results/OpenRezultatM.h"
#include "results/SaveRezultatM.h"

namespace {
// The expected bytes come from stored files and not from the writer under test, so a change made
// to writer and reader alike still shows.
QByteArray Golden(const char *name) { return ReadBytes(Fixture(QStringLiteral("results/") + QLatin1String(name))); }

// The file's lines as they stand, each without its CR LF.
QList<QByteArray> LinesOf(const QByteArray &bytes) { return TextFile::Lines(bytes); }

// Checks that the header was accepted and returns the content. Damage behind the header is no
// error code: it is told through the report, which a test passes when it cares.
ResultsFileContent Parsed(const QByteArray &bytes, int mode = 0, ResultsReadReport *report = nullptr) {
  ResultsFileContent c;
  EXPECT_EQ(ResultsFile::Parse(bytes, mode, c, report), 0);
  return c;
}
}  // namespace

TEST(ResultsFile, GradedFileIsFrozenByteForByte) {
  const ResultsFileContent c = Samples::GradedFile();
  const QByteArray golden = Golden("graded-v3.rez");
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(ResultsFile::Serialize(c, u','), golden);
  const QList<QByteArray> lines = LinesOf(golden);
  EXPECT_EQ(lines[0], QByteArray("[brivel_rezultat3]"));
  EXPECT_EQ(lines[1], QByteArray(" 0 "));
  // The test name stands in plain code page 1251, because the table that unscrambles the other
  // texts is made from it.
  EXPECT_EQ(lines[6], Cp1251::Encode(QStringLiteral("Тест")));
  // The count is written as the highest index, one less than the number of rows. A number that is
  // not negative has a space on both sides, a negative one only after it.
  EXPECT_EQ(lines[8], QByteArray(" 3 ")) << "four rows are written as 3";
  EXPECT_EQ(lines[10], QByteArray::number(Cp1251::CodeSum(Samples::Rows()[0])).prepend(' ').append(' '));
  // The last two lines are the password protection and the pass mark.
  EXPECT_TRUE(golden.endsWith(" 1 \r\n 60 \r\n"));
  EXPECT_EQ(Samples::Describe(Parsed(golden)), Samples::Describe(c));
}

// Version 4 is written only when a points file has at least one block still to be marked; each
// answer then carries an extra line with its points. A block already marked is left out by the
// writer, so reading the file gives one block less than the sample holds.
TEST(ResultsFile, PointsFileIsVersionFourWithPointLines) {
  const ResultsFileContent c = Samples::PointsFile();
  const QByteArray golden = Golden("points-v4.rez");
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(ResultsFile::Serialize(c, u','), golden);
  EXPECT_TRUE(golden.startsWith("[brivel_rezultat4]\r\n"));
  EXPECT_TRUE(golden.endsWith(" 5 \r\n 0 \r\n 0 \r\n")) << "the points of the last answer, then the last two numbers";
  // The marked block is dropped: one block, its two answers each followed by points.
  ResultsFileContent read = Parsed(golden);
  ASSERT_EQ(read.Blocks.size(), 1u);
  EXPECT_EQ(read.Blocks[0].xFIOUchenika, QStringLiteral("Сидоров"));
  EXPECT_EQ(read.Blocks[0].ListBally(1), 3);
  EXPECT_EQ(read.Blocks[0].ListBally(2), 5);
  EXPECT_EQ(read.Blocks[0].xKolOcenok, -1);
  ResultsFileContent expected = c;
  // The marked block is the last one of the sample, so removing it leaves what the file can hold.
  expected.Blocks.pop_back();
  EXPECT_EQ(Samples::Describe(read), Samples::Describe(expected));

  // Once its last block is marked the same file is version 3 with no blocks.
  read.Blocks[0].Provereno = true;
  const QByteArray rewritten = ResultsFile::Serialize(read, u',');
  EXPECT_TRUE(rewritten.startsWith("[brivel_rezultat3]\r\n"));
  // Read from the left: the three settings, with grading kind 2 as the third, then a block count
  // of 0, the protection and the pass mark. With no block left there is no points line to
  // announce, which is why the version falls back to 3.
  EXPECT_TRUE(rewritten.endsWith(" 1 \r\n 0 \r\n 2 \r\n 0 \r\n 0 \r\n 0 \r\n"));
}

// With no rows the highest index is -1, and the line begins without a space. The content is filled
// from another sample before the read, which shows that mode 0 clears rows, blocks, password and
// protection that the new file does not have.
TEST(ResultsFile, EmptyListAndNoBlocks) {
  ResultsFileContent c;
  c.RezNameTest = QStringLiteral("Пустой");
  const QByteArray bytes = ResultsFile::Serialize(c, u'.');
  EXPECT_EQ(LinesOf(bytes)[8], QByteArray("-1 "));
  ResultsFileContent read = Samples::GradedFile();
  ASSERT_EQ(ResultsFile::Parse(bytes, 0, read), 0);
  EXPECT_TRUE(read.Rows.isEmpty());
  EXPECT_TRUE(read.Blocks.empty());
  EXPECT_EQ(read.RezParol, QString());
  EXPECT_EQ(read.RezNoOpenBezPW, 0);
}

TEST(ResultsFile, VerifyModeSkipsHeaderAndPasswordAndNamesChangedRows) {
  QByteArray bytes = Golden("graded-v3.rez");
  // Change one character of the second row: its checksum no longer fits.
  QList<QByteArray> lines = LinesOf(bytes);
  lines[11][lines[11].size() - 1] = static_cast<char>(lines[11].back() ^ 0x01);
  // join puts line ends only between the lines, so the last one is added by hand.
  bytes = lines.join("\r\n") + "\r\n";

  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("held");
  c.RezParol = QStringLiteral("held too");
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeVerify, c, &report), 0);
  // The mode passes over the school name and the password, but it must read the test name, since
  // without it the rows could not be unscrambled and checked.
  EXPECT_EQ(c.RezNameShkoly, QString()) << "skipped, and nothing of the content held before is kept";
  EXPECT_EQ(c.RezParol, QString());
  EXPECT_TRUE(report.Damaged) << "a row whose sum differs is damage";
  EXPECT_EQ(c.RezNameTest, QStringLiteral("Тест"));
  EXPECT_EQ(c.Rows.size(), 4) << "a changed row stays in the list";
  EXPECT_EQ(c.Blocks.size(), 1u);
  EXPECT_EQ(report.ChangedSurnames, QStringList{QStringLiteral("Ёлкина")});

  // Mode 0 names it too.
  ResultsReadReport open;
  EXPECT_EQ(Parsed(bytes, 0, &open).Rows.size(), 4);
  EXPECT_TRUE(open.Damaged);
  EXPECT_EQ(open.ChangedSurnames, QStringList{QStringLiteral("Ёлкина")});

  // Cut inside its typed-answer block, the file still holds the changed row, and names it.
  lines.resize(9 + 2 * 4 + 3 + 6);
  ASSERT_EQ(ResultsFile::Parse(lines.join("\r\n") + "\r\n", ResultsFile::kModeVerify, c, &report), 0);
  EXPECT_TRUE(report.Damaged);
  EXPECT_EQ(c.Rows.size(), 4);
  EXPECT_EQ(report.ChangedSurnames, QStringList{QStringLiteral("Ёлкина")});
}

// The content is filled beforehand with values that this mode does not read. They must come back
// empty or 0, so a caller cannot mistake leftovers for values of this file.
TEST(ResultsFile, HeaderAndRowsModeReadsTheTestNamePasswordAndRowsOnly) {
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("held");
  c.RezTipOcenok = 2;
  c.RezNoOpenBezPW = 1;
  c.Blocks.resize(3);
  c.Rows = {QStringLiteral("old row")};
  ASSERT_EQ(ResultsFile::Parse(Golden("graded-v3.rez"), ResultsFile::kModeHeaderAndRows, c), 0);
  EXPECT_EQ(c.Rows, Samples::Rows());
  EXPECT_EQ(c.RezNameTest, QStringLiteral("Тест"));
  EXPECT_EQ(c.RezParol, QStringLiteral("qwe")) << "the run's answer sheet stores this file's password";
  // Nothing of the content held before is kept.
  EXPECT_EQ(c.RezNameShkoly, QString());
  EXPECT_EQ(c.RezTipOcenok, 0);
  EXPECT_EQ(c.RezNoOpenBezPW, 0);
  EXPECT_TRUE(c.Blocks.empty());
}

// The two rows held and the four appended make six. They are merged in sorted order without a
// check for duplicates; the caller has to deal with a pupil who appears twice. The blocks held
// stay first and the new ones follow. The password held is kept, but the grading kind, the
// protection and the pass mark become those of the appended file.
TEST(ResultsFile, AppendModeAddsRowsAndBlocksAndTakesTheSettings) {
  ResultsFileContent c = Parsed(Golden("points-v4.rez"));
  c.RezParol = QStringLiteral("mine");
  ASSERT_EQ(ResultsFile::Parse(Golden("graded-v3.rez"), ResultsFile::kModeAppend, c), 0);
  EXPECT_EQ(c.Rows.size(), 6) << "the placeholder of Петров is there twice: no duplicate check";
  // Neighbours may compare equal, as the doubled placeholder does, so the order is checked as not
  // descending.
  for (qsizetype i = 1; i < c.Rows.size(); ++i) EXPECT_LE(ResultRows::Compare(c.Rows[i - 1], c.Rows[i]), 0);
  ASSERT_EQ(c.Blocks.size(), 2u);
  EXPECT_EQ(c.Blocks[0].xFIOUchenika, QStringLiteral("Сидоров"));
  EXPECT_EQ(c.Blocks[1].xFIOUchenika, QStringLiteral("Ёлкина"));
  EXPECT_EQ(c.RezParol, QStringLiteral("mine"));
  EXPECT_EQ(c.RezNameShkoly, QStringLiteral("Школа №5"));
  EXPECT_EQ(c.RezTipOcenok, 0);
  EXPECT_EQ(c.RezNoOpenBezPW, 1);
  EXPECT_EQ(c.RezTestSdan, 60);
}

TEST(ResultsFile, ServerStyleFileReadsWithZerosAndRewritesWhole) {
  // The server writes version 3 and ends after the blocks.
  const QByteArray bytes = ServerLayout(ResultsFile::Serialize(Samples::GradedFile(), u','));
  ResultsReadReport report;
  ResultsFileContent c = Parsed(bytes, 0, &report);
  // The missing last two numbers are reported separately and are not damage in themselves, because
  // files that end after the blocks are a known layout. Both values then read as 0.
  EXPECT_FALSE(report.HasTrailer);
  EXPECT_TRUE(report.RowsComplete);
  EXPECT_FALSE(report.Damaged) << "the server's layout is intact";
  EXPECT_EQ(c.RezNoOpenBezPW, 0);
  EXPECT_EQ(c.RezTestSdan, 0);
  EXPECT_EQ(c.Rows, Samples::Rows());
  ASSERT_EQ(c.Blocks.size(), 1u);
  EXPECT_EQ(c.Blocks[0].ListOtvetUchenika(2), QStringLiteral("Восемь"));

  // A version-4 file read and written again keeps every field and every byte.
  const QByteArray v4 = Golden("points-v4.rez");
  EXPECT_EQ(ResultsFile::Serialize(Parsed(v4), u','), v4);
}

// Collects contents of different shapes, writes each through the save command, and reads it back
// in both layouts and in all four modes. None of these files may be reported as damaged. A new
// kind of content that the writer can produce belongs in this list.
TEST(ResultsFile, EveryFileAWriterLeavesAndEveryFixtureReadsWholeInEitherLayout) {
  QList<std::pair<const char *, ResultsFileContent>> contents = {{"graded", Samples::GradedFile()},
                                                                 {"points", Samples::PointsFile()}};
  ResultsFileContent c;
  c.RezNameTest = QStringLiteral("Пустой");
  contents.append({"empty", c});
  c = Samples::GradedFile();
  c.RezTypTesta = 1;
  c.Blocks.clear();
  c.Rows = {ResultRows::Placeholder(QStringLiteral("Петров"), 1, 0), QStringLiteral("Ab") + ResultRows::Cell() +
                                                                         QStringLiteral("Холерик") + ResultRows::Cell() +
                                                                         QStringLiteral("14.12.2026 / 10:11:12")};
  contents.append({"psychological", c});
  c = Samples::GradedFile();
  c.Rows.clear();
  for (int i = 0; i < 1000; ++i) ResultRows::Insert(c.Rows, ResultRows::Placeholder(QStringLiteral("Ученик%1").arg(i), 0, 0));
  // No answers and a highest threshold index of -1 give the shortest block possible. Start comes
  // last, because it sizes the record by these two fields and drops the old texts.
  c.Blocks[0].KolVoprosov = 0;
  c.Blocks[0].xKolOcenok = -1;
  c.Blocks[0].Start();
  contents.append({"a thousand rows, a block without answers or thresholds", c});
  for (const char *fixture : {"graded-v3.rez", "points-v4.rez"}) {
    ResultsReadReport report;
    // The fixtures go through a read first, so they also test that read content can be saved
    // again.
    contents.append({fixture, Parsed(Golden(fixture), 0, &report)});
    EXPECT_FALSE(report.Damaged) << fixture;
  }

  TempFolder dir;
  RecordingWindows windows;
  for (const auto &[what, content] : contents) {
    SCOPED_TRACE(what);
    ResultsFileContent expected = content;
    // The writer leaves out marked blocks and chooses the version itself, so the expected content
    // is adjusted by the same two rules before it is compared.
    std::erase_if(expected.Blocks, [](const clsProvTextOtveta &b) { return b.Provereno; });
    expected.Version = expected.RezTipOcenok == 2 && !expected.Blocks.empty() ? 4 : 3;
    // Brivel's writer, through the results state as the viewer's Save uses it.
    const QString path = dir.File(QStringLiteral("7а.rez"));
    // The state takes its content by move, so a copy is handed over and the original remains for
    // the comparison.
    ResultsFileContent held = content;
    Results().PutFileContent(std::move(held));
    ASSERT_EQ(SaveRezultatM::SaveRezultat(path), 0);
    for (const bool server : {false, true}) {
      SCOPED_TRACE(server ? "the server's layout" : "the full layout");
      // The results server of earlier classes ended the file right after its blocks.
      const QByteArray bytes = server ? ServerLayout(ReadBytes(path)) : ReadBytes(path);
      ResultsReadReport report;
      const ResultsFileContent read = Parsed(bytes, 0, &report);
      EXPECT_FALSE(report.Damaged);
      EXPECT_TRUE(report.RowsComplete);
      EXPECT_EQ(report.HasTrailer, !server);
      ResultsFileContent want = expected;
      if (server) want.RezNoOpenBezPW = want.RezTestSdan = 0;
      EXPECT_EQ(Samples::Describe(read), Samples::Describe(want));
      // Every mode reads it without a word.
      for (int mode = 0; mode <= 3; ++mode) {
        ResultsReadReport quiet;
        ResultsFileContent m;
        ASSERT_EQ(ResultsFile::Parse(bytes, mode, m, &quiet), 0);
        EXPECT_FALSE(quiet.Damaged) << "mode " << mode;
        EXPECT_TRUE(quiet.ChangedSurnames.isEmpty()) << "mode " << mode;
      }
    }
  }
  EXPECT_TRUE(windows.messages.isEmpty());
}

// The writer uses the separator it is given, and the reader accepts comma and point alike, so a
// file can move between computers with different regional settings. A character that belongs to no
// number is skipped: 6,2x5 reads as 6.25. An empty text returns the second argument, the value
// held so far.
TEST(ResultsFile, PercentWrittenWithEitherSeparatorReadsTheSame) {
  ResultsFileContent c = Samples::GradedFile();
  for (QChar sep : {QChar(u','), QChar(u'.')}) {
    const ResultsFileContent read = Parsed(ResultsFile::Serialize(c, sep));
    EXPECT_FLOAT_EQ(read.Blocks[0].ProcentUspeha, 62.5f);
  }
  struct Case {
    const char16_t *text;
    float expected;
  } cases[] = {{u"62,5", 62.5f}, {u"62.5", 62.5f}, {u"66", 66}, {u"6,2x5", 6.25f}, {u"33,33333", 33.33333f}, {u"100", 100}};
  for (const Case &k : cases)
    EXPECT_FLOAT_EQ(ResultsFile::ParseGradeField(QString::fromUtf16(k.text), 1), k.expected)
        << QString::fromUtf16(k.text).toStdString();
  EXPECT_FLOAT_EQ(ResultsFile::ParseGradeField(QString(), 41.5f), 41.5f) << "an empty text changes nothing";
}

TEST(ResultsFile, EveryCutOfTheFileReadsWithoutPhantomRowsOrBlocks) {
  const QByteArray golden = Golden("graded-v3.rez");
  const QStringList rows = Samples::Rows();
  // The loop takes every length short of the whole file. The header text has 18 characters, so the
  // first 18 lengths, 0 to 17, are refused; from 18 on the read succeeds, even without the line
  // end.
  for (qsizetype n = 0; n < golden.size(); ++n) {
    ResultsFileContent c;
    ResultsReadReport report;
    const int err = ResultsFile::Parse(golden.left(n), 0, c, &report);
    if (n < 18) {
      EXPECT_EQ(err, ResultsFile::kBadHeader) << n;
      continue;
    }
    ASSERT_EQ(err, 0) << n;
    // A row cut in the middle must be left out, not shown in part: each row returned has to equal
    // one of the sample's.
    for (const QString &row : c.Rows) ASSERT_TRUE(rows.contains(row)) << "cut at " << n << ": " << row.toStdString();
    ASSERT_LE(c.Blocks.size(), 1u);
    // If rows are missing, the file ended before its settings. These then hold their defaults, and
    // no blocks can follow.
    if (c.Rows.size() < rows.size()) {
      EXPECT_EQ(c.RezTipOcenok, 0);
      EXPECT_TRUE(c.Blocks.empty());
      // The protection is not in the file: one with a password stays protected.
      EXPECT_EQ(c.RezNoOpenBezPW, c.RezParol.isEmpty() ? 0 : 1) << n;
    }
  }
}

TEST(ResultsFile, HugeCountsReadWhatTheFileHolds) {
  QList<QByteArray> lines = LinesOf(Golden("graded-v3.rez"));
  const ResultsFileContent whole = Parsed(Golden("graded-v3.rez"));
  // Announced rows, blocks, answers and thresholds far beyond what follows.
  for (const QByteArray &count : {QByteArray("2000000000 "), QByteArray(" 32767 "), QByteArray(" 9 "), QByteArray("-7 ")}) {
    SCOPED_TRACE(count.toStdString());
    lines[8] = count;
    ResultsReadReport report;
    ResultsFileContent c = Parsed(lines.join("\r\n") + "\r\n", 0, &report);
    EXPECT_FALSE(report.RowsComplete);
    EXPECT_TRUE(report.Damaged);
    EXPECT_EQ(c.Rows, Samples::Rows()) << "the rows there, and no line after them as a row";
    EXPECT_EQ(Samples::Describe(c), Samples::Describe(whole)) << "the blocks and numbers read where they stand";
  }

  lines = LinesOf(Golden("graded-v3.rez"));
  // 9 + 2 * 4 + 3 is 20, the line of the block count. The block begins at 21; its answer count is
  // the second line, 22, and the highest threshold index the seventh, 27.
  const int blocksAt = 9 + 2 * 4 + 3;  // after the rows and the three settings
  ASSERT_EQ(lines[blocksAt], QByteArray(" 1 "));
  lines[blocksAt] = " 2000000000 ";
  lines[blocksAt + 2] = " 2000000000 ";  // typed answers of the block
  lines[blocksAt + 7] = " 2000000000 ";  // upper index of the thresholds
  ResultsReadReport report;
  ResultsFileContent c = Parsed(lines.join("\r\n") + "\r\n", 0, &report);
  EXPECT_TRUE(report.Damaged);
  EXPECT_TRUE(c.Blocks.empty()) << "a block that does not fit its file is never offered for marking";
  EXPECT_EQ(c.Rows, Samples::Rows());
}

// The last two numbers are accepted only as a pair and only directly after the blocks. If they are
// unreadable the pass mark becomes 0, while the protection becomes 1 because this file has a
// password: a damaged file must not open more easily than the whole one.
TEST(ResultsFile, TheLastTwoNumbersAreTakenOnlyWhereTheyStandAndWithinTheirRanges) {
  const QList<QByteArray> lines = LinesOf(Golden("graded-v3.rez"));
  const int blocksAt = 9 + 2 * 4 + 3;  // the block count, after the rows and the three settings
  const qsizetype end = lines.size();
  ASSERT_EQ(lines[end - 2], QByteArray(" 1 "));
  ASSERT_EQ(lines[end - 1], QByteArray(" 60 "));
  // Guards the numbers used below: if the sample's block changes its shape, this fails first and
  // not the cases that remove or cut lines by position.
  ASSERT_EQ(lines[blocksAt + 9], QByteArray(" 50 ")) << "the second grade threshold of the block";
  // Applies one change to a fresh copy of the lines, so the cases cannot affect each other.
  const auto edited = [&](const std::function<void(QList<QByteArray> &)> &change) {
    QList<QByteArray> l = lines;
    change(l);
    return l.join("\r\n") + "\r\n";
  };
  struct Case {
    const char *what;
    QByteArray bytes;
    bool damaged;
    int noOpenBezPW, testSdan;
    size_t blocks;
  };
  // Some cases lie close together on purpose. An extra line after the pair is ignored, but a pair
  // that is missing completely is the server's layout. A pass mark of 60x is damage, whereas -5 is
  // a readable number that counts as 0. When a block line is missing the block is dropped, yet the
  // pair at the end still stands where it should and 60 is taken. Cut inside the block, the file
  // also ends in two numbers, 25 or 50 among its thresholds, and these must not become settings.
  const QList<Case> cases = {
      {"whole", edited([](auto &) {}), false, 1, 60, 1},
      {"lines after them", edited([](auto &l) { l << "x"; }), false, 1, 60, 1},
      {"the server's layout", edited([](auto &l) { l.resize(l.size() - 2); }), false, 0, 0, 1},
      // The file has a password: it stays protected. The pass mark beside a protection that
      // cannot be read is not taken: the two are taken only as a whole.
      {"the protection out of its range", edited([&](auto &l) { l[end - 2] = " 30 "; }), true, 1, 0, 1},
      {"the protection no number", edited([&](auto &l) { l[end - 2] = "x"; }), true, 1, 0, 1},
      {"the pass mark no number", edited([&](auto &l) { l[end - 1] = "60x"; }), true, 1, 0, 1},
      {"a pass mark below 0, which means none", edited([&](auto &l) { l[end - 1] = "-5 "; }), false, 1, 0, 1},
      // Cut after two thresholds of the block, the file ends with two numbers that are not its own.
      {"cut inside the block", edited([&](auto &l) { l.resize(blocksAt + 10); }), true, 1, 0, 0},
      {"a line of the block missing", edited([&](auto &l) { l.removeAt(blocksAt + 9); }), true, 1, 60, 0},
      {"a block count past the blocks", edited([&](auto &l) { l[blocksAt] = " 2 "; }), true, 1, 60, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ResultsReadReport report;
    const ResultsFileContent read = Parsed(c.bytes, 0, &report);
    EXPECT_EQ(report.Damaged, c.damaged);
    EXPECT_EQ(read.RezNoOpenBezPW, c.noOpenBezPW);
    EXPECT_EQ(read.RezTestSdan, c.testSdan);
    EXPECT_EQ(read.Blocks.size(), c.blocks);
    EXPECT_EQ(read.Rows, Samples::Rows());
    // Appended, a file without its numbers leaves those held.
    ResultsFileContent held;
    held.RezNoOpenBezPW = 1;
    held.RezTestSdan = 70;
    ASSERT_EQ(ResultsFile::Parse(c.bytes, ResultsFile::kModeAppend, held), 0);
    // The expected value depends on whether the file had a usable pair: with one, its pass mark
    // replaces the 70 held; without one, 70 stays.
    EXPECT_EQ(held.RezTestSdan, report.HasTrailer ? c.testSdan : 70);
  }
}

TEST(ResultsFile, NoLineOfATypedAnswerBlockIsEverTakenForARow) {
  // A pupil typed a row of the table as an answer; the file lost a row line and its
  // settings, so the rows are looked for all through the blocks.
  const QString typed = QStringLiteral("Хакер") + ResultRows::Cell() + QStringLiteral(" 5") + ResultRows::Cell() +
                        QStringLiteral("100") + ResultRows::Cell() + QStringLiteral("14.12.2026 / 10:11:12");
  for (const bool points : {false, true}) {
    SCOPED_TRACE(points ? "with points" : "with grades");
    ResultsFileContent c = points ? Samples::PointsFile() : Samples::GradedFile();
    // The typed row takes the place of the first answer in each block, so a line shaped like a
    // table row stands behind the settings.
    for (clsProvTextOtveta &b : c.Blocks) b.AddOtvetUchenika(1, typed);
    QList<QByteArray> lines = LinesOf(ResultsFile::Serialize(c, u','));
    const int settings = 9 + 2 * static_cast<int>(c.Rows.size());
    lines[settings] = "x";
    lines.removeAt(9);
    ResultsReadReport report;
    const ResultsFileContent read = Parsed(lines.join("\r\n") + "\r\n", 0, &report);
    EXPECT_TRUE(report.Damaged);
    // The first row is lost with its text and the others are all found. The typed row must not be
    // among them, although the search for rows runs on past the unreadable setting.
    EXPECT_EQ(read.Rows, c.Rows.mid(1));
  }
}

namespace {
// A class file of four pupils, three of whom wait for the teacher's mark, each block with
// two typed answers and three grade thresholds (none under points).
ResultsFileContent ThreeBlocks(bool points) {
  ResultsFileContent c = Samples::GradedFile();
  c.RezTipOcenok = points ? 2 : 0;
  c.RezNoShowRez = 1;
  c.RezTestSdan = 55;
  c.Blocks.clear();
  int n = 0;
  for (const QString &row : c.Rows) {
    // Three of the four rows get a block. Their numbers differ with n, for example percents of
    // 41.5, 42.5 and 43.5, so a block put together from the lines of two neighbours cannot equal
    // either of them.
    if (++n > 3) break;
    clsProvTextOtveta b;
    b.xFIOUchenika = ResultRows::Surname(row);
    b.KolVoprosov = 2;
    b.xTestSdan = 55;
    b.xKSelWpr = 10 + n;
    b.ProcentUspeha = 40.5f + static_cast<float>(n);
    b.KolVernyhOtvetov = n;
    // A highest index, so 2 means three thresholds and -1 none. It must be set before Start, which
    // makes the room for them.
    b.xKolOcenok = points ? -1 : 2;
    b.Start();
    // Gives 25, 50 and 75. With -1 the loop does not run.
    for (int g = 0; g <= b.xKolOcenok; ++g) b.AddProcentOcenok(g, 25 * (g + 1));
    for (int i = 1; i <= 2; ++i) {
      b.AddVopros(i, QStringLiteral("Вопрос %1.%2").arg(n).arg(i));
      b.AddTextovyjOtvet(i, QStringLiteral("ответ %1").arg(i));
      // Typed answers shaped like the lines around them: a number, a surname.
      b.AddOtvetUchenika(i, i == 1 ? QStringLiteral("5") : ResultRows::Surname(c.Rows[0]));
      if (points) b.AddBally(i, n + i);
    }
    c.Blocks.push_back(b);
  }
  return c;
}
}  // namespace

TEST(ResultsFile, ATypedAnswerBlockIsTakenOnlyWholeAndEveryWholeOneIsKept) {
  for (const bool points : {false, true}) {
    SCOPED_TRACE(points ? "with points" : "with grades");
    const ResultsFileContent c = ThreeBlocks(points);
    const QList<QByteArray> lines = LinesOf(ResultsFile::Serialize(c, u','));
    const int settings = 9 + 2 * static_cast<int>(c.Rows.size());
    // Seven lines precede the answers when there are no thresholds, and each threshold adds one.
    // An answer has three lines, or four with its points. A block is thus 10 + 2 * 3 = 16 lines
    // with grades and 7 + 2 * 4 = 15 with points.
    const int head = 7 + (points ? 0 : 3);  // a block's lines before its answers
    const int length = head + 2 * (points ? 4 : 3);
    // The first line of block b: past the three settings and the block count, then b whole blocks.
    // With four rows the settings begin at 17 and block 0 at 21.
    const auto block = [&](int b) { return settings + 4 + b * length; };
    // Three blocks and the last two numbers must account for the whole file; otherwise the
    // positions below would damage other lines than their names say.
    ASSERT_EQ(block(3) + 2, lines.size());
    struct Case {
      const char *what;
      std::function<void(QList<QByteArray> &)> damage;
      QList<int> kept;  // the blocks that stand
    };
    // Each case spoils one place and lists the blocks that must survive, counted from 0. Damage to
    // the middle block costs that block alone: the reader has to find the beginning of the next
    // one again, even when the answer count that gives the length is wrong or missing. The typed
    // answers look like numbers and surnames, so a single plausible line is not enough to
    // recognise a beginning.
    const QList<Case> cases = {
        {"a line missing in the second block's answers", [&](auto &l) { l.removeAt(block(1) + head + 1); }, {0, 2}},
        {"a line added in the second block's answers", [&](auto &l) { l.insert(block(1) + head + 1, "x"); }, {0, 2}},
        {"the second block's answer count no number", [&](auto &l) { l[block(1) + 1] = "xx"; }, {0, 2}},
        {"the second block's answer count missing", [&](auto &l) { l.removeAt(block(1) + 1); }, {0, 2}},
        {"the second block's percent missing", [&](auto &l) { l.removeAt(block(1) + 4); }, {0, 2}},
        {"a line of the second block's thresholds missing", [&](auto &l) { l.removeAt(block(1) + (points ? 6 : 8)); }, {0, 2}},
        // A block followed by a line that begins nothing may as well hold a line too many;
        // under points not where that line is a text, which cannot be its points.
        {"a stray line between two blocks", [&](auto &l) { l.insert(block(2), "посторонняя"); },
         points ? QList<int>{0, 1, 2} : QList<int>{0, 2}},
        {"the last block's last line missing", [&](auto &l) { l.removeAt(block(3) - 1); }, {0, 1}},
        {"the first and the last block damaged",
         [&](auto &l) {
           // The later block is damaged first. Removing a line from block 0 first would move block
           // 2 and make its position wrong.
           l.removeAt(block(2) + head);
           l.removeAt(block(0) + 2);
         },
         {1}},
        {"the block count no number", [&](auto &l) { l[settings + 3] = "x"; }, {0, 1, 2}},
        {"the last block cut at the file's end", [&](auto &l) { l.resize(block(2) + head + 2); }, {0, 1}},
    };
    for (const Case &k : cases) {
      SCOPED_TRACE(k.what);
      QList<QByteArray> damaged = lines;
      k.damage(damaged);
      ResultsReadReport report;
      const ResultsFileContent read = Parsed(damaged.join("\r\n") + "\r\n", 0, &report);
      EXPECT_TRUE(report.Damaged);
      EXPECT_EQ(read.Rows, c.Rows);
      ASSERT_EQ(read.Blocks.size(), static_cast<size_t>(k.kept.size()));
      for (qsizetype i = 0; i < k.kept.size(); ++i)
        EXPECT_TRUE(read.Blocks[static_cast<size_t>(i)] == c.Blocks[static_cast<size_t>(k.kept[i])]) << "block " << k.kept[i];
      EXPECT_EQ(read.RezTipOcenok, c.RezTipOcenok);
      EXPECT_EQ(read.RezNoShowRez, c.RezNoShowRez);
      // Only this cut removes the last two numbers from the file. The pass mark is then lost and
      // reads as 0, and in the other cases 55 is still found behind the damaged block.
      const bool cut = k.what == std::string("the last block cut at the file's end");
      EXPECT_EQ(report.PassMarkLost, cut);
      EXPECT_EQ(read.RezTestSdan, cut ? 0 : 55);
      // This holds for the cut file too: its protection line is gone, but its password makes the
      // value 1, which is also what the sample has.
      EXPECT_EQ(read.RezNoOpenBezPW, c.RezNoOpenBezPW);
    }
  }
}

TEST(ResultsFile, WithoutItsGradingLineAFileTakesTheLayoutOfItsBlocks) {
  const ResultsFileContent c = ThreeBlocks(true);
  QList<QByteArray> lines = LinesOf(ResultsFile::Serialize(c, u','));
  // The grading kind is the third setting, at offset 2 after the rows. Without it the remaining
  // settings and the block count each stand one line too early.
  lines.removeAt(9 + 2 * static_cast<int>(c.Rows.size()) + 2);
  ResultsReadReport report;
  const ResultsFileContent read = Parsed(lines.join("\r\n") + "\r\n", 0, &report);
  EXPECT_TRUE(report.Damaged);
  EXPECT_EQ(read.RezTipOcenok, 2) << "blocks carry points lines only under point grading";
  EXPECT_EQ(read.Blocks, c.Blocks);
  EXPECT_EQ(read.RezNoShowRez, 0) << "a setting that may be another's is not taken";
  EXPECT_EQ(read.RezTestSdan, 55);
}

TEST(ResultsFile, ARowIsItsSumOrItIsNamed) {
  ResultsFileContent c = Samples::GradedFile();
  // Characters below the scrambled range are written as code 0, and still agree with the sum.
  c.Rows[0].insert(2, QStringLiteral("\t\x01"));
  const QByteArray bytes = ResultsFile::Serialize(c, u',');
  ResultsReadReport report;
  EXPECT_EQ(Parsed(bytes, 0, &report).Rows.size(), c.Rows.size());
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(report.ChangedSurnames.isEmpty());

  const QList<QByteArray> lines = LinesOf(bytes);
  // Finds the stored sum of a row from the unchanged lines, so each case can be off by an exact
  // amount.
  const auto sum = [&](int row) { return NumberText::LeadingInt(lines[10 + 2 * row]); };
  struct Case {
    const char *what;
    int row;
    QByteArray sumLine;
  };
  const QList<Case> cases = {
      {"a sum one more", 1, NumberText::NumberLine(sum(1) + 1)},
      {"a sum one less", 2, NumberText::NumberLine(sum(2) - 1)},
      // Each code-0 character stands for at most 31.
      {"a sum past what its code-0 characters can hold", 0, NumberText::NumberLine(sum(0) + 31 * 2 + 1)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    QList<QByteArray> l = lines;
    // The first row has two code-0 characters, which explain a gap of at most 2 * 31 = 62. The
    // third case adds 63 and must be reported, while the rows without such characters allow no
    // difference in either direction.
    l[10 + 2 * k.row] = k.sumLine;
    const ResultsFileContent read = Parsed(l.join("\r\n") + "\r\n", 0, &report);
    EXPECT_TRUE(report.Damaged);
    // The surname as read: a code below the scrambled range reads as 0.
    const QString surname = ResultRows::Surname(c.Rows[k.row]);
    // The replacement matters only for the first row, whose surname holds the two low characters;
    // the other surnames pass through unchanged.
    EXPECT_EQ(report.ChangedSurnames, QStringList{QString(surname).replace(u'\t', QChar(0)).replace(QChar(1), QChar(0))});
    EXPECT_EQ(read.Rows.size(), c.Rows.size()) << "a changed row is kept and shown";
  }
}

namespace {
// A file of another class and test, opened before each read of the table below.
ResultsFileContent EarlierFile() {
  // Each header text differs from the graded sample's, and the pass mark 70 occurs in none of the
  // files read after it. A value left over from this file therefore shows as such.
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("Лицей №2");
  c.RezNomerKlassa = QStringLiteral("9");
  c.RezNameKlassa = QStringLiteral("курс");
  c.RezFioUchitelya = QStringLiteral("Сидоров П.П.");
  c.RezNameTest = QStringLiteral("Алгебра");
  c.RezParol = QStringLiteral("секрет");
  c.Rows = {QStringLiteral("Жуков") + ResultRows::Cell() + QStringLiteral(" 2") + ResultRows::Cell() + QStringLiteral("10") +
            ResultRows::Cell() + QStringLiteral("01.09.2026 / 08:00:00")};
  c.RezNoShowRez = 1;
  c.RezBezOcenok = 1;
  c.Blocks = {OneTypedAnswer(QStringLiteral("Жуков"), QStringLiteral("2 + 2"))};
  c.RezNoOpenBezPW = 1;
  c.RezTestSdan = 70;
  return c;
}
}  // namespace

// Opens every damaged or whole file through the main program's command, right after another file,
// and compares state, message and file. It then saves the state and reads it again. The cases
// state what must be found; the wording about lost parts is built from a second, direct read of
// the same file.
TEST(ResultsFile, EveryReadHoldsOnlyWhatItsFileHoldsAndSaysOnceWhenItIsDamaged) {
  const QByteArray golden = Golden("graded-v3.rez");
  const QList<QByteArray> lines = LinesOf(golden);
  const QStringList rows = Samples::Rows();
  const int blocksAt = 9 + 2 * 4 + 3;  // after the rows and the three settings
  const auto with = [&](int at, const QByteArray &line) {
    QList<QByteArray> l = lines;
    l[at] = line;
    return l.join("\r\n") + "\r\n";
  };
  const auto without = [&](int at) {
    QList<QByteArray> l = lines;
    l.removeAt(at);
    return l.join("\r\n") + "\r\n";
  };
  // The results server's layout: version 3, ending right after the blocks.
  const auto serverLayout = [](const ResultsFileContent &c) { return ServerLayout(ResultsFile::Serialize(c, u',')); };
  ResultsFileContent bare = Samples::GradedFile();
  bare.Rows.clear();
  bare.Blocks.clear();
  bare.RezNoOpenBezPW = 0;
  bare.RezTestSdan = 0;
  ResultsFileContent points = Samples::PointsFile();
  // An unset rows value means that the exact list is not fixed, only that each row must come from
  // the file; a blocks value of -1 leaves the number of records unchecked. The field nothing
  // expects the open to fail, and passwordInDoubt selects the message that warns about the
  // password.
  struct Case {
    QString what;
    QByteArray bytes;
    bool damaged;
    std::optional<QStringList> rows;  // exactly these, or else some of the file's
    int blocks = -1;                  // typed-answer records, when known
    bool nothing = false;             // not one row or block stands: refused as unreadable
    bool passwordInDoubt = false;     // the line after the password is no count
  };
  QList<Case> cases = {
      {QStringLiteral("the full layout"), golden, false, rows, 1},
      {QStringLiteral("the server layout"), serverLayout(Samples::GradedFile()), false, rows, 1},
      {QStringLiteral("the server layout, no rows or blocks"), serverLayout(bare), false, QStringList(), 0},
      {QStringLiteral("the server layout of a points file"), serverLayout(points), false, points.Rows, 1},
  };
  // A cut before the first row's sum line leaves no row standing.
  qsizetype firstSum = 0;
  // Adds up the first ten lines with their two line-end bytes, which gives the offset where the
  // sum of the first row begins. A cut at or before it leaves at most a row text without a sum,
  // and the file is refused as unreadable.
  for (int i = 0; i < 10; ++i) firstSum += lines[i].size() + 2;
  for (int tenth = 1; tenth <= 9; ++tenth) {
    const qsizetype n = golden.size() * tenth / 10;
    cases.append({QStringLiteral("cut at %1/10").arg(tenth), golden.left(n), true, std::nullopt, -1, n <= firstSum});
  }
  // The fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 gen(36);
  QByteArray garbage = lines[0] + "\r\n";
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>(gen());
  cases.append({QStringLiteral("garbage after the header"), garbage, true, QStringList(), 0, true});
  cases.append({QStringLiteral("row count 2^31-1"), with(8, "2147483647 "), true, rows, 1});
  cases.append({QStringLiteral("row count past the limit"), with(8, " 32767 "), true, rows, 1});
  cases.append({QStringLiteral("row count past the rows"), with(8, " 9 "), true, rows, 1});
  // The count stands directly after the password. If it is no number, the lines may have shifted,
  // and what was read as the password may be something else; hence the other message.
  cases.append({QStringLiteral("row count no number"), with(8, "x"), true, rows, 1, false, true});
  cases.append({QStringLiteral("row count short of the rows"), with(8, " 1 "), true, rows, 1});
  cases.append({QStringLiteral("row count of none before rows"), with(8, "-1 "), true, rows, 1});
  cases.append({QStringLiteral("a row line missing"), without(11), true, QStringList{rows[0], rows[2], rows[3]}, 1});
  cases.append({QStringLiteral("a row's sum no number"), with(12, "x"), true, rows});
  cases.append({QStringLiteral("a row's sum line missing"), without(12), true, rows, 1});
  QList<QByteArray> twoSums = lines;
  twoSums.removeAt(14);
  twoSums.removeAt(12);
  cases.append(
      {QStringLiteral("two rows' sum lines missing, one after the other"), twoSums.join("\r\n") + "\r\n", true, rows, 1});
  cases.append({QStringLiteral("a setting no number"), with(17, "x"), true, rows});
  cases.append({QStringLiteral("a setting missing"), without(18), true, rows});
  cases.append({QStringLiteral("typed answers 999999999"), with(blocksAt + 2, " 999999999 "), true, rows, 0});
  cases.append({QStringLiteral("block count past the file"), with(blocksAt, " 7 "), true, rows, 1});
  cases.append({QStringLiteral("one line after the end"), golden + "x\r\n", false, rows, 1});
  // A row whose sum differs (the second) stays, whatever is damaged after the rows.
  QList<QByteArray> changed = lines;
  changed[12] = " 1 ";
  // Replaces one line if at is not negative, and then cuts to lineCount. The replacement comes
  // first, so at may be any line of the full file.
  const auto changedWith = [&](qsizetype lineCount, int at = -1, const QByteArray &line = {}) {
    QList<QByteArray> l = changed;
    if (at >= 0) l[at] = line;
    l.resize(lineCount);
    return l.join("\r\n") + "\r\n";
  };
  cases.append({QStringLiteral("a changed row, cut inside the block"), changedWith(blocksAt + 6), true, rows, 0});
  cases.append(
      {QStringLiteral("a changed row, the last number broken"), changedWith(lines.size(), lines.size() - 1, "x"), true, rows, 1});
  cases.append({QStringLiteral("a changed row, a row count past the rows"), changedWith(lines.size(), 8, " 9 "), true, rows, 1});
  cases.append(
      {QStringLiteral("a changed row, a row count short of the rows"), changedWith(lines.size(), 8, " 1 "), true, rows, 1});
  // A line where the last two numbers would stand may as well be the block's own, shifted:
  // the block is not taken.
  cases.append(
      {QStringLiteral("the server layout, lines after the end"), serverLayout(Samples::GradedFile()) + "x\r\n", true, rows, 0});
  // The protection is still there and the pass mark is gone. Half a pair matches neither layout
  // and is therefore damage, although the block before it is kept.
  cases.append({QStringLiteral("one of the last two numbers"), WithoutLastLines(golden, 1), true, rows, 1});

  TempFolder dir;
  RecordingWindows windows;
  const ResultsFileContent earlier = EarlierFile();
  const QString earlierPath = dir.File(QStringLiteral("9-алгебра.rez"));
  ASSERT_EQ(ResultsFile::Write(earlierPath, earlier), 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what.toStdString());
    const QString path = dir.File(QStringLiteral("7а.rez"));
    ASSERT_TRUE(WriteBytes(path, c.bytes));
    // The earlier file is opened before every case, so whatever the next open fails to clear stays
    // visible in the state. The check of its rows proves that it really was loaded.
    ASSERT_EQ(OpenRezultatM::OpenRezultat(earlierPath, 0), 0);
    ASSERT_EQ(Results().lstAlfavit, earlier.Rows);
    windows.messages.clear();
    bool damaged = false;
    ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0, &damaged), c.nothing ? 1 : 0);
    EXPECT_EQ(damaged, c.damaged);
    QString words = QStringLiteral(
        "» повреждён. Чтобы записать в файл то, что из него прочитано, откройте его командой «Открыть результат», выберите "
        "в меню просмотра «Введите пароль», если этот пункт доступен, и затем «Сохранить»: повреждённый файл останется "
        "рядом под другим именем.");
    if (c.nothing) {
      words = QStringLiteral("» повреждён: ни одного результата из него прочитать не удалось. Файл оставлен как есть.");
    } else if (c.passwordInDoubt) {
      words = QStringLiteral(
          "» повреждён, и его пароль, возможно, прочитан неверно. Если пароль файла подойдёт, запишите в файл то, что из "
          "него прочитано: откройте его командой «Открыть результат», выберите в меню просмотра «Введите пароль» и затем "
          "«Сохранить», и повреждённый файл останется рядом под другим именем. Если пароль не подойдёт, файл останется как "
          "есть.");
    }
    QString message = QStringLiteral("Файл «") + path + words;
    // The message says when results or the pass mark could not be read; a row whose sum
    // differs is named.
    ResultsFileContent direct;
    // The open command only tells whether the file is damaged. The direct read supplies the
    // details, lost results, lost pass mark and unchecked surnames, from which the expected
    // message is completed in the order the program uses.
    ResultsReadReport read;
    ASSERT_EQ(ResultsFile::Read(path, 0, direct, &read), 0);
    if (read.ResultsLost && !c.nothing)
      message += QStringLiteral(" Часть результатов прочитать не удалось: в сохранённом файле их не будет.");
    if (read.PassMarkLost && !c.nothing)
      message += QStringLiteral(
          " Порог «Тест сдан» прочитать не удалось: в сохранённом файле его не будет, и в строках "
          "учеников, записанных после этого, не будет сказано, сдан ли тест.");
    // Rows kept without their sum line are told with the damage, never named as changed.
    if (!read.UncheckedSurnames.isEmpty() && !c.nothing)
      message += QStringLiteral(
                     " Результаты этих учеников прочитаны без контрольной суммы, и проверить, не изменены ли они, "
                     "не удалось:\r\n") +
                 read.UncheckedSurnames.join(QStringLiteral("\r\n"));
    // These expectations are chosen by words in the case's name, as is the list of rows for a
    // points file further down. A case that is renamed may lose or gain checks.
    if (c.what.contains(QLatin1String("sum line missing")) || c.what.contains(QLatin1String("sum no number"))) {
      EXPECT_FALSE(read.UncheckedSurnames.isEmpty());
      EXPECT_TRUE(read.ChangedSurnames.isEmpty());
    }
    if (c.what.startsWith(QLatin1String("cut at"))) {
      EXPECT_TRUE(read.PassMarkLost);
    }
    if (c.damaged) {
      // All damage is told in one message. A second appears only when rows do not fit their sums,
      // and not when the file was refused, because then no row is offered.
      ASSERT_EQ(windows.messages.size(), read.ChangedSurnames.isEmpty() || c.nothing ? 1 : 2);
      EXPECT_EQ(windows.messages[0].text, message);
    } else {
      EXPECT_TRUE(windows.messages.isEmpty());
    }
    const ResultsState &r = Results();
    if (c.rows) {
      EXPECT_EQ(r.lstAlfavit, *c.rows);
    }
    const QStringList &fileRows = c.what.contains(QLatin1String("points")) ? points.Rows : rows;
    for (const QString &row : r.lstAlfavit) EXPECT_TRUE(fileRows.contains(row)) << "not a row of the file: " << row.toStdString();
    if (c.blocks >= 0) {
      EXPECT_EQ(r.RezProvTextKol(), c.blocks);
    }
    for (const clsProvTextOtveta &b : r.RezProvText) {
      // The sample blocks have far fewer questions than ten; a larger number would mean that some
      // other line was read as the count.
      EXPECT_LE(b.KolVoprosov, 10) << "no garbage questions to mark";
      EXPECT_NE(b.xFIOUchenika, earlier.Blocks[0].xFIOUchenika);
    }
    // Nothing of the earlier file: no header value, no password that unlocks this one.
    for (const auto &[held, before] : {std::pair{r.RezNameShkoly, earlier.RezNameShkoly},
                                       {r.RezNomerKlassa, earlier.RezNomerKlassa},
                                       {r.RezNameKlassa, earlier.RezNameKlassa},
                                       {r.RezFioUchitelya, earlier.RezFioUchitelya},
                                       {r.RezNameTest, earlier.RezNameTest},
                                       {r.RezParol, earlier.RezParol}})
      EXPECT_NE(held, before);
    EXPECT_NE(r.RezTestSdan, earlier.RezTestSdan);
    EXPECT_EQ(ReadBytes(path), c.bytes) << "opening writes nothing";

    // What the message invites the teacher to save is what was read from this file.
    const QString saved = dir.File(QStringLiteral("сохранён.rez"));
    // The state is saved under another name, so the damaged file stays for comparison. The new
    // file must read as undamaged and give back the same rows, password and teacher, whatever was
    // missing from the source.
    ASSERT_EQ(SaveRezultatM::SaveRezultat(saved), 0);
    ResultsFileContent back;
    ResultsReadReport report;
    ASSERT_EQ(ResultsFile::Read(saved, 0, back, &report), 0);
    EXPECT_FALSE(report.Damaged) << "a file saved is whole";
    EXPECT_EQ(back.Rows, r.lstAlfavit);
    EXPECT_EQ(back.RezParol, r.RezParol);
    EXPECT_EQ(back.RezFioUchitelya, r.RezFioUchitelya);
  }

  // The block count past the file keeps the one block there and the numbers that end it.
  ResultsReadReport report;
  // The announced count is wrong, but the single block is complete and the last two numbers follow
  // it directly, so both are taken as in the whole file.
  const ResultsFileContent past = Parsed(with(blocksAt, " 7 "), 0, &report);
  const ResultsFileContent whole = Parsed(golden);
  EXPECT_EQ(past.Blocks.size(), 1u);
  EXPECT_EQ(past.RezNoOpenBezPW, whole.RezNoOpenBezPW);
  EXPECT_EQ(past.RezTestSdan, whole.RezTestSdan);
}

TEST(ResultsFile, RandomBytesNeverCrash) {
  std::mt19937 gen(20240611);
  const QByteArray golden = Golden("graded-v3.rez");
  for (int round = 0; round < 300; ++round) {
    QByteArray bytes = golden;
    // Positions begin at 19, behind the 18 characters of the header and the carriage return. The
    // header thus survives every change and every truncation, and each read must answer 0.
    std::uniform_int_distribution<int> pos(19, static_cast<int>(bytes.size()) - 1), byte(0, 255);
    // Gives 1 to 40 changed bytes. Every third round is also cut short, and the mode runs through
    // 0 to 3, so the different kinds of damage meet all modes.
    const int changes = 1 + round % 40;
    for (int i = 0; i < changes; ++i) bytes[pos(gen)] = static_cast<char>(byte(gen));
    if (round % 3 == 0) bytes.truncate(pos(gen));
    ResultsFileContent c;
    ASSERT_EQ(ResultsFile::Parse(bytes, round % 4, c), 0);
    // The limit is far above the sample's four rows; it catches a reader that trusts a random
    // count or turns garbage into rows.
    ASSERT_LE(c.Rows.size(), 200);
  }
  QByteArray noise(4096, '\0');
  for (char &ch : noise) ch = static_cast<char>(gen());
  ResultsFileContent c;
  // Without the header the same kind of garbage is refused at once, and no reading is attempted.
  EXPECT_EQ(ResultsFile::Parse(noise, 0, c), ResultsFile::kBadHeader);
}

// The alphabet is the 224 codes from 32 to 255. Scrambling all of them and sorting the result must
// give the alphabet again, so no two codes share an image and every text in this range can be
// restored.
TEST(ResultsFile, ScramblerIsAPermutationKeyedByTheTestName) {
  const TextScrambler t = ResultsFile::MakeScrambleTable(Cp1251::Encode(QStringLiteral("Тест")));
  QByteArray all;
  for (int c = 32; c <= 255; ++c) all.append(static_cast<char>(c));
  qint64 sum = 0;
  const QByteArray scrambled = ResultsFile::ScrambleString(t, all, &sum);
  QByteArray sorted = scrambled;
  // A char may be signed, and then codes from 128 would sort before the others; the comparison
  // goes through unsigned values.
  std::sort(sorted.begin(), sorted.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  EXPECT_EQ(sorted, all);
  qint64 back = 0;
  EXPECT_EQ(ResultsFile::UnscrambleString(t, scrambled, &back), all) << "0x98 and 0xFF come back too";
  // The sum is taken over the plain codes in both directions, so the reader can compare what it
  // unscrambled with the number the writer stored.
  EXPECT_EQ(back, sum);
  EXPECT_EQ(ResultsFile::ScrambleString(t, "\t", nullptr), QByteArray(1, '\0')) << "a code below the range becomes 0";
  ResultsFile::ScrambleString(t, "Ab", &sum);
  // The codes 65 and 98 add up to 163. The variable still held the sum of the whole alphabet, so
  // the function starts from zero and does not add to it.
  EXPECT_EQ(sum, 163);
  EXPECT_NE(ResultsFile::MakeScrambleTable(Cp1251::Encode(QStringLiteral("Тест2"))).Scramble(all), scrambled);
}

// Making a table draws numbers from the shared random sequence. When a table is kept and reused,
// the sequence must still move on as far, or all later random choices of the program would depend
// on whether the name had been seen before. The first number drawn after each call is compared,
// from the same starting point.
TEST(ResultsFile, AKeptTableLeavesTheGeneratorWhereABuildWould) {
  const QByteArray name = Cp1251::Encode(QStringLiteral("Тест"));
  RandomSequence::ResetForTesting();
  const TextScrambler built = ResultsFile::MakeScrambleTable(name);
  const float afterBuild = RandomSequence::Next();
  RandomSequence::ResetForTesting();
  const TextScrambler kept = ResultsFile::MakeScrambleTable(name);
  EXPECT_EQ(RandomSequence::Next(), afterBuild);
  QByteArray all;
  for (int c = 32; c <= 255; ++c) all.append(static_cast<char>(c));
  EXPECT_EQ(kept.Scramble(all), built.Scramble(all));
}

// The kept lines spare the work of scrambling unchanged rows again, and must never change the
// result. Each step is therefore serialized once with them and once without, and the two outputs
// are compared.
TEST(ResultsFile, RowLinesKeptBetweenWritesGiveTheSameBytes) {
  ResultsFile::RowLines kept;
  ResultsFileContent c = Samples::GradedFile();
  const QByteArray golden = Golden("graded-v3.rez");
  ASSERT_EQ(ResultsFile::Serialize(c, u',', &kept), golden);
  // Copied before the steps begin, because by the time it is used the row at index 1 is a
  // different one.
  const QString other = c.Rows[1];
  struct Step {
    const char *what;
    // The steps work on the same content one after another, so each meets the lines kept from the
    // step before. A new test name is the hardest case: it changes the table, and every kept line
    // becomes invalid although no row has changed. Going back to the first name must not bring out
    // lines of the second. The doubled row has characters that code page 1251 lacks.
    std::function<void(ResultsFileContent &)> change;
  } steps[] = {
      {"unchanged", [](ResultsFileContent &) {}},
      {"a row added",
       [](ResultsFileContent &x) {
         ResultRows::Insert(x.Rows, QStringLiteral("Борисов") + ResultRows::Cell() + QStringLiteral(" 5"));
       }},
      {"rows added at both ends",
       [](ResultsFileContent &x) {
         ResultRows::Insert(x.Rows, QStringLiteral("Аа"));
         ResultRows::Insert(x.Rows, QStringLiteral("Яя"));
       }},
      {"a row removed", [](ResultsFileContent &x) { x.Rows.removeAt(0); }},
      {"a row changed", [&](ResultsFileContent &x) { x.Rows[1] = other + QStringLiteral("!"); }},
      {"a row twice, one without a code",
       [](ResultsFileContent &x) { x.Rows << QStringLiteral("Ω ☺") << QStringLiteral("Ω ☺"); }},
      {"another test name", [](ResultsFileContent &x) { x.RezNameTest = QStringLiteral("Химия"); }},
      {"the first name again", [](ResultsFileContent &x) { x.RezNameTest = Samples::GradedFile().RezNameTest; }},
      {"no rows", [](ResultsFileContent &x) { x.Rows.clear(); }},
  };
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("c.rez"));
  for (const Step &step : steps) {
    step.change(c);
    EXPECT_EQ(ResultsFile::Serialize(c, u',', &kept), ResultsFile::Serialize(c, u',')) << step.what;
    // The file written from the kept lines holds the same bytes.
    ASSERT_EQ(ResultsFile::Write(path, c, &kept), 0);
    // Write takes the regional separator by itself, while Serialize is given one, so the separator
    // is passed here to make the bytes comparable.
    EXPECT_EQ(ReadBytes(path), ResultsFile::Serialize(c, NumberText::RegionalSeparator())) << step.what;
  }
}

TEST(ResultsFile, AFailedWriteAnswersItsNumberAndKeepsTheOldFile) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("c.rez"));
  ASSERT_TRUE(WriteBytes(path, Golden("graded-v3.rez")));
  ResultsFileContent c = Samples::GradedFile();
  // The content must differ from the file on disk; otherwise a write that went through in spite of
  // the fault would leave the same bytes and pass unnoticed.
  c.Rows.removeAt(0);
  ResultsFile::RowLines kept;
  FaultPoints::ExpectEveryStepKeepsTheOldFile(
      path, [&](const FaultPoints::Point &p) { return ResultsFile::Write(path, c, &kept) == p.number; });
}

TEST(ResultsFile, HandEditedTestNameNoLongerUnscrambles) {
  QList<QByteArray> lines = LinesOf(Golden("graded-v3.rez"));
  lines[6] = Cp1251::Encode(QStringLiteral("Тест по физике"));
  const ResultsFileContent c = Parsed(lines.join("\r\n"));
  EXPECT_NE(c.RezParol, QStringLiteral("qwe"));
  EXPECT_FALSE(c.Rows.contains(Samples::Rows()[0]));
}

TEST(ResultRows, SortedWithoutRegardToCaseInRussianOrder) {
  QStringList rows;
  // Each name ends in the character that begins the cell separator, as in a real row. It sorts
  // before letters, which puts the shorter of two related surnames first.
  for (const char16_t *s :
       {u"Петров<", u"ёжиков<", u"Антонов<", u"Жуков<", u"иванова<", u"Иванов<", u"Ежов<", u"Zimin<", u"adams<"})
    ResultRows::Insert(rows, QString::fromUtf16(s));
  // Ё sorts as Е, Cyrillic before Latin.
  EXPECT_EQ(rows.join(u' '), QStringLiteral("Антонов< ёжиков< Ежов< Жуков< Иванов< иванова< Петров< adams< Zimin<"));
  // Rows that differ only in case keep the order they came in.
  ResultRows::Insert(rows, QStringLiteral("ИВАНОВ<"));
  // The new row compares equal to the one at index 4 and goes behind it, at index 5, before the
  // longer surname. Insert thus adds after equal rows.
  EXPECT_EQ(rows[5], QStringLiteral("ИВАНОВ<"));
  // The sample is inserted row by row into an empty list and must come out in the same order. The
  // reading tests rely on the sample being sorted already.
  EXPECT_EQ(Samples::Rows(), [] {
    QStringList s;
    for (const QString &r : Samples::Rows()) ResultRows::Insert(s, r);
    return s;
  }());
}

// The surname in a row runs up to the first opening angle bracket, or to the end if there is none,
// and blanks around it do not count. The rest must agree letter by letter, without regard to case.
// A given name behind the surname makes it another pupil, and so does a Latin letter that only
// looks like the Cyrillic one. An empty cell matches a name made of blanks, because both are empty
// after trimming.
TEST(ResultRows, SurnamesMatchWhole) {
  const QString row = QStringLiteral("Иванов") + ResultRows::Cell() + QStringLiteral(" 5");
  struct Case {
    QString row, name;
    bool match;
  } cases[] = {
      {row, QStringLiteral("иванов"), true},
      {row, QStringLiteral(" ИВАНОВ "), true},
      {row, QStringLiteral("Иван"), false},
      {row, QStringLiteral("Ивановa"), false},
      {QStringLiteral("Иван</td>"), QStringLiteral("Иванов"), false},
      {QStringLiteral("Ёлкин</td>"), QStringLiteral("ёЛКИН"), true},
      {QStringLiteral("ЁлкиН</td>"), QStringLiteral("ёлкиН"), true},
      {QStringLiteral("Ёлкин</td>"), QStringLiteral("ёлкан"), false},
      {QStringLiteral("  Петров  </td>"), QStringLiteral("петров"), true},
      {QStringLiteral("Петров  </td>"), QStringLiteral("ПЕТРОВ"), true},
      {QStringLiteral("Петров\t<x"), QStringLiteral("петров"), true},
      {QStringLiteral("Пет<ров</td>"), QStringLiteral("Петров"), false},
      {QStringLiteral("Петро</td>"), QStringLiteral("Петров"), false},
      {QStringLiteral("Петровна"), QStringLiteral("петров"), false},
      {QStringLiteral("Петров"), QStringLiteral("петров"), true},
      {QStringLiteral("Пе"), QStringLiteral("петров"), false},
      {QStringLiteral("Петров Иван</td>"), QStringLiteral("петров"), false},
      {QStringLiteral("</td>"), QStringLiteral("петров"), false},
      {QStringLiteral("</td>"), QStringLiteral("  "), true},
      // Letters outside the basic plane fold with both their halves.
      {QString::fromUtf16(u"\U00010400\U00010401</td>"), QString::fromUtf16(u"\U00010428\U00010429"), true},
      {QString::fromUtf16(u"\U00010400\U00010401</td>"), QString::fromUtf16(u"\U00010428\U0001042A"), false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ResultRows::HasSurname(c.row, c.name), c.match) << c.row.toStdString() << " / " << c.name.toStdString();
  // Spells out the cell separator once in full. With these arguments a placeholder has two dash
  // cells, and the last cell is left without its closing tags.
  EXPECT_EQ(ResultRows::Placeholder(QStringLiteral("Ab"), 1, 0),
            QStringLiteral("Ab</b></td><td align='center'><b>-</b></td><td align='center'><b>-"));
  EXPECT_TRUE(ResultRows::IsPlaceholder(ResultRows::Placeholder(QStringLiteral("Ab"), 0, 0)));
  EXPECT_FALSE(ResultRows::IsPlaceholder(row));
}

// The record holds entries up to and including KolVoprosov, so with a count of 0 index 0 is
// readable and index 1 is not. Adding past the room is ignored and reading outside it, below zero
// too, gives an empty text.
TEST(TypedAnswerRecord, StartMakesRoomAndEmpties) {
  clsProvTextOtveta r;
  r.xKolOcenok = -1;
  r.Start();
  EXPECT_EQ(r.ListVopros(0), QString());
  r.AddVopros(1, QStringLiteral("beyond the room"));
  EXPECT_EQ(r.ListVopros(1), QString());
  r.KolVoprosov = 2;
  r.xKolOcenok = 1;
  r.Start();
  r.AddVopros(2, QStringLiteral("q"));
  r.AddBally(2, 4);
  r.AddProcentOcenok(2, 9);  // room up to xKolOcenok + 1
  r.Provereno = true;
  EXPECT_EQ(r.ListVopros(2), QStringLiteral("q"));
  EXPECT_EQ(r.ListProcentOcenok(2), 9);
  r.KolVoprosov = 3;
  // A second Start does more than enlarge the record: it empties texts and points and takes back
  // the mark that the answers were checked. It must therefore run before a record is filled, never
  // in between.
  r.Start();
  EXPECT_EQ(r.ListVopros(2), QString());
  EXPECT_EQ(r.ListBally(2), 0);
  EXPECT_FALSE(r.Provereno);
  EXPECT_EQ(r.ListVopros(-1), QString());
}

// The main program's reader and writer over the results state.
class ResultsFileCommands : public ::testing::Test {
 protected:
  // The messages compared in these tests are Russian. The test that needs English switches after
  // this.
  void SetUp() override { LaguageRuM::LaguageRu(); }
  RecordingWindows windows;
  TempFolder dir;
};

// The command fills the shared results state, and saving takes its content from there, so the copy
// shows that no field is lost on the way in or out.
TEST_F(ResultsFileCommands, OpenFillsTheStateAndSaveWritesItBack) {
  const QString path = dir.File(QStringLiteral("7a.rez"));
  ASSERT_TRUE(WriteBytes(path, Golden("graded-v3.rez")));
  ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0), 0);
  ResultsState &s = Results();
  EXPECT_EQ(s.RezNameShkoly, QStringLiteral("Школа №5"));
  EXPECT_EQ(s.RezParol, QStringLiteral("qwe"));
  EXPECT_EQ(s.lstAlfavit, Samples::Rows());
  ASSERT_EQ(s.RezProvTextKol(), 1);
  EXPECT_EQ(s.RezProvText[0].xFIOUchenika, QStringLiteral("Ёлкина"));
  EXPECT_EQ(s.RezNoOpenBezPW, 1);
  EXPECT_EQ(s.RezTestSdan, 60);

  const QString copy = dir.File(QStringLiteral("copy.rez"));
  ASSERT_EQ(SaveRezultatM::SaveRezultat(copy), 0);
  ResultsFileContent again;
  ASSERT_EQ(ResultsFile::Read(copy, 0, again), 0);
  EXPECT_EQ(Samples::Describe(again), Samples::Describe(Samples::GradedFile()));
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(ResultsFileCommands, ReadFailuresShowTheirKeyedMessages) {
  // A null content means that no file is written: one path does not exist and the other is the
  // folder itself. The empty text is not null, so that file is created with no bytes and is
  // refused for its missing header.
  struct Case {
    QString path;
    QByteArray content;
    QString message;
  } cases[] = {
      {dir.File(QStringLiteral("none.rez")), {}, QStringLiteral("Файл «%1» не найден.")},
      {dir.File(QStringLiteral("notes.rez")), "[brivel4]\r\n 0 \r\n",
       QStringLiteral("Файл «%1» не подходит или программа устарела.")},
      {dir.File(QStringLiteral("empty.rez")), "", QStringLiteral("Файл «%1» не подходит или программа устарела.")},
      {dir.Path(), {}, QStringLiteral("Файл «%1» открыть не возможно.")},
  };
  for (const Case &c : cases) {
    // The state is given old values before each attempt. A failed open must clear them as well,
    // since a password left in place would belong to a file no longer shown.
    Results().lstAlfavit = {QStringLiteral("kept")};
    Results().RezParol = QStringLiteral("kept");
    if (!c.content.isNull()) {
      ASSERT_TRUE(WriteBytes(c.path, c.content));
    }
    windows.messages.clear();
    EXPECT_EQ(OpenRezultatM::OpenRezultat(c.path, 0), 1) << c.path.toStdString();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, c.message.arg(c.path));
    EXPECT_TRUE(Results().lstAlfavit.isEmpty()) << "nothing of the file held before is kept";
    EXPECT_EQ(Results().RezParol, QString()) << "no password of the file held before unlocks anything";
  }
}

TEST_F(ResultsFileCommands, VerifyShowsTheChangedSurnames) {
  QList<QByteArray> lines = LinesOf(Golden("graded-v3.rez"));
  lines[9][0] = static_cast<char>(lines[9][0] ^ 0x02);
  lines[15][1] = static_cast<char>(lines[15][1] ^ 0x04);
  const QString path = dir.File(QStringLiteral("changed.rez"));
  ASSERT_TRUE(WriteBytes(path, lines.join("\r\n") + "\r\n"));
  Shell().NmJazik = 1;
  LaguageEnM::LaguageEn();
  ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 1), 0);
  // The file is damaged, and then each changed row is named.
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_TRUE(windows.messages[0].text.startsWith(QStringLiteral("File «") + path + QStringLiteral("» is damaged")));
  const QStringList parts = windows.messages[1].text.split(QStringLiteral("\r\n"));
  // One heading and two surnames.
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0], QStringLiteral("The result was changed of the schoolboy on a surname:"));
  EXPECT_EQ(windows.messages[1].kind, 1);
}

TEST_F(ResultsFileCommands, FailedWriteKeepsTheOldFileAndSaysSo) {
  const QString path = dir.File(QStringLiteral("7a.rez"));
  ASSERT_TRUE(WriteBytes(path, Golden("graded-v3.rez")));
  ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0), 0);
  // The added row makes the state differ from the file, so a save that went through would change
  // the bytes checked at the end.
  Results().lstAlfavit.append(QStringLiteral("Яковлев</td>"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    windows.messages.clear();
    const bool failed = SaveRezultatM::SaveRezultat(path) != 0;
    // A failed save shows exactly one message, whose text depends on the step that failed. The
    // check is non-fatal because the callback returns a value.
    EXPECT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages.value(0).text, FaultPoints::SaveMessage(path, p.number));
    return failed;
  });
  EXPECT_EQ(ReadBytes(path), Golden("graded-v3.rez"));
}

TEST_F(ResultsFileCommands, SaveAsProposesTheNameAndAsksBeforeReplacing) {
  RecordingViewer viewer;
  ResultsState &s = Results();
  s.PutFileContent(Samples::GradedFile());
  s.ResultsViewOpen = 1;
  // The name has two dots. The proposal is only the part before the first one, without the folder,
  // so the dialog is expected to offer two characters.
  s.NameFileRez = QStringLiteral("/школа/7а.класс.rez");

  const QString existing = dir.File(QStringLiteral("old.rez"));
  ASSERT_TRUE(WriteBytes(existing, "old"));
  windows.dialogPaths = {existing};
  // The prepared answer to the question whether to replace the file; here it is No.
  windows.answers = {7};
  SaveRezultatM::SaveRezultatAs();
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 1);
  EXPECT_EQ(windows.dialogCalls[0].name, QStringLiteral("7а"));
  // The description and the pattern are separated by a null character, which is why the text is
  // put together from three parts.
  EXPECT_EQ(windows.dialogCalls[0].filter, QStringLiteral("Результат (*.rez)") + QChar(0) + QStringLiteral("*.rez"));
  EXPECT_EQ(ReadBytes(existing), QByteArray("old")) << "No keeps the file";
  EXPECT_EQ(s.NameFileRez, QStringLiteral("/школа/7а.класс.rez"));

  // The chosen name has no extension, and the command adds it. No file of that name exists, so no
  // question is asked and no answer is prepared.
  windows.dialogPaths = {dir.File(QStringLiteral("new"))};
  SaveRezultatM::SaveRezultatAs();
  EXPECT_EQ(s.NameFileRez, dir.File(QStringLiteral("new.rez")));
  EXPECT_EQ(ReadBytes(s.NameFileRez), ResultsFile::Serialize(Samples::GradedFile(), NumberText::RegionalSeparator()));
  // Two commands ran, but only the completed one renews the caption, because only it changes the
  // name of the open file.
  EXPECT_EQ(viewer.captions, 1);
}
