// Class files with lines deleted, duplicated, inserted and swapped among their rows, typed
// answers and last numbers, made anew by a generator and read by the program's reader:
// what it calls intact is what the layout calls intact, no line becomes a row that was
// not one unless it is named as changed, every pair and every block that stands is kept,
// and the settings and last numbers are the original's or, lost, 0. Also the fullest
// class file with a stray line after its rows, and a pass mark out of its range.
#include <gtest/gtest.h>
#include <random>

#include "ClassFiles.h"
#include "ResultsLayouts.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace results_variants_test {
using namespace ClassFiles;

namespace {

// Where `part` stands in `lines` as one piece, from `from` on; -1 when nowhere.
qsizetype Find(const QList<QByteArray> &lines, const QList<QByteArray> &part, qsizetype from = 0) {
  for (qsizetype k = from; k + part.size() <= lines.size(); ++k)
    if (std::equal(part.begin(), part.end(), lines.begin() + k)) return k;
  return -1;
}

// One damaged copy of a file's lines: one to three lines deleted, duplicated, inserted or
// swapped, anywhere from the row count on.
struct Variant {
  QList<QByteArray> lines;
  QStringList steps;
};

// The lines a step may insert from outside the file.
const QList<QByteArray> &Foreign() {
  static const QList<QByteArray> lines = {Cp1251::Encode(QStringLiteral("посторонняя строка")), " 7 ", " 1 ", "", "-1 ", " 100 "};
  return lines;
}

// Applies one step as MakeVariant names it: "delete 5", "duplicate 5", "swap 5 and 9", or
// "insert before 5 the line 9" (a line of the file, or past its end one of Foreign).
void Apply(Variant &v, const QString &step) {
  const QStringList w = step.split(u' ');
  const QString kind = w[0];
  const qsizetype i = w[kind == u"insert" ? 2 : 1].toLongLong();
  if (kind == u"delete") {
    v.lines.removeAt(i);
  } else if (kind == u"duplicate") {
    v.lines.insert(i + 1, v.lines[i]);
  } else if (kind == u"insert") {
    const qsizetype from = w[5].toLongLong();
    v.lines.insert(i, from < v.lines.size() ? v.lines[from] : Foreign()[from - v.lines.size()]);
  } else {
    v.lines.swapItemsAt(i, w[3].toLongLong());
  }
  v.steps << step;
}

Variant MakeVariant(const QList<QByteArray> &original, std::mt19937 &random) {
  Variant v{original, {}};
  const auto pick = [&random](qsizetype low, qsizetype high) {
    return std::uniform_int_distribution<qsizetype>(low, high)(random);
  };
  const int steps = static_cast<int>(pick(1, 3));
  for (int s = 0; s < steps && v.lines.size() > kCountLine + 1; ++s) {
    const qsizetype i = pick(kCountLine, v.lines.size() - 1);
    switch (pick(0, 3)) {
      case 0: Apply(v, QStringLiteral("delete %1").arg(i)); break;
      case 1: Apply(v, QStringLiteral("duplicate %1").arg(i)); break;
      case 2:
        Apply(v,
              QStringLiteral("insert before %1 the line %2").arg(i).arg(pick(kCountLine, v.lines.size() + Foreign().size() - 1)));
        break;
      default: Apply(v, QStringLiteral("swap %1 and %2").arg(i).arg(pick(kCountLine, v.lines.size() - 1)));
    }
  }
  return v;
}

// The lines of block `b` of `f` and of what must follow it: the next block, or the last two
// numbers at the file's end.
QList<QByteArray> BlockAndNext(const ClassFile &f, const QList<QByteArray> &lines, int b) {
  const qsizetype from = BlockLine(f, b);
  const qsizetype to = b + 1 < f.blocks.size() ? BlockLine(f, b + 1) + BlockSize(f, b + 1) : lines.size();
  return lines.mid(from, to - from);
}

// Checks the program's reading of one damaged copy of `f` against what its lines allow.
void CheckVariant(const ClassFile &f, const QList<QByteArray> &lines, const Variant &v, const QString &path) {
  const QByteArray bytes = Joined(v.lines);
  ASSERT_TRUE(WriteBytes(path, bytes));
  ResultsFileContent read;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read, &report), 0);
  const Decoded layout = Decode(bytes);

  // Intact exactly when the layout says so, and then read as the layout reads it.
  ASSERT_EQ(report.Damaged, !layout.fault.isEmpty()) << Told(layout);
  if (!report.Damaged) {
    ClassFile got = layout.file;
    got.rows = read.Rows;
    got.blocks.clear();
    for (const clsProvTextOtveta &r : read.Blocks) got.blocks << FromRecord(r, read.RezTipOcenok == 2);
    got.bezOcenok = read.RezBezOcenok;
    got.noShowRez = read.RezNoShowRez;
    got.tipOcenok = read.RezTipOcenok;
    got.protection = read.RezNoOpenBezPW;
    got.passMark = read.RezTestSdan;
    QStringList rows = layout.file.rows;
    std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
    ClassFile expected = layout.file;
    expected.rows = rows;
    if (!expected.lastNumbers) expected.protection = expected.passMark = 0;
    EXPECT_EQ(got, expected);
    return;
  }

  // Rows: the original's, or lines of the file that have the row form, named as changed or
  // as kept without their sum (a typed answer shaped like a row, swapped into a row's place,
  // is one: the teacher is told).
  const Scrambler table(Cp1251::Encode(f.testName));
  QStringList texts;
  for (const QByteArray &line : v.lines) texts << Cp1251::Decode(table.Unscramble(line));
  for (const QString &row : read.Rows) {
    if (f.rows.contains(row)) continue;
    EXPECT_TRUE(report.ChangedSurnames.contains(ResultRows::Surname(row)) ||
                report.UncheckedSurnames.contains(ResultRows::Surname(row)))
        << "not named: " << row.toStdString();
    EXPECT_TRUE(!ResultRows::Surname(row).trimmed().isEmpty() &&
                row.mid(ResultRows::Surname(row).size()).startsWith(ResultRows::Cell()))
        << "no row: " << row.toStdString();
    EXPECT_TRUE(texts.contains(row)) << "no line of the file: " << row.toStdString();
  }
  QStringList surnames;
  for (const QString &row : read.Rows) surnames << ResultRows::Surname(row);
  for (const QString &named : report.ChangedSurnames + report.UncheckedSurnames)
    EXPECT_TRUE(surnames.contains(named)) << named.toStdString();
  // Every pair that stands is kept.
  for (int i = 0; i < f.rows.size(); ++i) {
    if (Find(v.lines, {lines[RowLine(i)], lines[RowLine(i) + 1]}, kCountLine) < 0) continue;
    EXPECT_TRUE(read.Rows.contains(f.rows[i])) << "lost: " << f.rows[i].toStdString();
  }

  // The settings: the original's where they stand right after the last row; else each the
  // original, 0, or the line in its place after the last row or before the first block,
  // where that row or block stands.
  const int settings = SettingsLine(f);
  const bool settingsStand = Find(v.lines, lines.mid(settings - 2, 5), kCountLine) >= 0;
  const qsizetype lastRow = Find(v.lines, lines.mid(settings - 2, 2), kCountLine);
  const qsizetype firstBlock = Find(v.lines, lines.mid(BlockLine(f, 0), kFirstThreshold), kCountLine);
  const int values[] = {read.RezBezOcenok, read.RezNoShowRez, read.RezTipOcenok};
  const int originals[] = {f.bezOcenok, f.noShowRez, f.tipOcenok};
  for (int s = 0; s < 3; ++s) {
    QList<qint64> allowed = {originals[s], 0};
    qint64 there = 0;
    if (lastRow >= 0 && lastRow + 2 + s < v.lines.size() && IsNumber(v.lines[lastRow + 2 + s], &there)) allowed << there;
    if (firstBlock >= 4 && IsNumber(v.lines[firstBlock - 4 + s], &there)) allowed << there;
    if (settingsStand) {
      EXPECT_EQ(values[s], originals[s]) << "setting " << s;
    } else {
      EXPECT_TRUE(allowed.contains(values[s])) << "setting " << s << ": " << values[s];
    }
  }

  // Under the file's grading, every block that stands, with what follows it, is kept field
  // for field, in order, where its pupil's row was read: a block out of step is known by
  // the surname of one of the file's pupils.
  std::vector<AnswerBlock> blocks;
  for (const clsProvTextOtveta &r : read.Blocks) blocks.push_back(FromRecord(r, read.RezTipOcenok == 2));
  auto next = blocks.begin();
  bool lastStands = false;
  for (int b = 0; read.RezTipOcenok == f.tipOcenok && b < f.blocks.size(); ++b) {
    const QList<QByteArray> piece = BlockAndNext(f, lines, b);
    const qsizetype at = Find(v.lines, piece, kCountLine);
    const bool last = b + 1 == f.blocks.size();
    if (at < 0 || (last && at + piece.size() != v.lines.size())) continue;
    lastStands = last;
    if (!surnames.contains(f.blocks[b].surname)) continue;
    const auto found = std::find(next, blocks.end(), f.blocks[b]);
    EXPECT_NE(found, blocks.end()) << "lost or out of order: " << Described(f.blocks[b]);
    if (found != blocks.end()) next = found + 1;
  }

  // The last two numbers: as they stood after the last block; else each the original, or
  // the line in its place after a block read or among the file's last two, or none (a file
  // with a password protected).
  EXPECT_GE(read.RezTestSdan, 0);
  EXPECT_LE(read.RezTestSdan, 100);
  EXPECT_TRUE(!report.ProtectionInDoubt || read.RezNoOpenBezPW == (f.password.isEmpty() ? 0 : 1));
  EXPECT_TRUE(!report.PassMarkLost || read.RezTestSdan == 0);
  if (lastStands) {
    EXPECT_EQ(std::pair(read.RezNoOpenBezPW, read.RezTestSdan), std::pair(f.protection, f.passMark));
    EXPECT_FALSE(report.ProtectionInDoubt || report.PassMarkLost);
    return;
  }
  QList<qint64> protections = {f.protection, f.password.isEmpty() ? 0 : 1}, passes = {f.passMark, 0};
  QList<qsizetype> places = {v.lines.size() - 2};
  ClassFile one = f;
  for (const AnswerBlock &b : blocks) {
    one.blocks = {b};
    const QList<QByteArray> own = Lines(one);
    const QList<QByteArray> blockLines = own.mid(BlockLine(one, 0), BlockSize(one, 0));
    for (qsizetype at = Find(v.lines, blockLines, kCountLine); at >= 0; at = Find(v.lines, blockLines, at + 1))
      places << at + blockLines.size();
  }
  for (qsizetype p : places) {
    qint64 value = 0;
    if (p >= 0 && p < v.lines.size() && IsNumber(v.lines[p], &value)) protections << value;
    if (p + 1 >= 0 && p + 1 < v.lines.size() && IsNumber(v.lines[p + 1], &value)) passes << value;
  }
  EXPECT_TRUE(protections.contains(read.RezNoOpenBezPW)) << "protection " << read.RezNoOpenBezPW;
  EXPECT_TRUE(passes.contains(read.RezTestSdan)) << "pass mark " << read.RezTestSdan;
}

}  // namespace

