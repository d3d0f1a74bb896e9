// Turns the "<br>" markup of a stored question text into CR LF line breaks for the text
// box, noting whether there was any.
#include "editor/BR_UdalitM.h"

#include "app/EditorState.h"

namespace BR_UdalitM {

QString RemoveBr(const QString &text) {
  static const QString tag = QStringLiteral("<br>");
  QString out;
  bool found = false;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(tag, from, Qt::CaseInsensitive)) {
    out += text.mid(from, at - from) + QStringLiteral("\r\n");
    from = at + tag.size();
    found = true;
  }
  out += text.mid(from);
  Editor().BrFound = found;
  return out;
}

}  // namespace BR_UdalitM
