// The Latin letter key of a key press in any keyboard layout, so that Ctrl+letter
// hotkeys work with the Russian layout active.
#include "platform/LatinKey.h"

#include <Qt>

namespace LatinKey {

int Of(int key, const QString &text) {
  static const QString russian = QStringLiteral("йцукенгшщзфывапролдячсмить");
  static const QString latin = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  // With Ctrl held the text is often a control character: Ctrl+A is 1.
  if (text.size() == 1 && text.at(0).unicode() >= 1 && text.at(0).unicode() <= 26) return Qt::Key_A + text.at(0).unicode() - 1;
  const qsizetype at = russian.indexOf(QChar(QChar::toLower(static_cast<char32_t>(key))));
  return at >= 0 ? Qt::Key_A + (latin.at(at).unicode() - u'A') : key;
}

}  // namespace LatinKey
