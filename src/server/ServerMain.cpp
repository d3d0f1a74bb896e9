// Entry point of the results server: the start-up, then the event loop until the main
// window closes.
#include <QApplication>

#include "server/MainM.h"

int main(int argc, char *argv[]) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  if (int refused = server::MainM::Main()) return refused;
  return app.exec();
}
