// Lays out the tab strip and the pages: the open tabs share the strip's width evenly,
// the pages fill the window below it.
#pragma once

namespace server::SizePanelM {
void SizePanel();
}
