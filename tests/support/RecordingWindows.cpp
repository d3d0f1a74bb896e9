// A presenter of the modal windows for tests: records every message and dialog and
// answers from scripts that the test sets up. Installed while it lives.
#include "RecordingWindows.h"

#include "app/ShellState.h"

RecordingWindows::RecordingWindows() { Port<ModalWindows>::Install(this); }
RecordingWindows::~RecordingWindows() { Port<ModalWindows>::Install(nullptr); }

int RecordingWindows::MessageBox(const QString &text, int kind) {
  messages.append({text, kind});
  if (!answers.isEmpty()) return answers.takeFirst();
  return ModalWindows::MessageBox(text, kind);
}

QString RecordingWindows::OpenSaveDialog(int save, const QString &name, const QString &filter) {
  dialogCalls.append({save, name, filter});
  return dialogPaths.isEmpty() ? QString() : dialogPaths.takeFirst();
}

void RecordingWindows::InputDialog() {
  ++inputDialogs;
  if (onInputDialog) onInputDialog();
}

void RecordingWindows::FileBrowser() {
  ++fileBrowsers;
  if (onFileBrowser) onFileBrowser();
}

void RecordingWindows::CloseFileBrowser() { ++fileBrowserCloses; }

void RecordingWindows::FIOList() {
  ++fioLists;
  if (onFIOList) onFIOList();
}

void RecordingWindows::ParamDialog() {
  paramDialogModes.append(Shell().FormMode);
  if (onParamDialog) onParamDialog();
}
