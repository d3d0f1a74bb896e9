// Maps operating-system file errors to the program's error numbers and message keys:
// not found 53, access refused or read-only 75, disk full 61, any other 57.
#pragma once
#include <QString>

namespace FileError {
constexpr int NotFound = 53;
constexpr int AccessDenied = 75;
constexpr int DiskFull = 61;
constexpr int Other = 57;

// The error number of an errno value (0 gives 0).
int FromErrno(int err);
// The message key of a failed read: 53 "FileNotFound", any other "FileNoOpen".
QString ReadKey(int number);
// The message key of a failed write: 75 "FileZashita", any other "FileNoSave".
QString WriteKey(int number);
}
