// Writes the open results to a results file, and the save-as command that asks where.
#pragma once
#include <QString>

namespace SaveRezultatM {
// Writes the results state to `path`; returns 0, or the error number after its keyed
// message (the old file is then unchanged).
int SaveRezultat(const QString &path);
// Asks for a file name (and whether to replace an existing file) and writes it there.
void SaveRezultatAs();
}
