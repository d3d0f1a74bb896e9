// Writes the open results to a results file, and the save-as command that asks where.
#pragma once
#include <QString>

namespace SaveRezultatM {
// Writes the results state to `path`; returns 0, or the error number after its keyed
// message (the old file is then unchanged).
int SaveRezultat(const QString &path);
// The viewer's Save: to NameFileRez, or as SaveRezultatAs when it is empty; true when
// the results were written.
bool Save();
// Asks for a file name (and whether to replace an existing file) and writes it there; true when written.
bool SaveRezultatAs();
}
