// Opens a results file into the results state in one of the reader's modes and tells the
// user why when it cannot.
#pragma once
#include <QString>

#include "common/ResultsFile.h"

namespace OpenRezultatM {
// Reads `path` by `mode` (0 open, 1 open and verify, 2 header and rows, 3 append); returns
// 0, or 1 after showing the keyed message. A damaged file is read as far as it goes and
// says so once, and is noted among the files read as damaged; one of which nothing could
// be read gives 1. `damaged`, when given, tells whether it was damaged. Every mode but the
// append mode first empties the results file's state, so nothing of an earlier file is kept.
int OpenRezultat(const QString &path, int mode, bool *damaged = nullptr);
// Shows the keyed message of the read error `err` of `path`.
void ShowReadFailure(const QString &path, int err);
// The same read into `content` in place of the results state.
int ReadRezultat(const QString &path, int mode, ResultsFileContent &content, bool *damaged = nullptr);
}