TEST(ResultsVariants, NoLineBecomesARowUnnamedAndEveryRowAndBlockThatStandsIsKept) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("variant.rez"));
  int seed = 1;
  QStringList failed;  // the variants that failed, each named once at the end
  const auto parts = [] { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
  for (const ClassFile &f : {SampleClassFiles::Points(40), SampleClassFiles::Graded()}) {
    const QList<QByteArray> lines = Lines(f);
    ASSERT_TRUE(Decode(Joined(lines)).fault.isEmpty());
    std::mt19937 random(static_cast<unsigned>(seed++));
    int damaged = 0;
    for (int n = 0; n < 1000; ++n) {
      const Variant v = MakeVariant(lines, random);
      SCOPED_TRACE(testing::Message() << f.testName.toStdString() << " variant " << n << ": "
                                      << v.steps.join(", ").toStdString());
      const int before = parts();
      CheckVariant(f, lines, v, path);
      if (!Decode(Joined(v.lines)).fault.isEmpty()) ++damaged;
      if (parts() == before) continue;
      failed << QStringLiteral("%1 variant %2: %3").arg(f.testName).arg(n).arg(v.steps.join(QStringLiteral(", ")));
      // A reader that fails many needs no more of them to be looked at.
      if (failed.size() == 10) break;
    }
    EXPECT_GT(damaged, 900) << "the variants are damaged ones, nearly all";
  }
  EXPECT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
}

