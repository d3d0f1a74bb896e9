// The presenter of the modal windows in the running program: the skinned message box,
// the open and save dialog, the input dialog, the file browser and the pupils' pick list.
#pragma once
#include "app/ModalWindows.h"

class ShellWindows : public ModalWindows {
 public:
  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override;
  void FileBrowser() override;
  void CloseFileBrowser() override;
  void FIOList() override;
};
