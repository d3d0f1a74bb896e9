// Writes a whole file safely: a temporary file in the target's folder, every step
// checked, flushed to disk, renamed over the target and the folder flushed.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

namespace {
// A file is written from this many pieces at most.
constexpr int kMaxPieces = 8;
// The target's name is cut to this many bytes inside a temporary name, so that the
// temporary name stays within the system's limit of 255.
constexpr qsizetype kMaxNameInTemporary = 160;
constexpr char kTag[] = ".brivel-tmp.";
constexpr char kKept[] = ".old";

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

// This machine's name as it goes into temporary names: letters, digits and "-" only.
const QByteArray &Host() {
  static const QByteArray host = [] {
    char buf[256] = {};
    ::gethostname(buf, sizeof buf - 1);
    QByteArray h;
    for (const char *c = buf; *c && h.size() < 32; ++c)
      if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-') h += *c;
    return h.isEmpty() ? QByteArray("host") : h;
  }();
  return host;
}

// The boot time of the system in seconds, or -1.
qint64 BootTime() {
  static const qint64 boot = [] {
    QFile f(QStringLiteral("/proc/stat"));
    if (!f.open(QIODevice::ReadOnly)) return qint64(-1);
    for (const QByteArray &line : f.readAll().split('\n'))
      if (line.startsWith("btime ")) return line.mid(6).trimmed().toLongLong();
    return qint64(-1);
  }();
  return boot;
}

// When process `pid` started, in seconds since the epoch, or -1 when it is not known.
double ProcessStart(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly) || BootTime() < 0) return -1;
  const QByteArray stat = f.readAll();
  // The fields after the command name, which ends at the last ")": state is field 3,
  // the start time (clock ticks after boot) field 22.
  const qsizetype close = stat.lastIndexOf(')');
  if (close < 0) return -1;
  const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
  if (fields.size() < 20) return -1;
  bool ok = false;
  const qint64 ticks = fields[19].toLongLong(&ok);
  if (!ok) return -1;
  return static_cast<double>(BootTime()) + static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The process id in a temporary name of this machine, or -1 for any other name.
qint64 OwnerOf(const char *name) {
  const size_t n = std::strlen(name);
  if (n < 2 || name[0] != '.') return -1;
  size_t end = n;
  if (end > std::strlen(kKept) && std::strcmp(name + end - std::strlen(kKept), kKept) == 0) end -= std::strlen(kKept);
  // ".<6 letters or digits>" at the end.
  if (end < 7 || name[end - 7] != '.') return -1;
  for (size_t i = end - 6; i < end; ++i)
    if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= '0' && name[i] <= '9')))
      return -1;
  // The process id before it.
  size_t digits = end - 7;
  qint64 pid = 0;
  size_t first = digits;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9' && digits - first < 10) --first;
  if (first == digits || first == 0 || name[first - 1] != '.') return -1;
  for (size_t i = first; i < digits; ++i) pid = pid * 10 + (name[i] - '0');
  // ".brivel-tmp.<host>" before that, after at least one character of the target's name.
  const QByteArray owner = kTag + Host();
  const size_t ownerEnd = first - 1;
  if (ownerEnd < static_cast<size_t>(owner.size()) + 2) return -1;
  if (std::memcmp(name + ownerEnd - owner.size(), owner.constData(), owner.size()) != 0) return -1;
  return pid > 0 ? pid : -1;
}

// True when the temporary file `st` of process `pid` can no longer be written by it.
bool Stale(qint64 pid, const struct stat &st) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  // The number belongs to a process that started after the file was last written (the
  // start time is known to a second or so).
  const double start = ProcessStart(pid);
  const double written = static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec / 1e9;
  return start > 0 && written < start - 2.0;
}

// Folders whose stale temporary files this process has removed already.
QSet<QByteArray> &Swept() {
  static QSet<QByteArray> folders;
  return folders;
}