// Variants of the graded sample that other generators' seeds made, each once read wrong:
// a head under a number line taken for a block cut short, settings read one line on from a
// damaged head, thresholds taken for the last two numbers, a stray line before the block
// count, a last block run into the last two numbers, a surname line that is a number line
// in a file read intact, a head of no pupil's near a block's end, a blank line before a 0
// taken for a row, settings lines taken for the last two numbers, last two numbers with
// blocks after them.
TEST(ResultsVariants, EachVariantOnceReadWrongReadsAsItsLinesAllow) {
  const QStringList variants[] = {
      {"insert before 29 the line 50", "swap 19 and 48"},
      {"insert before 27 the line 8", "delete 29", "insert before 24 the line 63"},
      {"delete 58", "swap 44 and 8"},
      {"insert before 24 the line 80"},
      {"insert before 24 the line 84", "insert before 71 the line 87", "insert before 15 the line 33"},
      {"delete 77", "delete 78", "insert before 11 the line 58"},
      {"duplicate 44", "delete 37"},
      {"delete 19", "insert before 44 the line 74", "duplicate 45"},
      {"duplicate 11", "delete 79", "delete 80"},
      {"delete 75", "duplicate 13", "delete 81"},
      {"insert before 21 the line 85"},
      {"swap 25 and 23", "delete 47", "delete 79"},
      {"duplicate 15", "duplicate 23", "duplicate 22"},
      {"duplicate 22", "duplicate 21", "duplicate 17"},
      {"delete 62", "insert before 62 the line 10", "swap 79 and 75"},
      {"delete 59", "insert before 62 the line 46"},
      {"delete 61", "insert before 62 the line 18"},
  };
  const ClassFile f = SampleClassFiles::Graded();
  const QList<QByteArray> lines = Lines(f);
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("variant.rez"));
  for (const QStringList &steps : variants) {
    SCOPED_TRACE(steps.join(", ").toStdString());
    Variant v{lines, {}};
    for (const QString &step : steps) Apply(v, step);
    CheckVariant(f, lines, v, path);
  }
}

