// Turns the "<br>" markup of a stored text into CR LF line breaks for a text box.
#include "model/BR_UdalitM.h"

namespace BR_UdalitM {

QString RemoveBr(const QString &text) {
  static const QString br = QStringLiteral("<br>");
  QString out;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(br, 0, Qt::CaseInsensitive); at >= 0; at = text.indexOf(br, from, Qt::CaseInsensitive)) {
    out += QStringView(text).mid(from, at - from);
    out += QStringLiteral("\r\n");
    from = at + br.size();
  }
  out += QStringView(text).mid(from);
  return out;
}

}  // namespace BR_UdalitM
