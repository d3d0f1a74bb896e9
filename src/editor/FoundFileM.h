// The file-name insertion: a file picked in the open dialog, its bare name put in place
// of the selection of the edited text and left selected.
#pragma once
#include <QString>

namespace FoundFileM {
// The part of `path` after its last "/".
QString BareName(const QString &path);
// target 0 the main window's box Txt(CurTxt), 1 the outcome editor's text box, 2 the
// active fast-load window's text box (nothing, not even the dialog, when none is active).
void InsertFileName(int target);
}
