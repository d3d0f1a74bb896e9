// The main window's toolbar commands: new, open, save, parameters, cut, copy, paste, add
// question, preview and the two help pages, by button number.
#include "shell/ToolBarM.h"

#include "app/CommandPorts.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"
#include "editor/OpenFileM.h"
#include "editor/frmFormaEditor.h"
#include "model/SaveTestDialogM.h"
#include "shell/MyMenuPressM.h"

namespace ToolBarM {

void ToolBarPress(int k, frmFormaEditor &editor) {
  switch (k) {
    case 0: MyMenuPressM::MyMenuPress(0, 0); break;
    case 1: OpenFileM::OpenTestDialog(); break;
    case 2: SaveTestDialogM::Save(); break;
    case 3:
      Shell().FormMode = ParamDialogMode::OpenTest;
      Port<ModalWindows>::Get().ParamDialog();
      break;
    case 4:
    case 5:
    case 6: editor.ClipboardCommand(k); break;
    case 7: Port<EditorCommands>::Get().AddQuestion(); break;
    case 8: Port<EditorCommands>::Get().TogglePreview(); break;
    // The maker's pages have no address here: both open the help index.
    case 9:
    case 10: MyMenuPressM::MyMenuPress(4, 1); break;
    default: return;
  }
  if (k < 9) editor.FocusEditor();
}

}  // namespace ToolBarM
