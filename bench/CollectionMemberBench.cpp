// The collection page's member check over 100 members of 10,000 questions each, beside
// reading only the first six lines of the same files: the check must stay near the
// baseline, so it never reads a whole member.
#include <QFile>

#include "BenchSupport.h"
#include "app/ModelState.h"
#include "model/SaveTestM.h"
#include "params/ParamSbornik1.h"
#include "platform/AtomicFile.h"

namespace {
constexpr int kMembers = 100;
constexpr int kQuestions = 10000;
// Used by the writer and both benchmarks, so they agree on the names m0.brv to m99.brv.
QString MemberPath(int i) { return BenchSupport::FileIn(QStringLiteral("m%1.brv").arg(i)); }

void MakeMembers() {
  OpenTest t;
  t.NameTest = QStringLiteral("Member");
  t.KolVoprosov = kQuestions;
  t.KolOcenok = -1;
  // Questions are numbered from 1, so element 0 stays unused and the list needs one more place.
  t.Voprosy.resize(static_cast<size_t>(kQuestions) + 1);
  for (int q = 1; q <= kQuestions; ++q) {
    clsTest &v = t.Voprosy[static_cast<size_t>(q)];
    v.Vopros = QStringLiteral("Вопрос номер %1 о столицах стран и их реках").arg(q);
    // The index of the last answer, not their number: the loop below adds four, 0 to 3.
    v.CountOtvetov = 3;
    for (int a = 0; a <= 3; ++a) v.AddOtvety(a, QStringLiteral("Ответ %1").arg(a));
    v.AddNomeraOtvetov(0, 1);
  }
  // Made once and written to each file, so the members are identical and the setup does not build
  // the text 100 times.
  const QByteArray content = SaveTestM::TestFileContent(t);
  for (int i = 0; i < kMembers; ++i) AtomicFile::Write(MemberPath(i), content);
}

void BM_MemberCheck(benchmark::State &state) {
  for (auto _ : state) {
    int smallest = -1;
    for (int i = 0; i < kMembers; ++i) {
      int q = 0;
      ParamSbornik1::MemberQuestions(MemberPath(i), &q);
      // A negative value means no member seen yet, so the first count is taken as it is and later
      // ones only if smaller.
      smallest = smallest < 0 || q < smallest ? q : smallest;
    }
    benchmark::DoNotOptimize(smallest);
  }
}
BENCHMARK(BM_MemberCheck)->Unit(benchmark::kMillisecond);

void BM_FirstSixLines(benchmark::State &state) {
  for (auto _ : state) {
    qsizetype bytes = 0;
    for (int i = 0; i < kMembers; ++i) {
      QFile f(MemberPath(i));
      if (!f.open(QIODevice::ReadOnly)) continue;
      // Past the end of a shorter file readLine() returns nothing and adds 0.
      for (int line = 0; line < 6; ++line) bytes += f.readLine().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_FirstSixLines)->Unit(benchmark::kMillisecond);
}  // namespace

// MakeMembers runs before the benchmarks, so writing the files is not timed.
int main(int argc, char **argv) { return BenchSupport::CoreMain(argc, argv, MakeMembers); }
