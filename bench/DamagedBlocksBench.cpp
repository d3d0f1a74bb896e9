// Reading a class file of 1,000 pupils waiting with typed answers, every second block
// damaged by a line missing inside its answers, beside reading the same file intact.
#include "BenchSupport.h"
#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "common/ResultsFile.h"

namespace {
constexpr int kBlocks = 1000;

ClassFiles::ClassFile ThousandWaiting() {
  ClassFiles::ClassFile f = SampleClassFiles::Graded();
  const ClassFiles::AnswerBlock sample = f.blocks[1];
  f.rows.clear();
  f.blocks.clear();
  for (int i = 0; i < kBlocks; ++i) {
    ClassFiles::AnswerBlock b = sample;
    b.surname = QStringLiteral("Ученик %1").arg(i, 4, 10, QChar(u'0'));
    f.rows << SampleClassFiles::Row(b.surname, QStringLiteral(" 3"), QStringLiteral("62,5"), true);
    f.blocks << b;
  }
  return f;
}

// The file written for the benchmark, every second block damaged or none.
QString FileOf(bool damaged) {
  const ClassFiles::ClassFile f = ThousandWaiting();
  QList<QByteArray> lines = ClassFiles::Lines(f);
  if (damaged)
    for (int b = kBlocks - 1; b >= 0; b -= 2) lines.removeAt(ClassFiles::AnswerLine(f, b, 1, 1));
  QString path = BenchSupport::FileIn(damaged ? QStringLiteral("damaged.rez") : QStringLiteral("intact.rez"));
  WriteBytes(path, ClassFiles::Joined(lines));
  return path;
}

void Read(benchmark::State &state, bool damaged) {
  const QString path = FileOf(damaged);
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

void BM_ReadDamagedBlocks(benchmark::State &state) { Read(state, true); }
void BM_ReadIntactBlocks(benchmark::State &state) { Read(state, false); }
BENCHMARK(BM_ReadDamagedBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntactBlocks)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv) { return BenchSupport::CoreMain(argc, argv); }
