// How logic code shows the modal windows of the program without depending on widgets:
// the windows install the real presenter at start-up, tests install recorders.
#include "app/ModalWindows.h"

int ModalWindows::MessageBox(const QString &, int kind) {
  if (kind == 1) return 1;
  if (kind == 3) return 2;
  return 7;
}

QString ModalWindows::OpenSaveDialog(int, const QString &, const QString &) { return QString(); }
void ModalWindows::InputDialog() {}
void ModalWindows::FileBrowser() {}
void ModalWindows::CloseFileBrowser() {}
void ModalWindows::ParamDialog() {}
void ModalWindows::FIOList() {}

