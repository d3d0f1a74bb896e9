// Lays out the tab strip and the pages: the open tabs share the strip's width evenly,
// the pages fill the window below it.
#include "server/SizePanelM.h"

#include "server/ServerState.h"
#include "server/ServerView.h"

namespace server::SizePanelM {

void SizePanel() {
  ServerState &s = Srv();
  const int w = s.PanelAreaWidth / (s.OpenPanelCount + 1);
  int x = 8;
  for (int i = 0; i <= s.PanelCount; ++i) {
    if (s.PanelClosed[i]) continue;
    s.Panels[i].Place = QRect(x, 40, w - 2, 25);
    x += w;
  }
  Port<ServerView>::Get().Sync();
}

}  // namespace server::SizePanelM
