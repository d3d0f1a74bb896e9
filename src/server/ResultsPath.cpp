// Where a path sent by a client leads: resolved inside the program folder, it must name
// an existing results file there; nothing outside the folder is ever opened.
#include "server/ResultsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ResultsFile.h"
#include "platform/FileError.h"
#include "platform/PathLookup.h"
#include "server/ServerState.h"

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

// Whether `path`, below the real folder `realRoot`, runs through folders only, no link on
// the way, to a regular file: then it is the file's real path. `st` receives the file's status.
bool PlainBelow(const QString &realRoot, const QString &path, struct stat *st) {
  if (!path.startsWith(realRoot) || path.size() <= realRoot.size() + 1 || path[realRoot.size()] != u'/') return false;
  QByteArray name = QFile::encodeName(path);
  const qsizetype from = QFile::encodeName(realRoot).size() + 1;
  for (qsizetype i = from; i < name.size(); ++i) {
    if (name[i] != '/') continue;
    name[i] = '\0';
    const bool folder = ::lstat(name.constData(), st) == 0 && S_ISDIR(st->st_mode);
    name[i] = '/';
    if (!folder) return false;
  }
  return ::lstat(name.constData(), st) == 0 && S_ISREG(st->st_mode);
}
}  // namespace

namespace server::ResultsPath {

int Resolve(const QString &root, const QString &sent, QString *resolved, struct stat *found,
            const std::function<bool(const QString &, const struct stat &)> &known) {
  resolved->clear();
  // The program folder stays where it is while the server runs: its real path is found once.
  ServerState &s = Srv();
  if (s.RealRootFolder.isEmpty() || s.RootFolder != root) {
    s.RootFolder = root;
    s.RealRootFolder = QFileInfo(root).canonicalFilePath();
  }
  const QString realRoot = s.RealRootFolder;
  if (realRoot.isEmpty() || sent.isEmpty() || sent.contains(QChar(0))) return FileError::AccessDenied;

  QString path = PathLookup::FromWindows(sent);
  if (!QDir::isAbsolutePath(path)) path = realRoot + u'/' + path;
  path = QDir::cleanPath(path);
  if (!Inside(realRoot, path) && !Inside(QDir::cleanPath(root), path)) return FileError::AccessDenied;

  struct stat st {};
  QString real;
  if (PlainBelow(realRoot, path, &st)) {
    real = path;
  } else {
    // The nearest folder that exists must lie inside, whatever links lead there.
    QString existing = path;
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
      QString parent = QFileInfo(existing).absolutePath();
      if (parent == existing) return FileError::AccessDenied;
      existing = parent;
    }
    if (existing != path) {
      const QString inner = QFileInfo(existing).canonicalFilePath();
      if (inner.isEmpty() || !Inside(realRoot, inner)) return FileError::AccessDenied;
      return FileError::NotFound;
    }
    real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty() || !Inside(realRoot, real) || real == realRoot) return FileError::AccessDenied;
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return FileError::AccessDenied;
  }
  if (!known || !known(real, st)) {
    QByteArray line;
    if (int e = FirstLine(real, &line)) return e;
    if (!ResultsFile::IsHeader(line)) return FileError::AccessDenied;
  }
  *resolved = real;
  if (found) *found = st;
  return 0;
}

}  // namespace server::ResultsPath
