// The results viewer, each figure beside its yardstick measured in the same iteration:
// - opening a results file of 1,000, 10,000 and 30,000 rows, from the chosen file to the
//   table loaded in the viewer's web view, against a bare web view that reads the file's
//   bytes and loads the same page;
// - a teacher's last mark on a check page, from its click to the table loaded again, against
//   the bare web view going through the same pages and loading that table.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineView>

#include "ResultsBenchFile.h"
#include "WindowBench.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/clsProvTextOtveta.h"
#include "controls/usrWeb.h"
#include "engine/VyborOtvetaM.h"
#include "platform/WebView.h"
#include "results/OpenRezultatM.h"
#include "results/frmRezultat.h"

namespace {

QString PathOf(const char *kind, int rows) {
  return BenchSupport::FileIn(QStringLiteral("%1_%2.rez").arg(QLatin1String(kind)).arg(rows));
}

double MsSince(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

bool WaitLoaded(
    WebView *view, const std::function<bool()> &step = [] { return true; }) {
  return BenchSupport::StepAndWaitLoaded(view, step);
}

// Loads `page` into a bare web view (from a file when it does not fit inline, as the
// viewer does); false when it did not load.
bool LoadInBare(QWebEngineView &view, const QString &page) {
  QTemporaryFile big(QDir::tempPath() + QStringLiteral("/bare-page-XXXXXX.html"));
  QEventLoop loop;
  bool ok = false;
  auto c = QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool done) {
    ok = done;
    loop.quit();
  });
  if (WebView::FitsInline(page)) {
    view.setHtml(page, QUrl::fromLocalFile(QStringLiteral("/")));
  } else {
    big.open();
    big.write("\xEF\xBB\xBF");
    big.write(page.toUtf8());
    big.flush();
    view.load(QUrl::fromLocalFile(big.fileName()));
  }
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(c);
  return ok;
}

void Idle(int ms) {
  if (ms <= 0) return;
  QEventLoop idle;
  QTimer::singleShot(ms, &idle, &QEventLoop::quit);
  idle.exec();
}

// The yardstick: a bare web view of its own at the size of the viewer's goes through the
// pages the viewer showed before the timed one, in the same rhythm (`pauseMs` before the
// last), then the file's bytes are read and the last page loaded: milliseconds of that last
// step, or -1 when a page did not load.
double BareLoadMs(QWebEngineView &view, const QString &path, const QStringList &pages, const QSize &size, int pauseMs = 0) {
  view.resize(size);
  for (qsizetype i = 0; i + 1 < pages.size(); ++i)
    if (!LoadInBare(view, pages[i])) return -1;
  Idle(pauseMs);
  QElapsedTimer t;
  t.start();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  benchmark::DoNotOptimize(f.readAll());
  const bool loaded = LoadInBare(view, pages.last());
  const double ms = MsSince(t);
  // Empty again, as the closed viewer leaves its page: neither holds a table while the
  // other is timed.
  LoadInBare(view, QStringLiteral("<html><body></body></html>"));
  return loaded ? ms : -1;
}

// Each iteration's time is the viewer's; the yardstick's mean and the ratio of the sums
// are counters.
struct Pair {
  double viewer = 0, bare = 0;
  int n = 0;
  void Add(benchmark::State &state, double v, double b) {
    state.SetIterationTime(v / 1000.0);
    viewer += v;
    bare += b;
    ++n;
  }
  void Report(benchmark::State &state) const {
    if (!n) return;
    state.counters["bare_ms"] = bare / n;
    state.counters["ratio"] = viewer / bare;
  }
};

frmRezultat *OpenViewer(const QString &path) {
  if (OpenRezultatM::OpenRezultat(path, 0) != 0) return nullptr;
  Results().NameFileRez = path;
  Shell().FormMode = -1;
  frmRezultat::Open(QString());
  frmRezultat *w = frmRezultat::Current();
  return w && WaitLoaded(w->Web()->Browser()) ? w : nullptr;
}

void CloseViewer(frmRezultat *w) {
  Results().ViewerUnsaved = false;  // the marks are dropped without the closing question
  w->RequestClose();
  QCoreApplication::processEvents();
}

QString ShownPage(frmRezultat *w) { return w->Web()->Browser()->Prepared(w->Web()->LastHtml()); }

