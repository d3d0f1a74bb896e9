// Paths written on Windows: backslashes become "/", and a file missing under its exact
// name is looked up without regard to case in the same folder.
#pragma once
#include <QString>

namespace PathLookup {
// The path with every "\" turned into "/".
QString FromWindows(const QString &path);
// `path` when it exists; otherwise the one entry of its folder whose name matches without
// regard to case (folders along the way too); otherwise `path` unchanged.
QString Resolve(const QString &path);
// The folder of the running executable with a trailing "/", symbolic links resolved.
QString ExecutableFolder();
// The folder of the program file `program` in the same form.
QString FolderOfProgram(const QString &program);
}
