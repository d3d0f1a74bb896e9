// The main window's hotkeys: Ctrl with a letter, matched by the key's Latin letter in any
// keyboard layout, and the function keys, each tested against the menus it stands for.
#include "shell/MainWindowKeys.h"

#include <QString>

#include "app/CommandPorts.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"
#include "controls/usrMenu.h"
#include "editor/OpenFileM.h"
#include "model/ProverkaTestaM.h"
#include "model/SaveTestDialogM.h"
#include "platform/LatinKey.h"
#include "shell/MyMenuPressM.h"

namespace {
constexpr int kFileMenu = 0, kTestMenu = 1, kEditMenu = 2;

void OpenParamDialog(int mode) {
  Shell().FormMode = mode;
  Port<ModalWindows>::Get().ParamDialog();
}

bool CtrlKey(int latin, const usrMenu &menu) {
  const bool edit = menu.ItemEnabled(kEditMenu);
  switch (latin) {
    case Qt::Key_N: MyMenuPressM::MyMenuPress(kFileMenu, 0); return true;
    case Qt::Key_O: OpenFileM::OpenTestDialog(); return true;
    case Qt::Key_S: SaveTestDialogM::Save(); return true;
    case Qt::Key_P:
      if (menu.ItemEnabled(kTestMenu)) OpenParamDialog(ParamDialogMode::OpenTest);
      return true;
    case Qt::Key_T:
      if (edit) MyMenuPressM::MyMenuPress(kEditMenu, 0);
      return true;
    case Qt::Key_U:
      if (edit) MyMenuPressM::MyMenuPress(kEditMenu, 2);
      return true;
    case Qt::Key_D:
      if (edit) MyMenuPressM::MyMenuPress(kEditMenu, 3);
      return true;
    case Qt::Key_I:
      if (edit) MyMenuPressM::MyMenuPress(kEditMenu, 4);
      return true;
    case Qt::Key_F:
      if (edit) MyMenuPressM::MyMenuPress(kEditMenu, 7);
      return true;
    default: return false;
  }
}

bool FunctionKey(int key, bool noModifier, usrMenu &menu) {
  const bool test = menu.ItemEnabled(kTestMenu);
  const auto &bar = Shell().MenuBar;
  switch (key) {
    case Qt::Key_F1: MyMenuPressM::MyMenuPress(4, 2); return true;
    case Qt::Key_F2:
      if (menu.ItemEnabled(kEditMenu) && bar[2].Enabled[8]) MyMenuPressM::MyMenuPress(kEditMenu, 8);
      return true;
    case Qt::Key_F3:
      if (test) ProverkaTestaM::ProverkaTesta(1);
      return true;
    case Qt::Key_F4:
      if (test) {
        Shell().FormMode = 0;
        Port<EditorCommands>::Get().QuestionListDialog();
      }
      return true;
    case Qt::Key_F6: OpenFileM::OpenResultDialog(); return true;
    case Qt::Key_F8:
      if (bar[0].Enabled[10]) Port<EditorCommands>::Get().TogglePreview();
      return true;
    case Qt::Key_F10:
      if (!noModifier) return false;
      if (Shell().ActiveFormName.isEmpty() && menu.ItemEnabled(kFileMenu)) menu.SelectMenu(kFileMenu);
      return true;
    default: return false;
  }
}
}  // namespace

namespace MainWindowKeys {

bool KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString &text, usrMenu &menu) {
  const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == Qt::ControlModifier) return CtrlKey(LatinKey::Of(key, text), menu);
  if (held == Qt::AltModifier) return false;
  return FunctionKey(key, held == Qt::NoModifier, menu);
}

}  // namespace MainWindowKeys
