// The Latin letter key of a key press in any keyboard layout, so that Ctrl+letter
// hotkeys work with the Russian layout active.
#pragma once
#include <QString>

namespace LatinKey {
// Qt::Key_A .. Qt::Key_Z for a letter key (a Russian letter maps to the Latin letter on
// the same key, a control character from Ctrl to its letter); any other key as it is.
int Of(int key, const QString &text);
}
