// Closes a results tab for good: its place in the strip is freed, the others share the
// strip anew and the splash tab becomes the shown one.
#include "server/UnloadPanelM.h"

#include "server/ActivePanelM.h"
#include "server/ServerState.h"
#include "server/SizePanelM.h"

namespace server::UnloadPanelM {

void UnloadPanel(int a) {
  ServerState &s = Srv();
  if (a <= 0 || a > s.PanelCount || s.PanelClosed[a]) return;
  ActivePanelM::ActivePanel(0);
  ServerTab closed;
  closed.MeIndex = a;
  s.Panels[a] = closed;
  s.PanelClosed[a] = 1;
  s.OpenPanelCount -= 1;
  SizePanelM::SizePanel();
}

}  // namespace server::UnloadPanelM
