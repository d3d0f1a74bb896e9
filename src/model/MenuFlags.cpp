// The enabled flags and icons of the menu records that the test model sets, until the
// menu table of the shell takes them; the shell installs the real one.
#include "model/MenuFlags.h"

namespace {
MenuFlags g_none;
MenuFlags *g_menus = &g_none;
}  // namespace

MenuFlags &Menus() { return *g_menus; }
void SetMenus(MenuFlags *menus) { g_menus = menus ? menus : &g_none; }
