// The language switch: language code, page-button style rules, the language table, the
// stored choice, the answer letters of the run's questions, the page on screen and the
// menus' widths and marks.
#pragma once

namespace NewJazykM {
// Switches the interface to `lang`: 0 Russian, 1 English.
void NewJazyk(int lang);
}
