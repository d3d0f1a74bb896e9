// Reading a class file of 1,000 pupils waiting with typed answers, every second block
// damaged by a line missing inside its answers, beside reading the same file intact, under
// either grading, and ten times as many; a file of 100,000 lines " 1 " after its rows; and
// the fullest class file, 32,767 rows, with a stray line after its rows or among them,
// beside the same file intact.
#include "BenchSupport.h"
#include "ClassFiles.h"
#include "ResultsLayouts.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

namespace {
constexpr int kBlocks = 1000;

ClassFiles::ClassFile Waiting(bool points, int count) {
  ClassFiles::ClassFile f = points ? SampleClassFiles::Points() : SampleClassFiles::Graded();
  const ClassFiles::AnswerBlock sample = f.blocks[1];
  f.password = QStringLiteral("учитель7");
  f.protection = 1;
  f.passMark = 55;
  f.rows.clear();
  f.blocks.clear();
  for (int i = 0; i < count; ++i) {
    ClassFiles::AnswerBlock b = sample;
    b.surname = QStringLiteral("Ученик %1").arg(i, 4, 10, QChar(u'0'));
    f.rows << SampleClassFiles::Row(b.surname, QStringLiteral(" 3"), QStringLiteral("62,5"), true);
    f.blocks << b;
  }
  return f;
}

// The file written for the benchmark, every second block damaged or none.
QString FileOf(bool damaged, bool points, int count = kBlocks) {
  const ClassFiles::ClassFile f = Waiting(points, count);
  QList<QByteArray> lines = ClassFiles::Lines(f);
  if (damaged)
    for (int b = count - 1; b >= 0; b -= 2) lines.removeAt(ClassFiles::AnswerLine(f, b, 1, 1));
  const QString name = QString(damaged ? QStringLiteral("damaged") : QStringLiteral("intact")) +
                       (points ? QStringLiteral("-points-") : QStringLiteral("-graded-")) + QString::number(count) +
                       QStringLiteral(".rez");
  QString path = BenchSupport::FileIn(name);
  WriteBytes(path, ClassFiles::Joined(lines));
  return path;
}

// A file whose 40 rows are followed by `count` lines " 1 ", each of which may begin the
// settings, a block count or the last two numbers.
QString OnesFile(int count) {
  ClassFiles::ClassFile f = SampleClassFiles::Graded(40);
  QList<QByteArray> lines = ClassFiles::Lines(f).mid(0, ClassFiles::SettingsLine(f));
  for (int i = 0; i < count; ++i) lines << " 1 ";
  QString path = BenchSupport::FileIn(QStringLiteral("ones.rez"));
  WriteBytes(path, ClassFiles::Joined(lines));
  return path;
}

// Where the stray line of the fullest file stands.
enum class Stray { None, AfterTheRows, AmongTheRows };

QString FullFileOf(Stray stray) {
  ClassFiles::ClassFile f = SampleClassFiles::Graded();
  f.rows = ManyResultRows(ResultsFile::kMaxRows);
  QList<QByteArray> lines = ClassFiles::Lines(f);
  const QByteArray text = Cp1251::Encode(QStringLiteral("посторонняя строка"));
  if (stray == Stray::AfterTheRows) lines.insert(ClassFiles::SettingsLine(f), text);
  if (stray == Stray::AmongTheRows) lines.insert(ClassFiles::RowLine(ResultsFile::kMaxRows / 2), text);
  QString path = BenchSupport::FileIn(QStringLiteral("full-%1.rez").arg(static_cast<int>(stray)));
  WriteBytes(path, ClassFiles::Joined(lines));
  return path;
}

void ReadFile(benchmark::State &state, const QString &path, bool damaged) {
  ResultsFileContent content;
  ResultsReadReport report;
  for (auto _ : state) {
    content = ResultsFileContent();
    if (ResultsFile::Read(path, ResultsFile::kModeOpen, content, &report) != 0) state.SkipWithError("not read");
    benchmark::DoNotOptimize(content);
  }
  state.counters["blocks_kept"] = static_cast<double>(content.Blocks.size());
  state.counters["rows"] = static_cast<double>(content.Rows.size());
  if (report.Damaged != damaged) state.SkipWithError("read as damaged when intact, or the reverse");
}

void Read(benchmark::State &state, bool damaged, bool points = false) { ReadFile(state, FileOf(damaged, points), damaged); }

void BM_ReadDamagedBlocks(benchmark::State &state) { Read(state, true); }
void BM_ReadIntactBlocks(benchmark::State &state) { Read(state, false); }
void BM_ReadDamagedBlocksByPoints(benchmark::State &state) { Read(state, true, true); }
void BM_ReadIntactBlocksByPoints(benchmark::State &state) { Read(state, false, true); }
void BM_ReadTenTimesAsManyDamagedBlocks(benchmark::State &state) { ReadFile(state, FileOf(true, true, 10 * kBlocks), true); }
void BM_ReadAHundredThousandOnes(benchmark::State &state) { ReadFile(state, OnesFile(100000), true); }
void BM_ReadFullFileStrayAfterRows(benchmark::State &state) { ReadFile(state, FullFileOf(Stray::AfterTheRows), true); }
void BM_ReadFullFileStrayAmongRows(benchmark::State &state) { ReadFile(state, FullFileOf(Stray::AmongTheRows), true); }
void BM_ReadFullFileIntact(benchmark::State &state) { ReadFile(state, FullFileOf(Stray::None), false); }
BENCHMARK(BM_ReadDamagedBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntactBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDamagedBlocksByPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntactBlocksByPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTenTimesAsManyDamagedBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAHundredThousandOnes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullFileStrayAfterRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullFileStrayAmongRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullFileIntact)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv) { return BenchSupport::CoreMain(argc, argv); }
