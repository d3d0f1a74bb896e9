// Loads a collection's member: a fresh random sample of the member's questions, in the
// member's order, into the next records of the collection.
#pragma once
#include <QString>

#include "app/ModelState.h"

namespace AddInSbornikM {
// Loads min(KWprIzFila, the member's question count) questions of the member file at
// `path` into `test` from record FormMode + 1 on, FormMode counting them; records past
// KolVoprosov are not written. Returns 0, -1 for a file that is not a test file, or the
// error number of the opening. Shows no message.
int AddInSbornik(const QString &path, OpenTest &test);
int AddInSbornik(const QString &path);
// True when `name` names a file of the collection's own folder: not empty, no folder
// separator, not "." or "..".
bool IsMemberName(const QString &name);
}
