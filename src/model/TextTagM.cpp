// Turns a typed text into numeric character references, so that markup characters in
// it show as themselves, and inserts it into the text box of the menu that was open.
#include "model/TextTagM.h"

#include "app/EditorWindow.h"
#include "app/ShellState.h"

namespace TextTagM {

QString Coded(const QString &text) {
  QString out;
  out.reserve(text.size() * 5);
  for (QChar c : text) {
    char16_t u = c.unicode();
    if ((u >= 32 && u <= 126) || u == 0x00AB || u == 0x00BB || u == 0x00B1)
      out += QStringLiteral("&#") + QString::number(u) + u';';
    else out += c;
  }
  return out;
}

QString TargetBox(int popupMenu) {
  QString box;
  switch (popupMenu) {
    case 2: box = QStringLiteral("frmForma.Txt"); break;
    case 5: box = QStringLiteral("frmEditRez.txtText"); break;
    case 6: {
      const QString &form = Shell().ActiveFormName;
      if (form == QLatin1String("frmLoadVopros") || form == QLatin1String("frmLoadOtvety"))
        box = form + QStringLiteral(".txtText");
      break;
    }
    default: break;
  }
  return box;
}

void TextTag(const QString &text) {
  EditorWindow &editor = Port<EditorWindow>::Get();
  const QString box = TargetBox(editor.PopupMenu());
  if (!box.isEmpty()) editor.InsertAtCaret(box, Coded(text));
}

}  // namespace TextTagM
