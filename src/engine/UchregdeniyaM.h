// The institutions page: the kinds of institution that use the program, how an
// institution gets onto the list, and the way back to the home page.
#pragma once

namespace UchregdeniyaM {
// Builds page 14 into the main window's view.
void ShowUchregdeniya();
}
