// The presenter of the modal windows in the running program: message box, open and save
// dialog, input dialog, file browser, parameters dialog and the pupils' pick list.
#pragma once
#include "app/ModalWindows.h"

class ShellWindows : public ModalWindows {
 public:
  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override;
  void FileBrowser() override;
  void CloseFileBrowser() override;
  void ParamDialog() override;
  void FIOList() override;
};
