// The presenter of the modal windows in the running program: the skinned message box,
// the standard open and save dialog, the one-line input dialog and the file browser.
#include "shell/ShellWindows.h"

#include "editor/frmVvod.h"
#include "shell/apiOpenSaveM.h"
#include "shell/frmOpen.h"
#include "shell/frmMsgBox.h"

int ShellWindows::MessageBox(const QString &text, int kind) { return frmMsgBox::Ask(text, kind); }

QString ShellWindows::OpenSaveDialog(int save, const QString &name, const QString &filter) {
  return apiOpenSaveM::OpenSaveDialog(save, name, filter);
}

void ShellWindows::InputDialog() { frmVvod::ShowDialog(); }

void ShellWindows::FileBrowser() { frmOpen::ShowDialog(); }

void ShellWindows::CloseFileBrowser() {
  if (frmOpen *browser = frmOpen::Current()) browser->Unload();
}
