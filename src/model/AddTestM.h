// Appends the questions of another training test file to the open test, after the
// teacher has given that file's edit password.
#pragma once
#include <QString>

namespace AddTestM {
// Returns 0; a positive error number of the opening; -1 not a test file; -2 not a
// training test; -3 the password was not given. Shows the keyed messages itself.
int AddTest(const QString &path);
}
