// Entry point of the main program: the application, the modal windows of the shell and
// the main window with its steps, whose loading starts the program.
#include <QApplication>

#include "engine/frmTest.h"
#include "platform/HeapTuning.h"
#include "platform/WebEngineStart.h"
#include "results/frmClient.h"
#include "shell/MainWindowSteps.h"
#include "shell/ProgramPorts.h"
#include "shell/RemoteInput.h"
#include "shell/ShellWindows.h"
#include "shell/frmForma.h"

int main(int argc, char *argv[]) {
  HeapTuning::KeepLargeBlocks();
  WebEngineStart::Prepare();
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  if (!WebEngineStart::Ready()) return 1;
  ProgramPorts::Install();
  ShellWindows windows;
  Port<ModalWindows>::Install(&windows);
  frmForma form;
  MainWindowSteps steps(form);
  frmTest::Install();
  frmClient::Install();
  RemoteInput::StartFromEnvironment();
  if (!form.Load()) return 0;
  return app.exec();
}
