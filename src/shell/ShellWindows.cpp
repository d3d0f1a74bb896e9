// The presenter of the modal windows in the running program: message box, open and save
// dialog, input dialog, file browser, parameters dialog and the pupils' pick list.
#include "shell/ShellWindows.h"

#include "controls/frmMsgBox.h"
#include "editor/frmVvod.h"
#include "params/frmParam.h"
#include "results/frmFIOList.h"
#include "shell/apiOpenSaveM.h"
#include "shell/frmOpen.h"

int ShellWindows::MessageBox(const QString &text, int kind) { return frmMsgBox::Ask(text, kind); }

QString ShellWindows::OpenSaveDialog(int save, const QString &name, const QString &filter) {
  return apiOpenSaveM::OpenSaveDialog(save, name, filter);
}

void ShellWindows::InputDialog() { frmVvod::ShowDialog(); }

void ShellWindows::FileBrowser() { frmOpen::ShowDialog(); }

void ShellWindows::CloseFileBrowser() {
  if (frmOpen *browser = frmOpen::Current()) browser->Unload();
}

void ShellWindows::ParamDialog() { frmParam::ShowDialog(); }

void ShellWindows::FIOList() { frmFIOList::ShowDialog(); }
