// Shows a message or question through frmMsgBox by the protocol of MsgBoxText and
// MsgBoxType, and leaves the answer in MsgBoxType.
#pragma once
#include <QString>

namespace MsgBox {
// Kind 1 one "Close" button, 2 Yes/No, -2 Yes/No with a picture, 3 Yes/No/Cancel.
// Returns the answer: 6 Yes (or Close), 7 No, 2 Cancel; a question closed without a
// choice answers No, a message closed by its close box 1.
int Show(const QString &text, int kind);
}
