// The ticket choice page: one numbered button per ticket that has not been taken yet,
// and the way back to the start page.
#pragma once

namespace VyborBiletaHTMLm {
// Builds page 4 into the main window's view.
void ShowVyborBileta();
}
