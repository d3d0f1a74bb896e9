// Turns the line breaks of a text box into the "<br>" markup that the test stores,
// dropping the breaks at the end of the text.
#include "model/BR_DobavitM.h"

namespace BR_DobavitM {

QString AddBr(const QString &text) {
  static const QString br = QStringLiteral("<br>");
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r') {
      if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
      out += br;
    } else if (c == u'\n') {
      out += br;
    } else {
      out += c;
    }
  }
  while (out.size() >= 4 && out.endsWith(br)) out.chop(4);
  return out;
}

}  // namespace BR_DobavitM
