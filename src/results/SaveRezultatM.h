// Writes the open results to a results file, and the save-as command that asks where.
#pragma once
#include <QString>

class QDateTime;

namespace SaveRezultatM {
// Writes the results state to `path`; returns 0, or the error number after its keyed
// message (the old file is then unchanged). A file read as damaged into the table is first
// kept beside, as it is (KeepDamaged), and the message names the kept file; when it cannot
// be kept, nothing is written and the message says so.
int SaveRezultat(const QString &path);
// Copies the file `path` byte for byte to a new file beside it, "<path>.damaged-" and the
// time `when` as yyyyMMdd-HHmmss, then "-2", "-3" … while a name is taken: no file is
// ever written over. Returns 0 with the new file's name in `kept` (empty when `path` is
// gone), or the error number with the name that was tried.
int KeepDamaged(const QString &path, const QDateTime &when, QString *kept);
// The viewer's Save: to NameFileRez, or as SaveRezultatAs when it is empty; true when
// the results were written.
bool Save();
// Asks for a file name (and whether to replace an existing file) and writes it there; true when written.
bool SaveRezultatAs();
}