int Sweep(const QByteArray &folder) {
  Swept().insert(folder);
  DIR *dir = ::opendir(folder.constData());
  if (!dir) return 0;
  int removed = 0;
  const int dfd = ::dirfd(dir);
  while (const dirent *e = ::readdir(dir)) {
    const qint64 pid = OwnerOf(e->d_name);
    if (pid < 0) continue;
    struct stat st {};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (Stale(pid, st) && ::unlinkat(dfd, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

// The extended attribute that holds a file's access list.
constexpr const char *kAccessList = "system.posix_acl_access";

// The permissions a file is created with that is to have the permission bits `mode`: the
// owner's read bit of them and the owner's write, which the writing needs and which lets
// nobody else read it; -1, a new file, gives the user's default.
mode_t CreationMode(int mode) { return mode < 0 ? 0666 : (static_cast<mode_t>(mode) & S_IRUSR) | S_IWUSR; }

// Gives the written file `fd` its final permission bits, unless it is a new file. A file
// system without permission bits refuses and leaves the stricter ones of its creation.
void TakeMode(int fd, int mode) {
  if (mode >= 0) ::fchmod(fd, static_cast<mode_t>(mode));
}

// Gives the written file `fd` the access list `list` (none when empty); false with errno set.
bool TakeAccessList(int fd, QByteArrayView list) {
  return list.isEmpty() || ::fsetxattr(fd, kAccessList, list.data(), static_cast<size_t>(list.size()), 0) == 0;
}

// Flushes the folder's entries to disk; a file system that cannot flush a folder has
// nothing to flush.
bool SyncFolder(int dirFd) {
  if (Fault(AtomicFile::Step::FolderSync)) return false;
  if (dirFd < 0 || ::fsync(dirFd) == 0) return true;
  return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
}
}  // namespace

namespace AtomicFile {

void InjectFault(Step step, int err) {
  g_faultStep = step;
  g_faultErrno = err;
}

void ClearFault() { g_faultStep = Step::None; }

QByteArray TemporaryPrefix(const QByteArray &target, qint64 pid) {
  return '.' + target.left(kMaxNameInTemporary) + kTag + Host() + '.' + QByteArray::number(pid) + '.';
}

bool OwnerGone(qint64 pid, const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && Stale(pid, st);
}

int RemoveStaleTemporaries(const QString &folder, bool subfolders) {
  const QString top = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  int removed = Sweep(QFile::encodeName(top));
  if (!subfolders) return removed;
  QDirIterator it(top, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) removed += Sweep(QFile::encodeName(it.next()));
  return removed;
}

int Write(const QString &path, const QByteArray &content) { return Write(path, {QByteArrayView(content)}); }

}  // namespace AtomicFile

namespace {

// The target of one write: its names, the permission bits of the file it replaces (-1 for
// none), whether a file was there, and the folder open for flushing.
struct Target {
  QByteArray finalName;
  QByteArray folder;
  QByteArray fileName;
  int mode = -1;
  gid_t group = static_cast<gid_t>(-1);  // the replaced file's, when known
  QByteArray accessList;                 // the replaced file's access list, if it has one
  bool existed = false;
  int dirFd = -1;
  Target() = default;
  Target(const Target &) = delete;
  Target &operator=(const Target &) = delete;
  ~Target() {
    if (dirFd >= 0) ::close(dirFd);
  }
};

// Whether this process may open the existing file `name` for writing, as open(2) would
// decide it: by the effective ids (root may write what root may), access lists, a
// read-only mount, an immutable file. The rename over the file needs only the folder's
// permission, so without this a file the account may not write would be replaced. The
// file is not opened, which watchers of it would take for a write. Returns 0 or the error
// number; a file gone meanwhile is written as a new one.
int MayWrite(const QByteArray &name) {
  errno = 0;
  if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return 0;
  return FileError::FromErrno(errno ? errno : EACCES);
}

// Looks at the target once (a folder is refused, a file the account may not write too, a
// file passes its permissions on), opens its folder and sweeps it; returns 0 or the error
// number.
int Prepare(const QString &path, int known, Target &t) {
  QFileInfo target(path);
  t.finalName = QFile::encodeName(target.absoluteFilePath());
  t.folder = QFile::encodeName(target.absolutePath());
  t.fileName = QFile::encodeName(target.fileName());
  errno = 0;
  t.existed = known >= 0;
  struct stat st {};
  if (known >= 0) {
    t.mode = known & 07777;
    if (::stat(t.finalName.constData(), &st) == 0) t.group = st.st_gid;
  } else if (::stat(t.finalName.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return FileError::AccessDenied;
    t.mode = static_cast<int>(st.st_mode & 07777);
    t.group = st.st_gid;
    t.existed = true;
  }
  if (t.existed) {
    if (const int err = MayWrite(t.finalName)) return err;
    t.accessList = AtomicFile::AccessList(t.finalName);
  }
  // A folder that may be written but not read cannot be flushed; the write goes on.
  errno = 0;
  t.dirFd = ::open(t.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (t.dirFd < 0 && errno != EACCES) return Fail(-1, QByteArray());
  if (t.dirFd >= 0 && !Swept().contains(t.folder)) Sweep(t.folder);
  return 0;
}

// Creates the temporary file beside the target, readable by none but those who may read
// the target; its descriptor, or -1 with errno set. `tmp` receives its name.
int CreateTemporary(const Target &t, QByteArray &tmp) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int kTries = 100;
  const QByteArray prefix = t.folder + '/' + AtomicFile::TemporaryPrefix(t.fileName, ::getpid());
  errno = 0;
  if (Fault(AtomicFile::Step::Open)) return -1;
  for (int i = 0; i < kTries; ++i) {
    tmp = prefix;
    for (int k = 0; k < 6; ++k) tmp += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
    errno = 0;
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(t.mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Flushes and closes the written temporary file `fd` and puts it in place of the target;
// returns 0 or the error number, after which neither the temporary file nor a changed
// target is left.
int Commit(Target &t, int fd, const QByteArray &tmp) {
  // The group too, where the writer may give it: the group bits then mean who they meant.
  struct stat written {};
  if (t.group != static_cast<gid_t>(-1) && ::fstat(fd, &written) == 0 && written.st_gid != t.group) {
    const int kept = ::fchown(fd, static_cast<uid_t>(-1), t.group);
    (void)kept;
  }
  TakeMode(fd, t.mode);
  // Without its access list the file would be open to more accounts than before: no write.
  if (!TakeAccessList(fd, t.accessList)) return Fail(fd, tmp);
  if (Fault(AtomicFile::Step::Sync) || ::fsync(fd) != 0) return Fail(fd, tmp);
  if (::close(fd) != 0) return Fail(-1, tmp);

  // The old file keeps a second name until the new one is safely in the folder, so a
  // failed folder flush can put it back. Without hard links there is nothing to put back.
  QByteArray kept;
  if (t.existed) {
    kept = tmp + kKept;
    if (::link(t.finalName.constData(), kept.constData()) != 0) kept.clear();
  }
  errno = 0;
  if (Fault(AtomicFile::Step::Rename) || ::rename(tmp.constData(), t.finalName.constData()) != 0) {
    const int number = Fail(-1, tmp);
    if (!kept.isEmpty()) ::unlink(kept.constData());
    return number;
  }
  errno = 0;
  if (!SyncFolder(t.dirFd)) {
    const int number = FileError::FromErrno(errno ? errno : EIO);
    if (!kept.isEmpty()) {
      if (::rename(kept.constData(), t.finalName.constData()) != 0) ::unlink(kept.constData());
    } else if (!t.existed) {
      ::unlink(t.finalName.constData());
    }
    return number;
  }
  if (!kept.isEmpty()) ::unlink(kept.constData());
  return 0;
}

// Writes the non-empty pieces from `next` to `end` to `fd`, every byte, however the system
// splits the writing up; false with errno set when a write fails.
bool WriteAll(int fd, iovec *next, iovec *end) {
  while (next != end) {
    ssize_t n = Fault(AtomicFile::Step::Write) ? -1 : ::writev(fd, next, static_cast<int>(end - next));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) errno = EIO;
      return false;
    }
    for (; next != end && static_cast<size_t>(n) >= next->iov_len; ++next) n -= static_cast<ssize_t>(next->iov_len);
    if (next != end) {
      next->iov_base = static_cast<char *>(next->iov_base) + n;
      next->iov_len -= static_cast<size_t>(n);
    }
  }
  return true;
}

}  // namespace

namespace AtomicFile {

int Write(const QString &path, std::initializer_list<QByteArrayView> pieces, int mode) {
  Target t;
  if (const int err = Prepare(path, mode, t)) return err;
  QByteArray tmp;
  const int fd = CreateTemporary(t, tmp);
  if (fd < 0) return Fail(-1, QByteArray());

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
  if (!WriteAll(fd, parts, parts + count)) return Fail(fd, tmp);
  return Commit(t, fd, tmp);
}

int WriteByName(const QString &path, const std::function<int(const QByteArray &temporary)> &produce) {
  Target t;
  if (const int err = Prepare(path, -1, t)) return err;
  QByteArray tmp;
  const int fd = CreateTemporary(t, tmp);
  if (fd < 0) return Fail(-1, QByteArray());
  // The producer opens the file by its name and writes it whole; the descriptor stays
  // open for the flush, which reaches what was written through any descriptor.
  errno = 0;
  int err = Fault(Step::Write) ? FileError::FromErrno(errno) : produce(tmp);
  if (err != 0) {
    ::close(fd);
    ::unlink(tmp.constData());
    return err;
  }
  return Commit(t, fd, tmp);
}

QByteArray AccessList(const QByteArray &name) {
  for (int tries = 0; tries < 4; ++tries) {
    const ssize_t size = ::getxattr(name.constData(), kAccessList, nullptr, 0);
    if (size <= 0) return {};
    QByteArray value(static_cast<qsizetype>(size), '\0');
    const ssize_t got = ::getxattr(name.constData(), kAccessList, value.data(), static_cast<size_t>(value.size()));
    if (got >= 0) return value.left(static_cast<qsizetype>(got));
    if (errno != ERANGE) return {};
  }
  return {};
}

int CreateNew(const QString &path, QByteArrayView content, bool *exists, int mode, qint64 group, QByteArrayView accessList) {
  if (exists) *exists = false;
  const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  errno = 0;
  const int fd = Fault(Step::Open) ? -1 : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(mode));
  if (fd < 0) {
    if (errno == EEXIST && exists) *exists = true;
    return Fail(-1, QByteArray());
  }
  iovec whole{const_cast<char *>(content.data()), static_cast<size_t>(content.size())};
  if (!content.isEmpty() && !WriteAll(fd, &whole, &whole + 1)) return Fail(fd, name);
  if (group >= 0) {
    const int given = ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(group));
    (void)given;
  }
  TakeMode(fd, mode < 0 ? -1 : mode & 07777);
  if (!TakeAccessList(fd, accessList)) return Fail(fd, name);
  if (Fault(Step::Sync) || ::fsync(fd) != 0) return Fail(fd, name);
  if (::close(fd) != 0) return Fail(-1, name);
  const int dirFd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  errno = 0;
  const bool synced = SyncFolder(dirFd);
  if (dirFd >= 0) ::close(dirFd);
  if (!synced) return Fail(-1, name);
  return 0;
}

}  // namespace AtomicFile

namespace TextFile {

int Read(const QString &path, QByteArray *content, qint64 cap, int *mode, qint64 *group) {
  content->clear();
  if (mode) *mode = -1;
  if (group) *group = -1;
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
  // The bytes go straight into the content, sized by the file and one byte more, so that
  // the end is seen without growing it; a file that grows meanwhile is read on to its end.
  qsizetype filled = 0;
  content->reserve(static_cast<qsizetype>(st.st_size) + 1);  // exactly: resize alone would round up
  content->resize(static_cast<qsizetype>(st.st_size) + 1);
  for (;;) {
    if (filled == content->size()) content->resize(filled + 65536);
    const ssize_t n = ::read(fd, content->data() + filled, static_cast<size_t>(content->size() - filled));
    if (n < 0) {
      if (errno == EINTR) continue;
      int number = FileError::FromErrno(errno);
      ::close(fd);
      content->clear();
      return number;
    }
    if (n == 0) break;
    if (filled + n > cap) {
      ::close(fd);
      content->clear();
      return FileError::Other;
    }
    filled += n;
  }
  ::close(fd);
  content->resize(filled);
  if (mode) *mode = static_cast<int>(st.st_mode & 07777);
  if (group) *group = st.st_gid;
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
