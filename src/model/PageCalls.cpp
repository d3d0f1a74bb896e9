// The page builders that the test model calls after it changes what a page shows; the
// engine installs the real ones.
#include "model/PageCalls.h"

namespace {
PageCalls g_none;
PageCalls *g_pages = &g_none;
}  // namespace

PageCalls &Pages() { return *g_pages; }
void SetPages(PageCalls *pages) { g_pages = pages ? pages : &g_none; }
