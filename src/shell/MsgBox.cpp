// Shows a message or question through frmMsgBox by the protocol of MsgBoxText and
// MsgBoxType, and leaves the answer in MsgBoxType.
#include "shell/MsgBox.h"

#include "shell/ModalWindows.h"
#include "shell/ShellState.h"

namespace MsgBox {

int Show(const QString &text, int kind) {
  ShellState &s = Shell();
  s.MsgBoxText = text;
  s.MsgBoxType = kind;
  s.MsgBoxType = Windows().MessageBox(text, kind);
  return s.MsgBoxType;
}

}  // namespace MsgBox
