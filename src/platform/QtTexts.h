// Qt's own texts (the standard dialogs, the text boxes' menus) and the program's locale
// (dates, sizes, type names) in the interface language.
#pragma once
#include <QLocale>

namespace QtTexts {
// The locale of interface language `nmJazik` (0 Russian, 1 English): `system` when it
// speaks that language (its country's dates stay), else the language's own country.
QLocale LocaleFor(int nmJazik, const QLocale &system);
// Qt's texts and the default locale of the program follow `nmJazik` from now on, in
// windows opened later and in those that are open. False when the Russian translations
// are not installed (Qt's texts then stay English; the locale follows all the same).
bool Use(int nmJazik);
}
