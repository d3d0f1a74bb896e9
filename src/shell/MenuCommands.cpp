// What the menus need of the editor: the one command dispatcher of all menus and the
// editor state that decides which items can be chosen. The editor installs the real one.
#include "shell/MenuCommands.h"

namespace {
MenuCommands g_none;
MenuCommands *g_current = &g_none;
}  // namespace

MenuCommands &Commands() { return *g_current; }
void SetCommands(MenuCommands *commands) { g_current = commands ? commands : &g_none; }
