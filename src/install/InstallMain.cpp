// Entry point of the installer: its window, centred on the screen, in the program folder
// it was started from.
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "install/InstallDriver.h"
#include "install/InstallState.h"
#include "install/frmForma.h"
#include "platform/PathLookup.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  install::SetAppPath(PathLookup::ExecutableFolder());
  install::SetArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
  install::frmForma window;
  // The window is hidden before it closes, so its closing alone would not end the program.
  QObject::connect(&window, &install::frmForma::Done, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  if (QScreen *screen = QGuiApplication::primaryScreen()) window.move(screen->geometry().center() - window.rect().center());
  window.show();
  install::InstallDriver::StartFromEnvironment();
  return app.exec();
}
