// Opening a test whose two title lines (subject and test name) are 2 MB long beside one
// whose title is 20 characters, in the real main window offscreen: from the test file to
// its start page loaded in the main view and the window painted, each alone and both in
// turn. Then the start of a run of each: the start link to the first question in the
// testing window.
#include <QElapsedTimer>
#include <QFile>

#include "ClassTests.h"
#include "WindowBench.h"
#include "app/EngineState.h"
#include "app/PageSkeleton.h"
#include "app/ShellState.h"
#include "controls/usrWeb.h"
#include "engine/TestingWindow.h"
#include "engine/VyborOtvetaM.h"
#include "engine/frmTest.h"
#include "model/OpenTestM.h"
#include "platform/AppTimer.h"
#include "shell/MainWindowSteps.h"
#include "shell/NewJazykM.h"
#include "shell/frmForma.h"

namespace {
// Runs `step` and waits for the next finished load of `view` and the painting it causes.
template <class Step>
bool StepAndWaitLoaded(WebView *view, Step step) {
  const bool ok = BenchSupport::StepAndWaitLoaded(view, step);
  QCoreApplication::processEvents();
  return ok;
}

constexpr int kShort = 20;
constexpr int kLong = 2 * 1024 * 1024;

frmForma *g_form = nullptr;

// A title of `length` characters: the words of a real title, repeated.
QString Title(int length) {
  const QString words = QStringLiteral("Страны и столицы Европы ");
  QString title;
  title.reserve(length);
  while (title.size() < length) title += words;
  title.truncate(length);
  return title;
}

QString PathOf(int length) { return BenchSupport::FileIn(QStringLiteral("title_%1.brv").arg(length)); }

bool Prepare(int length) {
  if (QFile::exists(PathOf(length))) return true;
  OpenTest t = ClassTests::Mixed();
  t.NamePredmet = Title(length);
  t.NameTest = Title(length);
  t.Minuty = 0;
  return ClassTests::Save(t, PathOf(length)) == 0;
}

void BM_OpenTest(benchmark::State &state) {
  const int length = static_cast<int>(state.range(0));
  if (!Prepare(length)) {
    state.SkipWithError("the test was not written");
    return;
  }
  for (auto _ : state) {
    if (!StepAndWaitLoaded(g_form->Web()->Browser(), [&] { return OpenTestM::OpenTest(PathOf(length)) == 0; }) ||
        Engine().TekStranica != PageId::Parameters) {
      state.SkipWithError("the start page was not shown");
      return;
    }
  }
  state.counters["title_chars"] = length;
}

// The two openings in turn, so that both meet the same load of the machine: the time of
// each and their ratio as counters (ms of wall time per opening).
void BM_OpenTestInTurn(benchmark::State &state) {
  if (!Prepare(kShort) || !Prepare(kLong)) {
    state.SkipWithError("the tests were not written");
    return;
  }
  double shortMs = 0, longMs = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    for (const int length : {kShort, kLong}) {
      t.start();
      if (!StepAndWaitLoaded(g_form->Web()->Browser(), [&] { return OpenTestM::OpenTest(PathOf(length)) == 0; }) ||
          Engine().TekStranica != PageId::Parameters) {
        state.SkipWithError("the start page was not shown");
        return;
      }
      (length == kShort ? shortMs : longMs) += t.nsecsElapsed() / 1e6;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["short_ms"] = shortMs / n;
  state.counters["long_ms"] = longMs / n;
  state.counters["ratio"] = longMs / shortMs;
}

void BM_StartRun(benchmark::State &state) {
  const int length = static_cast<int>(state.range(0));
  if (!Prepare(length) || OpenTestM::OpenTest(PathOf(length)) != 0) {
    state.SkipWithError("the test did not open");
    return;
  }
  for (auto _ : state) {
    // The start link as the main view hands it on; the testing window opens, its start
    // timer (fired at once) shows the first question.
    VyborOtvetaM::DispatchLink(QStringLiteral("http://www.pusk0/"));
    frmTest *w = frmTest::Current();
    if (!w || !StepAndWaitLoaded(w->Web()->Browser(), [] { return AppTimer::FireByName(QStringLiteral("frmTest.tmrStart")); })) {
      state.SkipWithError("the run did not start");
      return;
    }
    state.PauseTiming();
    if (TestingWindow *m = TestingWindow::Current()) m->Unload();
    QCoreApplication::processEvents();
    OpenTestM::OpenTest(PathOf(length));
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["title_chars"] = length;
}

BENCHMARK(BM_OpenTest)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenTestInTurn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartRun)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] {
    NewJazykM::NewJazyk(0);
    Shell().AppPath = BenchSupport::Folder().path() + QLatin1Char('/');
    Shell().StylePath = Shell().AppPath + QStringLiteral("Help/Style/");
    frmTest::Install();
    frmForma form;
    MainWindowSteps steps(form);
    g_form = &form;
    form.show();
    QCoreApplication::processEvents();
    // The web engine's first page, before anything is timed.
    if (!Prepare(kShort) || !StepAndWaitLoaded(form.Web()->Browser(), [] { return OpenTestM::OpenTest(PathOf(kShort)) == 0; }))
      return 1;
    return BenchSupport::RunBenchmarks(argc, argv);
  });
}