TEST(ResultsVariants, TheFullestFileWithAStrayLineAfterItsRowsReadsEverythingAfterThemWhereItStands) {
  ClassFile f = SampleClassFiles::Graded();
  f.rows = ManyResultRows(ResultsFile::kMaxRows);
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("full.rez"));
  for (const QByteArray &stray : {Cp1251::Encode(QStringLiteral("посторонняя строка")), QByteArray(" 8699 ")}) {
    SCOPED_TRACE(Cp1251::Decode(stray).toStdString());
    QList<QByteArray> lines = Lines(f);
    lines.insert(SettingsLine(f), stray);
    ASSERT_TRUE(WriteBytes(path, Joined(lines)));
    ResultsFileContent read;
    ResultsReadReport report;
    ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read, &report), 0);
    EXPECT_TRUE(report.Damaged);
    EXPECT_EQ(read.Rows.size(), ResultsFile::kMaxRows);
    EXPECT_EQ(read.RezBezOcenok, f.bezOcenok);
    EXPECT_EQ(read.RezNoShowRez, f.noShowRez);
    EXPECT_EQ(read.RezTipOcenok, f.tipOcenok);
    ASSERT_EQ(read.Blocks.size(), static_cast<size_t>(f.blocks.size()));
    for (int b = 0; b < f.blocks.size(); ++b) EXPECT_EQ(FromRecord(read.Blocks[static_cast<size_t>(b)], false), f.blocks[b]);
    EXPECT_EQ(read.RezNoOpenBezPW, f.protection);
    EXPECT_EQ(read.RezTestSdan, f.passMark);
    EXPECT_FALSE(report.PassMarkLost || report.ProtectionInDoubt);
  }
}

TEST(ResultsVariants, APassMarkOutOfItsRangeIsNotTaken) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("pass.rez"));
  for (const ClassFile &f : {SampleClassFiles::Graded(), SampleClassFiles::Points()}) {
    for (const QByteArray &pass : {QByteArray(" 8699 "), QByteArray(" 101 ")}) {
      SCOPED_TRACE(f.testName.toStdString() + ", " + pass.toStdString());
      QList<QByteArray> lines = Lines(f);
      lines.last() = pass;
      ASSERT_TRUE(WriteBytes(path, Joined(lines)));
      ResultsFileContent read;
      ResultsReadReport report;
      ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read, &report), 0);
      EXPECT_TRUE(report.Damaged);
      EXPECT_TRUE(report.PassMarkLost);
      EXPECT_EQ(read.RezTestSdan, 0);
      EXPECT_EQ(read.RezNoOpenBezPW, f.password.isEmpty() ? 0 : 1) << "a file with a password stays protected";
      EXPECT_EQ(read.Rows, f.rows);
      EXPECT_EQ(read.Blocks.size(), static_cast<size_t>(f.blocks.size()));
    }
  }
}

}  // namespace results_variants_test
