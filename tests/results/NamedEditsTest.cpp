// Edits of a class file with a password that readers once read wrong, each by name with
// what the program's reader must make of it: settings lines swapped or one line put among
// them, a line put between the last two numbers or after them, the last two swapped, the
// next block's surname lost, swapped or twice, a line after a block, a line of a head
// changed. The file stays protected; a setting or the pass mark is the original's or, not
// certain, 0; the blocks named are kept field for field and no other is read.
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace named_edits_test {
using namespace ClassFiles;
// Nearer than the names of the same spelling that other files of the batch have.
using ClassFiles::ClassFile;
using ClassFiles::Joined;

namespace {

// The files of the cases: forty pupils, a password, protection 1 and pass mark 55; the one
// graded by digits shows no results to the pupil and grades by the second kind, so that
// no two of its settings are alike.
ClassFile ByPoints() {
  ClassFile f = SampleClassFiles::Points(40);
  f.password = QStringLiteral("учитель7");
  f.protection = 1;
  f.passMark = 55;
  return f;
}
ClassFile ByDigits() {
  ClassFile f = SampleClassFiles::Graded(40);
  f.noShowRez = 1;
  f.tipOcenok = 1;
  f.passMark = 55;
  return f;
}

using Edit = std::function<void(const ClassFile &, QList<QByteArray> &)>;

struct Case {
  const char *what;
  Edit edit;
  // What is read: the settings, whether the pass mark is lost (else the original's), the
  // blocks kept by their place in the original.
  int bezOcenok, noShowRez, tipOcenok;
  bool passMarkLost;
  QList<int> blocks;
  bool whole = false;  // the edit leaves a file whole by its layout
};

QByteArray Stray() { return Cp1251::Encode(QStringLiteral("посторонняя строка")); }

// Line `by` from `line` and the one after it change places.
Edit Swap(int (*line)(const ClassFile &), int by) {
  return [line, by](const ClassFile &f, QList<QByteArray> &l) { l.swapItemsAt(line(f) + by, line(f) + by + 1); };
}
Edit InsertAt(int (*line)(const ClassFile &), int by, QByteArray text) {
  return [line, by, text](const ClassFile &f, QList<QByteArray> &l) { l.insert(line(f) + by, text); };
}
int Settings(const ClassFile &f) { return SettingsLine(f); }
int Last(const ClassFile &f) { return LastNumbersLine(f); }
int SecondBlock(const ClassFile &f) { return BlockLine(f, 1); }
int FileEnd(const ClassFile &f) { return LastNumbersLine(f) + 2; }

// The settings lines in the order no-grades, no-show, grading, then the block count.
QList<Case> PointsCases() {
  return {
      // A grading line out of its range: the settings not certain, the grading from the
      // blocks, every one of which reads whole under points.
      {"the no-show and grading lines swapped", Swap(Settings, 1), 0, 0, 2, false, {0, 1, 2}},
      {"the grading and block count lines swapped", Swap(Settings, 2), 0, 0, 2, false, {0, 1, 2}},
      {"\" 1 \" before the settings", InsertAt(Settings, 0, " 1 "), 0, 0, 2, false, {0, 1, 2}},
      {"\" 1 \" after the no-grades line", InsertAt(Settings, 1, " 1 "), 0, 0, 2, false, {0, 1, 2}},
      {"\" 1 \" after the no-show line", InsertAt(Settings, 2, " 1 "), 0, 0, 2, false, {0, 1, 2}},
      {"the no-show line deleted",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(SettingsLine(f) + 1); },
       0,
       0,
       2,
       false,
       {0, 1, 2}},
      // The last block ends in a points line; a number after it may be its last points,
      // one of its lines then extra: two whole readings, and the pass mark not certain.
      {"\" 0 \" between the last two numbers", InsertAt(Last, 1, " 0 "), 0, 0, 2, true, {0, 1}},
      {"the last two numbers swapped", Swap(Last, 0), 0, 0, 2, true, {0, 1, 2}},
      // The file's last two lines cannot be the last two numbers, a protection of 55: the
      // two after the last block are.
      {"\" 1 \" after the last number", InsertAt(FileEnd, 0, " 1 "), 0, 0, 2, false, {0, 1, 2}},
      {"a text line before the last two numbers", InsertAt(Last, 0, Stray()), 0, 0, 2, false, {0, 1, 2}},
      {"the second block's surname deleted",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(BlockLine(f, 1)); },
       0,
       0,
       2,
       false,
       {0, 2}},
      {"the second block's surname swapped with its answer count", Swap(SecondBlock, 0), 0, 0, 2, false, {0, 2}},
      {"the second block's surname twice",
       [](const ClassFile &f, QList<QByteArray> &l) { l.insert(BlockLine(f, 1), l[BlockLine(f, 1)]); },
       0,
       0,
       2,
       false,
       {0, 1, 2}},
      {"a text line between the first and the second block", InsertAt(SecondBlock, 0, Stray()), 0, 0, 2, false, {0, 1, 2}},
      {"the second block's questions line changed to text",
       [](const ClassFile &f, QList<QByteArray> &l) { l[BlockLine(f, 1) + kQuestionsLine] = "xx"; },
       0,
       0,
       2,
       false,
       {0, 2}},
  };
}

