// What the benchmarks of the program's windows share: their main() on the offscreen
// platform with the program's ports, and waiting for a web view's page.
#pragma once
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "BenchSupport.h"
#include "platform/WebView.h"
#include "shell/ProgramPorts.h"

namespace BenchSupport {

// main() of a benchmark of windows: a temporary offscreen home, the application and the
// program's ports, then `body` (which runs the benchmarks) while the application lives.
template <class Body>
int WindowMain(int argc, char **argv, Body body) {
  OffscreenHome home;
  if (!home.IsValid()) return 2;
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ProgramPorts::Install();
  return body();
}

// Runs `step` and waits for the next finished load of `view`; false when the step fails
// or no page loads within a minute.
template <class Step>
bool StepAndWaitLoaded(WebView *view, Step step) {
  bool ok = false;
  QEventLoop loop;
  auto c = QObject::connect(view, &WebView::PageLoaded, &loop, [&](bool done) {
    ok = done;
    loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  const bool stepped = step();
  if (stepped) loop.exec();
  QObject::disconnect(c);
  return stepped && ok;
}

}  // namespace BenchSupport
