// Every single-line edit at every line of a class file after its password line: the line
// deleted, duplicated, a line " 0 ", " 1 ", blank or of text inserted before it, swapped
// with the next one, one character of it changed. The program's reader against what the
// test's own layout reader makes of the same lines: an intact file as the layout reads it;
// a damaged one protected, as it has a password; the settings and the last two numbers the
// original's or 0 (the pass mark then said to be lost); every row whose two lines stand
// kept; every block whose lines stand kept field for field, unless the same lines also
// read as another whole block; no block read that is not one of the file's as its lines
// give it where it stands, so none shifted; no row that is not one of the original's unless
// the teacher is told.
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace line_edit_sweep_test {
using namespace ClassFiles;
// Nearer than the names of the same spelling that other files of the batch have.
using ClassFiles::ClassFile;
using ClassFiles::Joined;
using ClassFiles::RowLine;

namespace {

// A class file of the sweep: forty pupils, a password, protection 1 and pass mark 55.
ClassFile Swept(ClassFile f) {
  f.password = QStringLiteral("учитель7");
  f.protection = 1;
  f.passMark = 55;
  return f;
}

// One edit and the lines it gives, with where each line of the original stands in them
// (-1: gone).
struct Edited {
  std::string what;
  QList<QByteArray> lines;
  QList<qsizetype> at;
};

// Every edit at line `i` of `original`.
QList<Edited> EditsAt(const QList<QByteArray> &original, qsizetype i) {
  QList<Edited> out;
  const auto edit = [&](const std::string &what, const std::function<void(Edited &)> &apply) {
    Edited e{what + " at line " + std::to_string(i), original, {}};
    for (qsizetype k = 0; k < original.size(); ++k) e.at << k;
    apply(e);
    out << e;
  };
  const auto shiftFrom = [](Edited &e, qsizetype from, qsizetype by) {
    for (qsizetype &k : e.at)
      if (k >= from) k += by;
  };
  edit("deleted", [&](Edited &e) {
    e.lines.removeAt(i);
    e.at[i] = -1;
    for (qsizetype k = i + 1; k < e.at.size(); ++k) --e.at[k];
  });
  edit("duplicated", [&](Edited &e) {
    e.lines.insert(i + 1, original[i]);
    shiftFrom(e, i + 1, 1);
  });
  for (const QByteArray &line :
       {QByteArray(" 0 "), QByteArray(" 1 "), QByteArray(), Cp1251::Encode(QStringLiteral("посторонняя строка"))})
    edit("\"" + Cp1251::Decode(line).toStdString() + "\" inserted", [&](Edited &e) {
      e.lines.insert(i, line);
      shiftFrom(e, i, 1);
    });
  if (i + 1 < original.size())
    edit("swapped with the next", [&](Edited &e) {
      e.lines.swapItemsAt(i, i + 1);
      e.at.swapItemsAt(i, i + 1);
    });
  const QByteArray &line = original[i];
  if (IsNumber(line)) {
    // Its last digit for another, which gives another number, and for a letter.
    qsizetype d = line.size() - 1;
    while (line[d] < '0' || line[d] > '9') --d;
    edit("its last digit changed", [&](Edited &e) { e.lines[i][d] = static_cast<char>('0' + (line[d] - '0' + 1) % 10); });
    edit("a digit changed to a letter", [&](Edited &e) { e.lines[i][d] = 'x'; });
  } else if (!line.isEmpty()) {
    edit("its middle character changed", [&](Edited &e) {
      char &c = e.lines[i][line.size() / 2];
      c = static_cast<char>(static_cast<unsigned char>(c) == 0xE0 ? 0xE1 : 0xE0);
    });
  }
  return out;
}

// Whether the lines of `f` from `from`, `count` of them, stand in the edited lines one
// after the other, unchanged; the first one's place goes to `place`.
bool Stands(const QList<QByteArray> &original, const Edited &e, qsizetype from, qsizetype count, qsizetype *place = nullptr) {
  const qsizetype first = e.at[from];
  if (first < 0) return false;
  for (qsizetype k = 0; k < count; ++k)
    if (e.at[from + k] != first + k || e.lines[first + k] != original[from + k]) return false;
  if (place) *place = first;
  return true;
}

// Whether the lines of the block of `size` lines at `place`, with the line after it and one
// line after its surname left out, read as another whole block of that many lines in which
// no line from the one left out on is a number line where a text stands: the line after
// the block may then be its last one.
bool AlsoAnotherBlock(const QList<QByteArray> &lines, qsizetype place, qsizetype size, const ClassFile &f,
                      const AnswerBlock &block) {
  const bool points = f.tipOcenok == 2;
  const int per = points ? 4 : 3;
  if (place + size >= lines.size()) return false;
  for (qsizetype left = 1; left < size; ++left) {
    QList<QByteArray> other = lines.mid(place, size + 1);
    other.removeAt(left);
    AnswerBlock read;
    qsizetype n = 0;
    if (!DecodeBlock(other, 0, f.testName, points, &read, &n) || n != size || read == block) continue;
    const qsizetype answers = kFirstThreshold + read.thresholds.size();
    bool textsAreTexts = true;
    for (qsizetype v = std::max(left, answers); v < size; ++v)
      if ((v - answers) % per != 3 && IsNumber(other[v])) textsAreTexts = false;
    if (textsAreTexts) return true;
  }
  return false;
}

void CheckEdit(const ClassFile &f, const QList<QByteArray> &original, const Edited &e) {
  const QByteArray bytes = Joined(e.lines);
  ResultsFileContent read;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);
  const Decoded layout = Decode(bytes);
  ASSERT_EQ(report.Damaged, !layout.fault.isEmpty()) << Told(layout);
  const bool points = read.RezTipOcenok == 2;
  std::vector<AnswerBlock> blocks;
  for (const clsProvTextOtveta &r : read.Blocks) blocks.push_back(FromRecord(r, points));

  if (!report.Damaged) {
    // Read as the layout reads it.
    ClassFile got = layout.file;
    got.rows = read.Rows;
    got.blocks = QList<AnswerBlock>(blocks.begin(), blocks.end());
    got.bezOcenok = read.RezBezOcenok;
    got.noShowRez = read.RezNoShowRez;
    got.tipOcenok = read.RezTipOcenok;
    got.protection = read.RezNoOpenBezPW;
    got.passMark = read.RezTestSdan;
    ClassFile expected = layout.file;
    std::sort(expected.rows.begin(), expected.rows.end(),
              [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
    EXPECT_EQ(got, expected);
    return;
  }

  // Protected, as the file has a password; the settings and the pass mark the original's
  // or, not certain, 0.
  EXPECT_EQ(read.RezNoOpenBezPW, 1);
  EXPECT_TRUE(read.RezBezOcenok == f.bezOcenok || read.RezBezOcenok == 0) << read.RezBezOcenok;
  EXPECT_TRUE(read.RezNoShowRez == f.noShowRez || read.RezNoShowRez == 0) << read.RezNoShowRez;
  EXPECT_TRUE(read.RezTipOcenok == f.tipOcenok || read.RezTipOcenok == 0) << read.RezTipOcenok;
  EXPECT_EQ(read.RezTestSdan, report.PassMarkLost ? 0 : f.passMark);

  // Every row whose two lines stand is kept; any other row is a line of the file with the
  // row form, and the teacher is told of it.
  const QStringList told = report.ChangedSurnames + report.UncheckedSurnames;
  const Scrambler table(Cp1251::Encode(f.testName));
  QStringList texts;
  for (const QByteArray &line : e.lines) texts << Cp1251::Decode(table.Unscramble(line));
  for (int r = 0; r < f.rows.size(); ++r) {
    if (!Stands(original, e, RowLine(r), 2)) continue;
    EXPECT_TRUE(read.Rows.contains(f.rows[r])) << "lost: " << f.rows[r].toStdString();
  }
  for (const QString &row : read.Rows) {
    if (f.rows.contains(row)) continue;
    EXPECT_TRUE(told.contains(ResultRows::Surname(row))) << "not told: " << row.toStdString();
    EXPECT_TRUE(texts.contains(row)) << "no line of the file: " << row.toStdString();
  }

  // Each block read is one of the file's, in order: as it was, or as its lines give it where
  // they stand, every line of the block among as many lines from its surname's place on (one
  // of them changed, or two of them changing places). So none is shifted or made of other
  // lines.
  int next = 0;
  for (const AnswerBlock &b : blocks) {
    bool found = false;
    for (; !found && next < f.blocks.size(); ++next) {
      if (b == f.blocks[next]) {
        found = true;
        continue;
      }
      const qsizetype place = e.at[BlockLine(f, next)], size = BlockSize(f, next);
      bool inPlace = place >= 0;
      for (qsizetype k = BlockLine(f, next); inPlace && k < BlockLine(f, next) + size; ++k)
        inPlace = e.at[k] >= place && e.at[k] < place + size;
      AnswerBlock there;
      qsizetype read = 0;
      found = inPlace && DecodeBlock(e.lines, place, f.testName, points, &there, &read) && read == size && there == b;
    }
    EXPECT_TRUE(found) << "not a block of the file where it stands: " << Described(b);
  }

  // Every block whose lines stand is kept field for field, unless what follows it does not
  // begin right after it but does one line before or after it, where its lines read as
  // another whole block.
  for (int b = 0; b < f.blocks.size(); ++b) {
    qsizetype place = 0;
    const qsizetype size = BlockSize(f, b);
    if (!Stands(original, e, BlockLine(f, b), size, &place)) continue;
    if (std::find(blocks.begin(), blocks.end(), f.blocks[b]) != blocks.end()) continue;
    const bool twoWays = !RestReadsWhole(e.lines, place + size, f.testName, points) &&
                         (RestReadsWhole(e.lines, place + size - 1, f.testName, points) ||
                          (RestReadsWhole(e.lines, place + size + 1, f.testName, points) &&
                           AlsoAnotherBlock(e.lines, place, size, f, f.blocks[b])));
    EXPECT_TRUE(twoWays) << "lost: " << Described(f.blocks[b]);
  }
}

// Every edit at every line of `f` from its row count on; failures are named once each.
void Sweep(const ClassFile &f) {
  const QList<QByteArray> original = Lines(f);
  ASSERT_TRUE(Decode(Joined(original)).fault.isEmpty());
  const auto parts = [] { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
  QStringList failed;
  int edits = 0, damaged = 0;
  for (qsizetype i = kCountLine; i < original.size() && failed.size() < 10; ++i) {
    for (const Edited &e : EditsAt(original, i)) {
      SCOPED_TRACE(e.what);
      const int before = parts();
      CheckEdit(f, original, e);
      ++edits;
      if (!Decode(Joined(e.lines)).fault.isEmpty()) ++damaged;
      if (parts() != before) failed << QString::fromStdString(e.what);
    }
  }
  EXPECT_GT(damaged, edits * 9 / 10) << "the edits damage the file, nearly all";
  EXPECT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
}

}  // namespace

TEST(LineEditSweep, AClassFileGradedByPoints) { Sweep(Swept(SampleClassFiles::Points(40))); }

TEST(LineEditSweep, AClassFileGradedByDigits) { Sweep(Swept(SampleClassFiles::Graded(40))); }

}  // namespace line_edit_sweep_test
