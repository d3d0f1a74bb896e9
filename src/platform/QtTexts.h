// Qt's own texts (the standard dialogs, the text boxes' menus) in the interface language.
#pragma once

namespace QtTexts {
// 0 Russian, 1 English; the texts of windows opened from now on follow it. False when the
// Russian translations are not installed (Qt's texts then stay English).
bool Use(int nmJazik);
}
