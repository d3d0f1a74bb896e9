// Shows the tab of a results file that has just received a row: an open tab of that
// file is refreshed, otherwise a new tab opens at the right end of the strip.
#pragma once
#include <QString>

namespace server::NewPanelM {
void NewPanel(int k, const QString &row);
}
