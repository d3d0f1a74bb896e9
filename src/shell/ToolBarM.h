// The main window's toolbar commands: new, open, save, parameters, cut, copy, paste, add
// question, preview and the two help pages, by button number.
#pragma once

class frmFormaEditor;

namespace ToolBarM {
// Runs toolbar command `k` (0 to 10) for the main window whose editor is `editor`.
void ToolBarPress(int k, frmFormaEditor &editor);
}
