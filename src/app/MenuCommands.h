// What the menus need of the editor: the one command dispatcher of all menus and the
// editor state that decides which items can be chosen. The editor installs the real one.
#pragma once
#include <QString>

#include "common/Port.h"

class NoMenuCommands;

class MenuCommands {
 public:
  using StandIn = NoMenuCommands;
  virtual ~MenuCommands() = default;
  // MyMenuPressM.MyMenuPress: runs item `item` of menu `menu`.
  virtual void MyMenuPress(int menu, int item) = 0;
  // CurOtvet: -1 the question text is edited, 0 to 9 an answer, 10 the help row.
  virtual int CurOtvet() const = 0;
  // Whether the text box txtText of the fast-load window `formName` has a selection.
  virtual bool HasSelection(const QString &formName) const = 0;
};

// The stand-in while no MenuCommands is installed: runs nothing, no row edited, nothing selected.
class NoMenuCommands : public MenuCommands, public PortStandIn {
 public:
  void MyMenuPress(int menu, int item) override {}
  int CurOtvet() const override { return -2; }
  bool HasSelection(const QString &formName) const override { return false; }
};
