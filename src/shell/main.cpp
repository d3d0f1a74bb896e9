// Entry point of the main program: the application, the modal windows of the shell and
// the main window with its steps, whose loading starts the program.
#include <QApplication>
#include <QSessionManager>

#include "app/MsgBox.h"
#include "app/ShellState.h"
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

int main(int argc, char *argv[]) {
  HeapTuning::KeepLargeBlocks();
  // The session may end while the program starts: the close waits for the main window.
  SessionEnd::Catch();
  WebEngineStart::Prepare();
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ProgramPorts::Install();
  ShellWindows windows;
  Port<ModalWindows>::Install(&windows);
  RemoteInput::StartFromEnvironment();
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
  SessionEnd::OnEachEnd([&form] { form.SessionEnds(); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager &manager) {
    // Without leave to ask, nothing can be asked; the session's end comes as a signal.
    if (manager.allowsInteraction() && !form.SessionEnds()) manager.cancel();
  });
  const int status = app.exec();
  return WebEngineStart::Failed() ? 1 : status;
}
