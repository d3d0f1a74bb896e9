// Turns a typed text into numeric character references, so that markup characters in
// it show as themselves, and inserts it into the text box of the menu that was open.
#pragma once
#include <QString>

namespace TextTagM {
// The text with every character of codes 32 to 126 and each of «, » and ± written as
// "&#" + its code + ";"; other characters stay.
QString Coded(const QString &text);
// The box that the coding command of menu `popupMenu` works on ("frmForma.Txt" and the
// others of EditorWindow::InsertAtCaret), empty for none.
QString TargetBox(int popupMenu);
// Inserts Coded(text) at the caret of the box that belongs to Port<EditorWindow>::Get().PopupMenu().
void TextTag(const QString &text);
}
