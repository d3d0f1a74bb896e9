// Where a path sent by a client leads: resolved inside the program folder, it must name
// an existing results file there; nothing outside the folder is ever opened.
#include "server/ResultsPath.h"

#include "platform/FileError.h"
#include "platform/PathLookup.h"
#include "results/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool Inside(const QString &root, const QString &path) {
  return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// The first line of the file, read through at most one small buffer.
int FirstLine(const QString &path, QByteArray *line) {
  int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return FileError::FromErrno(errno);
  char buf[64];
  ssize_t n;
  do {
    n = ::read(fd, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  int err = n < 0 ? errno : 0;
  ::close(fd);
  if (n < 0) return FileError::FromErrno(err);
  QByteArray head(buf, n);
  qsizetype end = head.indexOf('\r');
  qsizetype lf = head.indexOf('\n');
  if (end < 0 || (lf >= 0 && lf < end)) end = lf;
  *line = end < 0 ? head : head.left(end);
  return 0;
}
}  // namespace

namespace server::ResultsPath {

int Resolve(const QString &root, const QString &sent, QString *resolved) {
  resolved->clear();
  const QString realRoot = QFileInfo(root).canonicalFilePath();
  if (realRoot.isEmpty() || sent.isEmpty() || sent.contains(QChar(0))) return FileError::AccessDenied;

  QString path = PathLookup::FromWindows(sent);
  if (!QDir::isAbsolutePath(path)) path = realRoot + u'/' + path;
  path = QDir::cleanPath(path);
  if (!Inside(realRoot, path) && !Inside(QDir::cleanPath(root), path)) return FileError::AccessDenied;

  // The nearest folder that exists must lie inside, whatever links lead there.
  QString existing = path;
  while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
    QString parent = QFileInfo(existing).absolutePath();
    if (parent == existing) return FileError::AccessDenied;
    existing = parent;
  }
  if (existing != path) {
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty() || !Inside(realRoot, real)) return FileError::AccessDenied;
    return FileError::NotFound;
  }

  QFileInfo info(path);
  const QString real = info.canonicalFilePath();
  if (real.isEmpty() || !Inside(realRoot, real) || real == realRoot) return FileError::AccessDenied;
  QFileInfo target(real);
  if (!target.isFile()) return FileError::AccessDenied;
  QByteArray line;
  if (int e = FirstLine(real, &line)) return e;
  if (!ResultsFile::IsHeader(line)) return FileError::AccessDenied;
  *resolved = real;
  return 0;
}

}  // namespace server::ResultsPath
