// A resize of the server's window: the pages take the window's new inner size below the
// tab strip, and the strip is laid out again over the new width.
#include "server/ResizeFormaM.h"

#include "server/ServerState.h"
#include "server/SizePanelM.h"

namespace server::ResizeFormaM {

void ResizeForma(int width, int height) {
  ServerState &s = Srv();
  s.PanelAreaWidth = width - 16;
  for (int i = 0; i <= s.PanelCount; ++i) {
    if (s.PanelClosed[i]) continue;
    s.Panels[i].PagePlace = QRect(8, 67, s.PanelAreaWidth, height - 75);
  }
  SizePanelM::SizePanel();
}

}  // namespace server::ResizeFormaM
