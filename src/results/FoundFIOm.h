// Looks for a pupil's row in the rows of the open results file, for surname entry, for
// recording and as a plain search; surnames are compared whole, case ignored.
#pragma once
#include <QString>

namespace FoundFIOm {
// The index of `name`'s row in lstAlfavit, or -1. Mode 0: a placeholder row gives -1 and
// stays; a result row shows that the surname is recorded and gives its index. Mode 1:
// as 0, but a placeholder row is removed. Mode 2: the index of either kind, no message.
int FoundFIO(const QString &name, int mode);
// The index of `name`'s result row (not a placeholder) in lstAlfavit, or -1; no message.
int ResultRowOf(const QString &name);
// Tells the pupil that the surname has a result; `notSaved` adds that this result will
// not be saved.
void ShowSurnameFound(bool notSaved);
}
