// The presenter of the modal windows in the running program: the skinned message box
// and the standard open and save dialog.
#include "shell/ShellWindows.h"

#include "shell/apiOpenSaveM.h"
#include "shell/frmMsgBox.h"

int ShellWindows::MessageBox(const QString &text, int kind) { return frmMsgBox::Ask(text, kind); }

QString ShellWindows::OpenSaveDialog(int save, const QString &name, const QString &filter) {
  return apiOpenSaveM::OpenSaveDialog(save, name, filter);
}
