// Sets the Back and Next buttons (and the main window's question-list button) from the
// position of the run and the answered positions.
#pragma once

namespace KnopkiEnabledM {
// withList not 0: also the main window's question-list button.
void UpdateNavButtons(int withList);
}
