// The standard open and save dialog of the program: it starts in DialogFolder, always
// offers all files last, and remembers the folder of the file picked.
#pragma once
#include <QString>

namespace apiOpenSaveM {
// save non-zero: the save dialog, else the open dialog. `filter` is pairs of description
// and pattern, each followed by the character of code 0 except the last pattern; it may
// be empty. Returns the chosen path, or the empty text when cancelled.
QString OpenSaveDialog(int save, const QString &defaultName, const QString &filter);
// The filter with "All Files (*.*)" appended, as the dialog receives it.
QString FullFilter(const QString &filter);
// DialogFolder after `path` was picked: the path up to its last separator, or empty.
QString FolderOf(const QString &path);
}
