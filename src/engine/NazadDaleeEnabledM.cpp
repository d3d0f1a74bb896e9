// Enables or disables the Back or Next button of the window that shows the run's pages.
#include "engine/NazadDaleeEnabledM.h"

#include "app/RunNeighbours.h"
#include "app/ShellState.h"
#include "engine/TestingWindow.h"

namespace NazadDaleeEnabledM {

void SetNavButtonEnabled(int index, bool enabled) {
  if (index < 0 || index > 1) return;
  if (Shell().ActiveFormName == QLatin1String("frmTest")) {
    if (TestingWindow *w = TestingWindow::Current()) {
      w->NavEnabled[static_cast<size_t>(index)] = enabled;
      if (!enabled) w->NavPressed[static_cast<size_t>(index)] = false;
    }
    return;
  }
  Port<RunNeighbours>::Get().SetMainNavButton(index, enabled);
}

}  // namespace NazadDaleeEnabledM
