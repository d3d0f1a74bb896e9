// Maps operating-system file errors to the program's error numbers and message keys:
// not found 53, access refused or read-only 75, disk full 61, any other 57.
#include "platform/FileError.h"

#include <cerrno>

namespace FileError {

int FromErrno(int err) {
  switch (err) {
    case 0: return 0;
    case ENOENT:
    case ENOTDIR: return NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskFull;
    default: return Other;
  }
}

QString ReadKey(int number) { return number == NotFound ? QStringLiteral("FileNotFound") : QStringLiteral("FileNoOpen"); }

QString WriteKey(int number) { return number == AccessDenied ? QStringLiteral("FileZashita") : QStringLiteral("FileNoSave"); }

}  // namespace FileError
