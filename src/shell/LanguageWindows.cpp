// What the language switch needs of the windows: applying the new captions, laying the
// editor's labels out again and measuring menu texts. Windows install the real one.
#include "shell/LanguageWindows.h"

namespace {
LanguageWindows g_none;
LanguageWindows *g_current = &g_none;
}  // namespace

LanguageWindows &LanguageWindowsInUse() { return *g_current; }
void SetLanguageWindows(LanguageWindows *windows) { g_current = windows ? windows : &g_none; }
