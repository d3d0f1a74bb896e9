// Makes one tab the shown one: its colour, its page, and the focus on that page.
#pragma once

namespace server::ActivePanelM {
void ActivePanel(int a);
}
