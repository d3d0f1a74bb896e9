// Shows a message or question through frmMsgBox by the protocol of MsgBoxText and
// MsgBoxType, and leaves the answer in MsgBoxType.
#include "app/MsgBox.h"

#include "app/ModalWindows.h"
#include "app/ShellState.h"

namespace MsgBox {

int Show(const QString &text, int kind) {
  ShellState &s = Shell();
  s.MsgBoxText = text;
  s.MsgBoxType = kind;
  s.MsgBoxType = Port<ModalWindows>::Get().MessageBox(text, kind);
  return s.MsgBoxType;
}

}  // namespace MsgBox
