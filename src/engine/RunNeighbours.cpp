// What a test run calls in the main window, behind one interface; the default shows
// nothing.
#include "engine/RunNeighbours.h"

namespace {
RunNeighbours g_default;
RunNeighbours *g_current = &g_default;
}  // namespace

void RunNeighbours::SetMainWindowEnabled(bool) {}
void RunNeighbours::SetMainNavButton(int, bool) {}
void RunNeighbours::SetMainListButtonVisible(bool) {}

RunNeighbours &Neighbours() { return *g_current; }
void SetNeighbours(RunNeighbours *n) { g_current = n ? n : &g_default; }
