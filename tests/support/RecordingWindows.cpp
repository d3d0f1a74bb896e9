// A presenter of the modal windows for tests: records every message and dialog and
// answers from scripts that the test sets up. Installed while it lives.
#include "RecordingWindows.h"

#include "app/ShellState.h"

// Requests for modal windows are noted first and then answered by the test's script if there is
// one. Without a script, dialogs go to shown_ when real_ is set and otherwise do nothing, while
// message boxes never reach shown_.
RecordingWindows::RecordingWindows(Dialogs dialogs) : real_(dialogs == Dialogs::Real), port_(this) {}
RecordingWindows::~RecordingWindows() = default;

int RecordingWindows::MessageBox(const QString &text, int kind) {
  messages.append({text, kind});
  if (!answers.isEmpty()) return answers.takeFirst();
  // Zero means that no standing answer is set, so a reply of 0 can be scripted only through
  // `answers`.
  if (answer != 0) return answer;
  return Port<ModalWindows>::StandIn().MessageBox(text, kind);
}

QString RecordingWindows::OpenSaveDialog(int save, const QString &name, const QString &filter) {
  dialogCalls.append({save, name, filter});
  if (!dialogPaths.isEmpty()) return dialogPaths.takeFirst();
  return real_ ? shown_.OpenSaveDialog(save, name, filter) : QString();
}

void RecordingWindows::InputDialog() {
  ++inputDialogs;
  if (onInputDialog) onInputDialog();
  else if (real_) shown_.InputDialog();
}

void RecordingWindows::FileBrowser() {
  ++fileBrowsers;
  if (onFileBrowser) onFileBrowser();
  else if (real_) shown_.FileBrowser();
}

void RecordingWindows::CloseFileBrowser() {
  ++fileBrowserCloses;
  if (real_) shown_.CloseFileBrowser();
}

void RecordingWindows::FIOList() {
  ++fioLists;
  if (onFIOList) onFIOList();
  else if (real_) shown_.FIOList();
}

void RecordingWindows::ParamDialog() {
  // Noted before the script runs, since onParamDialog may itself change FormMode.
  paramDialogModes.append(Shell().FormMode);
  if (onParamDialog) onParamDialog();
  else if (real_) shown_.ParamDialog();
}
