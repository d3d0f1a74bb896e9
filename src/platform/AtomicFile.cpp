// Writes a whole file safely: a temporary file in the target's folder, every step
// checked, flushed to disk and renamed over the target, so a failure leaves the old file.
#include "platform/AtomicFile.h"

#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
// A file is written from this many pieces at most.
constexpr int kMaxPieces = 8;

AtomicFile::Step g_faultStep = AtomicFile::Step::None;
int g_faultErrno = 0;

// True once when the injected fault belongs to `step`; the fault is used up.
bool Fault(AtomicFile::Step step) {
  if (g_faultStep != step) return false;
  errno = g_faultErrno;
  g_faultStep = AtomicFile::Step::None;
  return true;
}

int Fail(int fd, const QByteArray &tmp) {
  int number = FileError::FromErrno(errno ? errno : EIO);
  if (fd >= 0) ::close(fd);
  if (!tmp.isEmpty()) ::unlink(tmp.constData());
  return number;
}
}  // namespace

namespace AtomicFile {

void InjectFault(Step step, int err) {
  g_faultStep = step;
  g_faultErrno = err;
}

void ClearFault() { g_faultStep = Step::None; }

int Write(const QString &path, const QByteArray &content) { return Write(path, {QByteArrayView(content)}); }

int Write(const QString &path, std::initializer_list<QByteArrayView> pieces, int known) {
  QFileInfo target(path);
  QByteArray finalName = QFile::encodeName(target.absoluteFilePath());

  // One look at the target: a folder is refused, a file passes its permissions on.
  errno = 0;
  mode_t mode = 0666;
  struct stat st {};
  if (known >= 0) {
    mode = static_cast<mode_t>(known) & 07777;
  } else if (::stat(finalName.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return FileError::AccessDenied;
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  QByteArray tmp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
  errno = 0;
  int fd = Fault(Step::Open) ? -1 : ::mkstemp(tmp.data());
  if (fd < 0) return Fail(-1, QByteArray());
  ::fchmod(fd, mode);

  iovec parts[kMaxPieces];
  int count = 0;
  for (QByteArrayView piece : pieces) {
    if (piece.isEmpty()) continue;
    if (count == kMaxPieces) {
      errno = EINVAL;
      return Fail(fd, tmp);
    }
    parts[count++] = iovec{const_cast<char *>(piece.data()), static_cast<size_t>(piece.size())};
  }
  // Every byte goes out, however the system splits the writing up.
  for (iovec *next = parts, *end = parts + count; next != end;) {
    ssize_t n = Fault(Step::Write) ? -1 : ::writev(fd, next, static_cast<int>(end - next));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) errno = EIO;
      return Fail(fd, tmp);
    }
    for (; next != end && static_cast<size_t>(n) >= next->iov_len; ++next) n -= static_cast<ssize_t>(next->iov_len);
    if (next != end) {
      next->iov_base = static_cast<char *>(next->iov_base) + n;
      next->iov_len -= static_cast<size_t>(n);
    }
  }
  if (Fault(Step::Sync) || ::fsync(fd) != 0) return Fail(fd, tmp);
  if (::close(fd) != 0) return Fail(-1, tmp);
  if (Fault(Step::Rename) || ::rename(tmp.constData(), finalName.constData()) != 0) return Fail(-1, tmp);
  return 0;
}

}  // namespace AtomicFile

namespace TextFile {

int Read(const QString &path, QByteArray *content, qint64 cap) {
  content->clear();
  QByteArray name = QFile::encodeName(path);
  int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileError::FromErrno(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    int number = S_ISDIR(st.st_mode) ? FileError::AccessDenied : FileError::FromErrno(errno);
    ::close(fd);
    return number;
  }
  if (st.st_size > cap) {
    ::close(fd);
    return FileError::Other;
  }
  content->reserve(static_cast<qsizetype>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int number = FileError::FromErrno(errno);
      ::close(fd);
      content->clear();
      return number;
    }
    if (n == 0) break;
    if (content->size() + n > cap) {
      ::close(fd);
      content->clear();
      return FileError::Other;
    }
    content->append(buf, n);
  }
  ::close(fd);
  return 0;
}

QList<QByteArray> Lines(const QByteArray &content) {
  QList<QByteArray> lines;
  qsizetype start = 0, n = content.size();
  const char *d = content.constData();
  for (qsizetype i = 0; i < n; ++i) {
    if (d[i] == '\r' || d[i] == '\n') {
      lines.append(QByteArray(d + start, i - start));
      if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(QByteArray(d + start, n - start));
  return lines;
}

}  // namespace TextFile

void LineWriter::Raw(const QByteArray &bytes) { Raw(bytes.constData(), bytes.size()); }

void LineWriter::Raw(const char *bytes, qsizetype size) {
  data_.append(bytes, size);
  data_.append("\r\n", 2);
}

void LineWriter::Text(const QString &text) { Raw(Cp1251::Encode(text)); }

void LineWriter::Number(qint64 n) {
  char line[24];
  Raw(line, NumberText::NumberLineInto(n, line));
}
