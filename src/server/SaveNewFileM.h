// Writes a small file of one text line, replacing it, as the server's address file.
#pragma once
#include <QString>

namespace server::SaveNewFileM {
// Writes `text` as the one line of `path`; 0, or the error number (the old file stays).
int SaveNewFile(const QString &path, const QString &text);
}
