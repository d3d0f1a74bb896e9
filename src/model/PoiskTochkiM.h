// Finds the dot that starts a file name's extension: the last "." after the last path
// separator, so a dot in a folder name never counts.
#pragma once
#include <QString>

namespace PoiskTochkiM {
// The 1-based position of that dot, or 0 when the file part has none.
int PoiskTochki(const QString &name);
}