QList<Case> DigitsCases() {
  return {
      // Two settings of 0 and 1 swapped make a whole file, which is read as such.
      {"the no-grades and no-show lines swapped", Swap(Settings, 0), 1, 0, 1, false, {0, 1, 2}, true},
      {"the grading and block count lines swapped", Swap(Settings, 2), 0, 0, 0, false, {0, 1, 2}},
      // Where the line put among them goes, the settings read the same: they are taken.
      {"\" 1 \" after the no-grades line", InsertAt(Settings, 1, " 1 "), 0, 1, 1, false, {0, 1, 2}},
      {"\" 1 \" after the no-show line", InsertAt(Settings, 2, " 1 "), 0, 1, 1, false, {0, 1, 2}},
      // 0 1 0 1: any of the four may be the line put in, and the readings differ in every
      // setting; the grading then from the blocks, which read whole without points.
      {"\" 0 \" after the no-show line", InsertAt(Settings, 2, " 0 "), 0, 0, 0, false, {0, 1, 2}},
      // The last block ends in a text, which no number stands for.
      {"\" 0 \" between the last two numbers", InsertAt(Last, 1, " 0 "), 0, 1, 1, true, {0, 1, 2}},
      {"the last two numbers swapped", Swap(Last, 0), 0, 1, 1, true, {0, 1, 2}},
      {"\" 1 \" after the last number", InsertAt(FileEnd, 0, " 1 "), 0, 1, 1, false, {0, 1, 2}},
      {"the second block's surname deleted",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(BlockLine(f, 1)); },
       0,
       1,
       1,
       false,
       {0, 2}},
      {"the second block's surname swapped with its answer count", Swap(SecondBlock, 0), 0, 1, 1, false, {0, 2}},
      // The first block's last line is a pupil's answer: a text after it may be that answer,
      // one of the block's lines then extra. Two whole readings: the first block goes.
      {"a text line between the first and the second block", InsertAt(SecondBlock, 0, Stray()), 0, 1, 1, false, {1, 2}},
      {"the second block's questions line changed to text",
       [](const ClassFile &f, QList<QByteArray> &l) { l[BlockLine(f, 1) + kQuestionsLine] = "xx"; },
       0,
       1,
       1,
       false,
       {0, 2}},
  };
}

void Check(const ClassFile &f, const Case &c) {
  SCOPED_TRACE(c.what);
  QList<QByteArray> lines = Lines(f);
  c.edit(f, lines);
  const QByteArray bytes = Joined(lines);
  ResultsFileContent read;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);
  EXPECT_EQ(Decode(bytes).fault.isEmpty(), c.whole);
  EXPECT_EQ(report.Damaged, !c.whole);
  EXPECT_EQ(read.RezNoOpenBezPW, 1) << "a file with a password stays protected";
  EXPECT_EQ(read.RezBezOcenok, c.bezOcenok);
  EXPECT_EQ(read.RezNoShowRez, c.noShowRez);
  EXPECT_EQ(read.RezTipOcenok, c.tipOcenok);
  EXPECT_EQ(report.PassMarkLost, c.passMarkLost);
  EXPECT_EQ(read.RezTestSdan, c.passMarkLost ? 0 : f.passMark);
  EXPECT_EQ(read.Rows, f.rows);
  QList<AnswerBlock> expected, got;
  for (int b : c.blocks) expected << f.blocks[b];
  for (const clsProvTextOtveta &r : read.Blocks) got << FromRecord(r, f.tipOcenok == 2);
  EXPECT_EQ(got, expected);
}

}  // namespace

// A file cut after its protection whose one block holds one typed answer: with the
// protection for its points, that block reads whole under points as well, ending the file.
// The grading line stands in its place and is taken; so is the block, and the pass mark is
// lost.
TEST(NamedEdits, AFileCutAfterItsProtectionKeepsTheGradingItsLineGivesAndItsBlock) {
  ClassFile f = ByDigits();
  f.blocks.resize(1);
  f.blocks[0].answers.resize(1);
  f.blocks[0].thresholds = {};
  QList<QByteArray> lines = Lines(f);
  lines.removeLast();
  ResultsFileContent read;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Parse(Joined(lines), ResultsFile::kModeOpen, read, &report), 0);
  EXPECT_TRUE(report.Damaged);
  EXPECT_EQ(read.RezBezOcenok, f.bezOcenok);
  EXPECT_EQ(read.RezNoShowRez, f.noShowRez);
  EXPECT_EQ(read.RezTipOcenok, f.tipOcenok);
  EXPECT_TRUE(report.PassMarkLost);
  EXPECT_EQ(read.RezTestSdan, 0);
  EXPECT_EQ(read.RezNoOpenBezPW, 1);
  EXPECT_EQ(read.Rows, f.rows);
  ASSERT_EQ(read.Blocks.size(), 1u);
  EXPECT_EQ(FromRecord(read.Blocks[0], false), f.blocks[0]);
}

TEST(NamedEdits, AClassFileGradedByPointsReadsOnlyWhatIsCertain) {
  const ClassFile f = ByPoints();
  for (const Case &c : PointsCases()) Check(f, c);
}

TEST(NamedEdits, AClassFileGradedByDigitsReadsOnlyWhatIsCertain) {
  const ClassFile f = ByDigits();
  for (const Case &c : DigitsCases()) Check(f, c);
}

}  // namespace named_edits_test
