// Entry point of the results server: the start-up, then the event loop until the main
// window closes; the windows go while the application still exists.
#include <QApplication>

#include "platform/SessionEnd.h"
#include "server/MainM.h"
#include "server/frmForma.h"

int main(int argc, char *argv[]) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  SessionEnd::Catch();
  if (int refused = server::MainM::Main()) return refused;
  // Only now can the window's close end the event loop.
  SessionEnd::OnEnd([] {
    if (server::frmForma *window = server::frmForma::Instance()) window->close();
  });
  const int code = app.exec();
  server::MainM::Unload();
  return code;
}
