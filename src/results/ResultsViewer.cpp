// What the results logic asks of the results viewer window frmRezultat: the window
// installs itself when it opens; without it nothing is shown.
#include "results/ResultsViewer.h"

namespace {
ResultsViewer g_none;
ResultsViewer *g_current = &g_none;
}  // namespace

ResultsViewer &Viewer() { return *g_current; }
void SetViewer(ResultsViewer *viewer) { g_current = viewer ? viewer : &g_none; }
