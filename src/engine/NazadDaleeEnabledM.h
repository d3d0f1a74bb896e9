// Enables or disables the Back or Next button of the window that shows the run's pages.
#pragma once

namespace NazadDaleeEnabledM {
// index 0 Back, 1 Next.
void SetNavButtonEnabled(int index, bool enabled);
}
