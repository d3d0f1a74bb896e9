// Entry point of the main program: the application, the modal windows of the shell and
// the main window with its steps, whose loading starts the program.
#include <QApplication>
#include <QSessionManager>

#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "controls/SurfaceWidget.h"
#include "controls/frmMsgBox.h"
#include "controls/usrKnopka.h"
#include "engine/frmTest.h"
#include "platform/HeapTuning.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/WebEngineStart.h"
#include "results/frmClient.h"
#include "shell/MainWindowSteps.h"
#include "shell/ProgramPorts.h"
#include "shell/RemoteInput.h"
#include "shell/ShellWindows.h"
#include "shell/frmForma.h"
#include "shell/frmNewKnopki.h"

namespace {
// The session ends while the start-up shows a message that its button alone closes (a
// refusal, the word that the program is not installed here, the skin folder that cannot
// be written): the button is pressed. True when there was one.
bool PressStartupMessage(const frmForma *loaded) {
  // The start-up runs until the main window has loaded and its second phase has hidden
  // the start-up note.
  if (loaded && !loaded->Info()->isVisible()) return false;
  QWidget *modal = QApplication::activeModalWidget();
  if (auto *box = qobject_cast<frmMsgBox *>(modal); box && box->ButtonCount() == 1) {
    Q_EMIT box->Knopka(0)->Click();
    return true;
  }
  if (auto *skins = qobject_cast<frmNewKnopki *>(modal); skins && skins->CloseButton()->isVisible()) {
    Q_EMIT skins->CloseButton()->Click();
    return true;
  }
  return false;
}
}  // namespace

int main(int argc, char *argv[]) {
  HeapTuning::KeepLargeBlocks();
  // The session may end while the program starts: see OnEachEnd below.
  SessionEnd::Catch();
  WebEngineStart::Prepare();
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ProgramPorts::Install();
  ShellWindows windows;
  Port<ModalWindows>::Install(&windows);
  RemoteInput::StartFromEnvironment();
  // The session's end: a message of the start-up closes as its button would, and so the
  // start-up ends (a refusal ends the program; StartProga stops after its word on the
  // installed folder). Then, or with no such message, the program closes through the
  // main window's own path, once that window has loaded.
  frmForma *loaded = nullptr;
  bool waiting = false;
  SessionEnd::OnEachEnd([&loaded, &waiting] {
    const bool pressed = PressStartupMessage(loaded);
    if (!loaded) waiting = true;
    else if (pressed)
      QMetaObject::invokeMethod(
          loaded, [loaded] { loaded->SessionEnds(); }, Qt::QueuedConnection);
    else loaded->SessionEnds();
  });
  // The engine's failures in the program's message box as well, which speaks the stored
  // language before the start-up reads it.
  Shell().NmJazik = std::max(0, SettingsStore::StoredLanguage());
  WebEngineStart::SetShow([](const QString &message) { MsgBox::Show(message, 1); });
  if (!WebEngineStart::Ready()) return 1;
  frmForma form;
  MainWindowSteps steps(form);
  frmTest::Install();
  frmClient::Install();
  if (!form.Load()) return 0;
  loaded = &form;
  if (waiting)
    QMetaObject::invokeMethod(
        &form, [&form] { form.SessionEnds(); }, Qt::QueuedConnection);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager &manager) {
    // Without leave to ask, nothing can be asked; the session's end comes as a signal.
    if (manager.allowsInteraction() && !form.SessionEnds()) manager.cancel();
  });
  const int status = app.exec();
  return WebEngineStart::Failed() ? 1 : status;
}
