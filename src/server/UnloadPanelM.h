// Closes a results tab for good: its place in the strip is freed, the others share the
// strip anew and the splash tab becomes the shown one.
#pragma once

namespace server::UnloadPanelM {
void UnloadPanel(int a);
}
