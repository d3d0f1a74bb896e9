// How logic code shows the modal windows of the program without depending on widgets:
// the answers of the stand-in while no windows are installed.
#include "app/ModalWindows.h"

int NoModalWindows::MessageBox(const QString &, int kind) {
  if (kind == 1) return 1;
  if (kind == 3) return 2;
  return 7;
}

QString NoModalWindows::OpenSaveDialog(int, const QString &, const QString &) { return QString(); }