// Closes the viewer, then has the bare view go through `before` and the page the viewer
// showed last: the iteration's pair of times. False (the benchmark skipped) when a bare page
// did not load.
bool CloseBesideBare(benchmark::State &state, frmRezultat *w, QWebEngineView &bare, const QString &path, double viewer,
                     Pair &pair, QStringList before = {}, int pauseMs = 0) {
  before << ShownPage(w);
  const QSize size = w->Web()->Browser()->size();
  CloseViewer(w);
  const double yardstick = BareLoadMs(bare, path, before, size, pauseMs);
  if (yardstick < 0) {
    state.SkipWithError("the bare page did not load");
    return false;
  }
  pair.Add(state, viewer, yardstick);
  return true;
}

void BM_OpenResultsTable(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0));
  const QString path = PathOf("class", rows);
  if (!QFile::exists(path)) ResultsFile::Write(path, ResultsBench::ClassOf(rows, true));
  QWebEngineView bare;
  bare.show();
  Pair pair;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    frmRezultat *w = OpenViewer(path);
    if (!w) {
      state.SkipWithError("the table did not load");
      return;
    }
    const double viewer = MsSince(t);
    if (!CloseBesideBare(state, w, bare, path, viewer, pair)) return;
  }
  ResultsBench::PerRow(state);
  pair.Report(state);
}

// A class whose first pupil's typed answer waits for its check, opened unlocked.
ResultsFileContent MarkingClass(int rows) {
  ResultsFileContent c = ResultsBench::ClassOf(rows, false);
  c.RezNoOpenBezPW = 1;
  const QString surname = QStringLiteral("Иванов0 Пётр");
  c.Rows[0] = surname + ResultRows::Cell() + QStringLiteral(" 3 <a class='lnk' href='http://www.prov") +
              ResultRows::LinkCodes(surname) + QStringLiteral("'>Проверить ответ(ы)</a>") + ResultRows::Cell() +
              QStringLiteral("50") + ResultRows::Cell() + QStringLiteral("14.12.2026 / 10:11:12");
  clsProvTextOtveta b;
  b.xFIOUchenika = surname;
  b.KolVoprosov = 1;
  b.xKSelWpr = 10;
  b.ProcentUspeha = 50;
  b.KolVernyhOtvetov = 5;
  b.xKolOcenok = 4;
  b.Start();
  const int thresholds[] = {0, 30, 50, 70, 90};
  for (int g = 0; g <= 4; ++g) b.AddProcentOcenok(g, thresholds[g]);
  b.AddVopros(1, QStringLiteral("Столица Франции?"));
  b.AddTextovyjOtvet(1, QStringLiteral("Париж"));
  b.AddOtvetUchenika(1, QStringLiteral("Париж"));
  c.Blocks.push_back(b);
  return c;
}

void Click(const QString &codeAndParameter) {
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.") + codeAndParameter + u'/');
}

// The click on the last mark comes `range(1)` ms after the check page loaded: at once, or
// after the time a teacher takes to read the answer. The bare view goes through the same
// three pages (table, check page, marked table) in the same rhythm.
void BM_MarkClick(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0));
  const int readMs = static_cast<int>(state.range(1));
  const QString path = PathOf("marking", rows);
  if (!QFile::exists(path)) ResultsFile::Write(path, MarkingClass(rows));
  const QString check = QStringLiteral("prov") + ResultRows::LinkCodes(QStringLiteral("Иванов0 Пётр"));
  QWebEngineView bare;
  bare.show();
  Pair pair;
  for (auto _ : state) {
    frmRezultat *w = OpenViewer(path);
    if (!w) {
      state.SkipWithError("the table did not load");
      return;
    }
    const QString table = ShownPage(w);
    if (!WaitLoaded(w->Web()->Browser(),
                    [&] {
                      Click(check);
                      return true;
                    }) ||
        Results().ViewerPageShown != ViewerPage::CheckPage) {
      state.SkipWithError("no check page");
      return;
    }
    const QString checkPage = ShownPage(w);
    Idle(readMs);
    QElapsedTimer t;
    t.start();
    if (!WaitLoaded(w->Web()->Browser(),
                    [] {
                      Click(QStringLiteral("rez1"));
                      return true;
                    }) ||
        Results().ViewerPageShown != ViewerPage::Table) {
      state.SkipWithError("the table did not come back");
      return;
    }
    const double viewer = MsSince(t);
    if (!CloseBesideBare(state, w, bare, path, viewer, pair, {table, checkPage}, readMs)) return;
  }
  pair.Report(state);
}

BENCHMARK(BM_OpenResultsTable)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_MarkClick)
    ->ArgNames({"rows", "read_ms"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1500})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
