// The presenter of the modal windows in the running program: the skinned message box,
// the standard open and save dialog, the one-line input dialog and the file browser.
#pragma once
#include "shell/ModalWindows.h"

class ShellWindows : public ModalWindows {
 public:
  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override;
  void FileBrowser() override;
  void CloseFileBrowser() override;
};
