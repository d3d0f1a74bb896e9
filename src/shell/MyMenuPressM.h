// The one place where the menu commands of the main program are carried out: each pair of
// menu and item maps to one action, reached from the drop-down, the hotkeys and the toolbar.
#pragma once
#include "app/MenuCommands.h"

namespace MyMenuPressM {
// Runs item `item` of menu `menu` (0 File, 1 Test, 2 Edit, 3 Settings, 4 Help, 5 outcome
// editor, 6 fast-load windows, 7 edit context menu, 8 results viewer, 9 testing window).
// A pair the table does not list, or an item that cannot be chosen now, does nothing.
void MyMenuPress(int menu, int item);
// Whether item `item` of menu `menu` can be chosen now: its record's flag after the
// enabling rules, and for the main window's menus its title on the menu bar.
bool CanChoose(int menu, int item);
// The text size change to `size` (0 to 4): check marks, page head, setting, and the page
// rebuilt (from the Settings menu only while the main window's view is shown).
void ChangeFontSize(int size, bool fromTestingWindow);
}

// The dispatcher as the program's menu commands; the editor's state through its port.
class ProgramMenuCommands : public MenuCommands {
 public:
  void MyMenuPress(int menu, int item) override { MyMenuPressM::MyMenuPress(menu, item); }
  int CurOtvet() const override;
  bool HasSelection(const QString &formName) const override;
};
