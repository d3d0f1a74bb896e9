// The enabled flags and icons of the menu records that the test model sets, until the
// menu table of the shell takes them; the shell installs the real one.
#pragma once

class MenuFlags {
 public:
  virtual ~MenuFlags() = default;
  // Item `item` of menu record `menu` (0 File, 1 Test, 2 Text, 3 Settings, 9 testing window).
  virtual void SetEnabled(int menu, int item, bool enabled) {}
  virtual void SetIcon(int menu, int item, int icon) {}
  // Every item of record `menu`, 0 to its last index.
  virtual void EnableAll(int menu) {}
};

// The menu flags in use; never null.
MenuFlags &Menus();
// Installs `menus` (not owned); null restores the one without menus.
void SetMenus(MenuFlags *menus);
