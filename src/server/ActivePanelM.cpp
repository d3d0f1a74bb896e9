// Makes one tab the shown one: its colour, its page, and the focus on that page.
#include "server/ActivePanelM.h"

#include "server/ServerState.h"
#include "server/ServerView.h"

namespace server::ActivePanelM {

void ActivePanel(int a) {
  ServerState &s = Srv();
  if (a < 0 || a > s.PanelCount || s.PanelClosed[a]) return;
  if (a != s.ActivePanelIndex) {
    ServerTab &old = s.Panels[s.ActivePanelIndex];
    if (!s.PanelClosed[s.ActivePanelIndex]) old.BackColor = 0xC0C0C0;
    old.PageVisible = false;
    s.ActivePanelIndex = a;
    s.Panels[a].BackColor = 0xE0E0E0;
    s.Panels[a].PageVisible = true;
  }
  Port<ServerView>::Get().Sync();
  Port<ServerView>::Get().FocusPage(a);
}

}  // namespace server::ActivePanelM
