// Opening a results file of 1,000, 10,000 and 30,000 rows in the results viewer, from the
// chosen file to the table loaded in the viewer's web view, beside a bare web view that
// reads the file's bytes and loads the same page.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineView>
#include <map>

#include "WindowBench.h"
#include "ResultsBenchFile.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/usrWeb.h"
#include "platform/Cp1251.h"
#include "platform/WebView.h"
#include "results/OpenRezultatM.h"
#include "results/frmRezultat.h"

namespace {
std::map<int, QString> g_pages;  // the viewer's page of each size, as the engine got it
QSize g_viewSize(784, 538);      // the size of the viewer's web view

QString PathOf(int rows) { return BenchSupport::FileIn(QStringLiteral("class_%1.rez").arg(rows)); }

void Prepare(int rows) {
  if (!QFile::exists(PathOf(rows))) ResultsFile::Write(PathOf(rows), ResultsBench::ClassOf(rows, true));
}

bool WaitLoaded(WebView *view) { return BenchSupport::StepAndWaitLoaded(view, [] { return true; }); }

void BM_OpenResultsTable(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0));
  Prepare(rows);
  for (auto _ : state) {
    if (OpenRezultatM::OpenRezultat(PathOf(rows), 0) != 0) {
      state.SkipWithError("the results file did not open");
      return;
    }
    Results().NameFileRez = PathOf(rows);
    Shell().FormMode = -1;
    frmRezultat::Open(QString());
    frmRezultat *w = frmRezultat::Current();
    if (!w || !WaitLoaded(w->Web()->Browser())) {
      state.SkipWithError("the table did not load");
      return;
    }
    state.PauseTiming();
    g_pages[rows] = w->Web()->Browser()->Prepared(w->Web()->LastHtml());
    g_viewSize = w->Web()->Browser()->size();
    w->RequestClose();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  ResultsBench::PerRow(state);
}

// The yardstick: the file's bytes read, and the same page loaded by a web view of its own
// at the size of the viewer's (through a file beyond the size the viewer writes inline, as
// the viewer does).
void BM_Baseline_ReadAndLoadPage(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0));
  Prepare(rows);
  if (!g_pages.count(rows)) {
    state.SkipWithError("run BM_OpenResultsTable first");
    return;
  }
  const QString page = g_pages[rows];
  QWebEngineView view;
  view.resize(g_viewSize);
  view.show();
  for (auto _ : state) {
    QFile f(PathOf(rows));
    if (!f.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot read");
      return;
    }
    benchmark::DoNotOptimize(f.readAll());
    QTemporaryFile big(QDir::tempPath() + QStringLiteral("/bare-page-XXXXXX.html"));
    QEventLoop loop;
    bool ok = false;
    auto c = QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool done) {
      ok = done;
      loop.quit();
    });
    if (page.size() < 1800 * 1024) {
      view.setHtml(page, QUrl::fromLocalFile(QStringLiteral("/")));
    } else {
      big.open();
      big.write(Cp1251::Encode(page));
      big.flush();
      view.load(QUrl::fromLocalFile(big.fileName()));
    }
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    if (!ok) {
      state.SkipWithError("the page did not load");
      return;
    }
  }
  ResultsBench::PerRow(state);
}

BENCHMARK(BM_OpenResultsTable)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_ReadAndLoadPage)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
