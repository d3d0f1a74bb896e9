// Opening and saving generated tests of 100 to 100,000 questions, beside the floor that
// only reads the same file's bytes and decodes the whole buffer once, and the older
// baseline that decodes it line by line with a copy per line. The floor and opening count
// the page faults of an iteration, which set the time of the largest files.
#include <sys/resource.h>

#include "BenchSupport.h"
#include "app/ModelState.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"

namespace {
// A training test of `count` questions of four answers, with helps and points.
OpenTest Generated(int count) {
  OpenTest t;
  t.NamePredmet = QStringLiteral("География");
  t.NameTest = QStringLiteral("Страны и столицы");
  t.KolVoprosov = count;
  t.KolOcenok = 3;
  t.ProcentOcenok = {0, 50, 70, 90};
  t.TipOcenok = 2;
  t.Voprosy.resize(static_cast<size_t>(count) + 1);
  for (int q = 1; q <= count; ++q) {
    clsTest &v = t.Voprosy[static_cast<size_t>(q)];
    v.Vopros = QStringLiteral("Какой город является столицей страны номер %1 в списке <b>стран</b>?").arg(q);
    v.CountOtvetov = 3;
    for (int i = 0; i < 4; ++i) v.AddOtvety(i, QStringLiteral("Город %1 вариант %2").arg(q).arg(i));
    v.PerestanovkaOtvetov = q % 3 == 0 ? 1 : 0;
    v.AddNomeraOtvetov(q % 4, 1);
    v.Bally = 1 + q % 5;
    if (q % 4 == 0) v.Help = QStringLiteral("Подсказка к вопросу %1").arg(q);
  }
  return t;
}

QString PathOf(int count) { return BenchSupport::FileIn(QStringLiteral("generated_%1.brv").arg(count)); }

void Prepare(int count) {
  if (QFile::exists(PathOf(count))) return;
  TheTest() = Generated(count);
  SaveTestM::SaveTest(PathOf(count));
}

void PerQuestion(benchmark::State &state) { BenchSupport::PerItem(state, "per_question"); }

// Minor page faults of the process so far.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The page faults per iteration since `before`, as counter "faults".
void FaultsSince(benchmark::State &state, long before) {
  state.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - before), benchmark::Counter::kAvgIterations);
}

void BM_Floor_ReadAndDecodeOnce(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  Prepare(count);
  qsizetype bytes = 0;
  const long faults = PageFaults();
  for (auto _ : state) {
    QByteArray content;
    TextFile::Read(PathOf(count), &content);
    bytes = content.size();
    benchmark::DoNotOptimize(Cp1251::Decode(content).size());
  }
  FaultsSince(state, faults);
  PerQuestion(state);
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_Baseline_ReadAndDecodeLines(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  Prepare(count);
  for (auto _ : state) {
    QByteArray content;
    TextFile::Read(PathOf(count), &content);
    qsizetype total = 0;
    for (const QByteArray &line : TextFile::Lines(content)) total += Cp1251::Decode(line).size();
    benchmark::DoNotOptimize(total);
  }
  PerQuestion(state);
}

void BM_OpenTest(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  Prepare(count);
  const long faults = PageFaults();
  for (auto _ : state) {
    int code = OpenTestM::OpenTest(PathOf(count));
    benchmark::DoNotOptimize(code);
  }
  FaultsSince(state, faults);
  PerQuestion(state);
}

void BM_SaveTest(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  TheTest() = Generated(count);
  const QString path = BenchSupport::FileIn(QStringLiteral("saved_%1.brv").arg(count));
  TheTest().NameFileTest = path;
  for (auto _ : state) {
    int code = SaveTestM::SaveTest(path);
    benchmark::DoNotOptimize(code);
  }
  PerQuestion(state);
}

void BM_ComposeTestFile(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  TheTest() = Generated(count);
  for (auto _ : state) benchmark::DoNotOptimize(SaveTestM::TestFileContent(TheTest()));
  PerQuestion(state);
}
}  // namespace

BENCHMARK(BM_Floor_ReadAndDecodeOnce)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTest)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadAndDecodeLines)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeTestFile)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTest)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return BenchSupport::CoreMain(argc, argv); }
