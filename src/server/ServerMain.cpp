// Entry point of the results server: the start-up, then the event loop until the main
// window closes or the session ends; the windows go while the application still exists.
#include <QApplication>

#include "platform/SessionEnd.h"
#include "platform/WebEngineStart.h"
#include "server/MainM.h"
#include "server/ServerState.h"
#include "server/frmForma.h"
#include "server/frmMsgBox.h"

int main(int argc, char *argv[]) {
  WebEngineStart::Prepare();
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  // The engine's failures in the server's message box as well, in the stored language.
  server::MainM::ReadLanguage();
  WebEngineStart::SetShow([](const QString &message) {
    server::Srv().MsgBoxText = message;
    server::Srv().MsgBoxType = 1;
    server::ShowMsgBox(nullptr);
  });
  if (!WebEngineStart::Ready()) return server::MainM::kRefused;
  app.setQuitOnLastWindowClosed(false);
  // The end of the session closes an open message box, the start-up's too, and then the
  // window through its close path; before the window exists the start-up ends on its own.
  SessionEnd::OnEnd([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<server::frmMsgBox *>(w); box && box->isVisible()) box->reject();
    QMetaObject::invokeMethod(
        qApp,
        [] {
          if (server::frmForma *window = server::frmForma::Instance()) window->close();
        },
        Qt::QueuedConnection);
  });
  if (int refused = server::MainM::Main()) return SessionEnd::Ended() ? 0 : refused;
  if (SessionEnd::Ended()) {
    if (server::frmForma *window = server::frmForma::Instance()) window->close();
    server::MainM::Unload();
    return 0;
  }
  const int code = app.exec();
  server::MainM::Unload();
  return code;
}
