// Writes a whole file safely: a temporary file in the target's folder, every step
// checked, flushed to disk, renamed over the target and the folder flushed; or, where
// the new file could not keep the old one's owner, the content written into the file
// itself with a copy of the old content kept beside it meanwhile.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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
constexpr char kCopy[] = ".copy";
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kLetterCount = static_cast<int>(sizeof kLetters - 1);
// How long a writer into a file waits for another one that writes into it.
constexpr int kLockWaitMs = 10000;

AtomicFile::Step g_faultStep = AtomicFile::Step::None;
int g_faultErrno = 0;

// True once when the injected fault belongs to `step`; the fault is used up.
bool Fault(AtomicFile::Step step) {
  if (step == AtomicFile::Step::None || g_faultStep != step) return false;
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

// What a temporary file is: the new content of a target, the old file kept while the
// folder is flushed, or the copy of a file that is written into itself.
enum class Kind { Temporary, Kept, Copy };

// The parts of a temporary name of this machine; `pid` is -1 for any other name.
struct TemporaryName {
  qint64 pid = -1;
  Kind kind = Kind::Temporary;
  QByteArrayView target;  // the target's name, cut to kMaxNameInTemporary bytes
  QByteArrayView letters;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

TemporaryName ParseTemporary(QByteArrayView name) {
  TemporaryName parsed;
  if (name.size() < 2 || name[0] != '.') return parsed;
  qsizetype end = name.size();
  Kind kind = Kind::Temporary;
  if (name.endsWith(kKept)) {
    end -= qsizetype(sizeof kKept - 1);
    kind = Kind::Kept;
  } else if (name.endsWith(kCopy)) {
    end -= qsizetype(sizeof kCopy - 1);
    kind = Kind::Copy;
  }
  // ".<6 letters or digits>" at the end.
  if (end < 7 || name[end - 7] != '.') return parsed;
  for (qsizetype i = end - 6; i < end; ++i)
    if (!IsLetter(name[i])) return parsed;
  // The process id before it.
  const qsizetype digits = end - 7;
  qsizetype first = digits;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9' && digits - first < 10) --first;
  if (first == digits || first == 0 || name[first - 1] != '.') return parsed;
  qint64 pid = 0;
  for (qsizetype i = first; i < digits; ++i) pid = pid * 10 + (name[i] - '0');
  // ".brivel-tmp.<host>" before that, after at least one character of the target's name.
  const QByteArray owner = kTag + Host();
  const qsizetype ownerEnd = first - 1;
  if (ownerEnd < owner.size() + 2 || name.sliced(ownerEnd - owner.size(), owner.size()) != owner) return parsed;
  if (pid <= 0) return parsed;
  parsed.pid = pid;
  parsed.kind = kind;
  parsed.target = name.sliced(1, ownerEnd - owner.size() - 1);
  parsed.letters = name.sliced(end - 6, 6);
  return parsed;
}

// The six letters of the copy of the file `name` (without folder) whose inode is `inode`:
// they tie the copy to that very file, however much of its name the copy's name holds.
QByteArray CopyLetters(QByteArrayView name, quint64 inode) {
  quint64 h = 14695981039346656037ull;
  const auto mix = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (char c : name) mix(static_cast<unsigned char>(c));
  mix(0);
  for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(inode >> (8 * i)));
  QByteArray letters;
  for (int i = 0; i < 6; ++i) {
    letters += kLetters[h % kLetterCount];
    h /= kLetterCount;
  }
  return letters;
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

// Flushes the folder's entries to disk; a file system that cannot flush a folder has
// nothing to flush.
bool SyncFolder(int dirFd) {
  if (Fault(AtomicFile::Step::FolderSync)) return false;
  if (dirFd < 0 || ::fsync(dirFd) == 0) return true;
  return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
}

// Writes the non-empty pieces from `next` to `end` to `fd`, every byte, however the system
// splits the writing up; false with errno set when a write fails. A fault injected at
// `step` fills the disk half-way: half the first piece is written, then the write fails.
bool WriteAll(int fd, iovec *next, iovec *end, AtomicFile::Step step = AtomicFile::Step::Write) {
  while (next != end) {
    if (Fault(step)) {
      const int err = errno;
      const ssize_t half = ::write(fd, next->iov_base, next->iov_len / 2);
      (void)half;
      errno = err;
      return false;
    }
    ssize_t n = ::writev(fd, next, static_cast<int>(end - next));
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

// Writes what `from` holds, from its start, into `to` from its start; `to` is left at the
// end of what was written. False with errno set; `step` is where tests make it fail.
bool CopyInto(int from, int to, AtomicFile::Step step) {
  if (::lseek(to, 0, SEEK_SET) != 0) return false;
  constexpr qsizetype kBuffer = qsizetype(256) * 1024;
  QByteArray buffer(kBuffer, Qt::Uninitialized);
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, buffer.data(), static_cast<size_t>(buffer.size()), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    iovec piece{buffer.data(), static_cast<size_t>(n)};
    if (!WriteAll(to, &piece, &piece + 1, step)) return false;
    at += n;
  }
}

// Cuts the file `fd` at its position and flushes it to disk; false with errno set.
bool EndAndSync(int fd) {
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  return end >= 0 && ::ftruncate(fd, end) == 0 && ::fsync(fd) == 0;
}

// Puts the copy `copy` (a name in the folder `dirFd`, or a path with AT_FDCWD) back into
// the file `target` as it is, flushed, and removes it; 0 or the error number. A copy
// that was not put back whole stays, for the next write to put back.
int PutBack(int dirFd, const char *copy, int target) {
  errno = 0;
  const int from = ::openat(dirFd, copy, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (from < 0) return FileError::FromErrno(errno ? errno : EIO);
  const bool whole = CopyInto(from, target, AtomicFile::Step::None) && EndAndSync(target);
  const int number = whole ? 0 : FileError::FromErrno(errno ? errno : EIO);
  ::close(from);
  if (!whole) return number;
  if (::unlinkat(dirFd, copy, 0) != 0 && errno != ENOENT) return FileError::FromErrno(errno);
  if (dirFd >= 0) ::fsync(dirFd);
  return 0;
}

// Takes the lock on the file `fd` that a writer into the file itself holds from before it
// keeps its copy until the copy is gone, waiting a while for another writer. `held` tells
// whether the file system keeps such locks. False with errno set where the other writer
// still holds it.
bool LockFile(int fd, bool *held) {
  *held = false;
  constexpr int kPauseMs = 2;
  for (int waited = 0;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      *held = true;
      return true;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (waited >= kLockWaitMs) return false;
    const timespec pause{0, static_cast<long>(kPauseMs) * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
    waited += kPauseMs;
  }
}

// Puts a stale copy that the sweep found in the folder `dirFd` back into its file: the one
// file among `names` whose name and inode its letters tell, unless a writer holds that
// file now or this account may not write it. A copy of no file there goes. True when the
// copy went.
bool PutBackSwept(int dirFd, const QByteArray &copy, const TemporaryName &parts, const QList<QByteArray> &names) {
  for (const QByteArray &name : names) {
    if (name != parts.target && (parts.target.size() < kMaxNameInTemporary || !name.startsWith(parts.target))) continue;
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, 0) != 0 || CopyLetters(name, st.st_ino) != parts.letters) continue;
    const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat opened {};
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    const bool put =
        unheld && ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && PutBack(dirFd, copy.constData(), fd) == 0;
    ::close(fd);
    return put;
  }
  return ::unlinkat(dirFd, copy.constData(), 0) == 0;
}

int Sweep(const QByteArray &folder) {
  Swept().insert(folder);
  DIR *dir = ::opendir(folder.constData());
  if (!dir) return 0;
  QList<QByteArray> names;
  while (const dirent *e = ::readdir(dir)) names.append(QByteArray(e->d_name));
  int removed = 0;
  const int dfd = ::dirfd(dir);
  for (const QByteArray &name : names) {
    const TemporaryName parts = ParseTemporary(name);
    if (parts.pid < 0) continue;
    struct stat st {};
    if (::fstatat(dfd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || !Stale(parts.pid, st))
      continue;
    if (parts.kind == Kind::Copy ? PutBackSwept(dfd, name, parts, names) : ::unlinkat(dfd, name.constData(), 0) == 0) ++removed;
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

// The access list `list` with reading and writing for the file's owner. The list is kept as
// a version of 4 bytes, then entries of a tag and permissions of 2 bytes and an id of 4,
// little-endian.
QByteArray OwnerReadsAndWrites(QByteArray list) {
  constexpr qsizetype kHead = 4, kEntry = 8;
  constexpr quint16 kOwnerTag = 0x01, kReadWrite = 06;
  for (qsizetype at = kHead; at + kEntry <= list.size(); at += kEntry) {
    uchar *entry = reinterpret_cast<uchar *>(list.data() + at);
    if (qFromLittleEndian<quint16>(entry) == kOwnerTag)
      qToLittleEndian<quint16>(qFromLittleEndian<quint16>(entry + 2) | kReadWrite, entry + 2);
  }
  return list;
}

// Gives the copy `fd` of the file of status `st` and access list `list` what lets none
// read it but those who may read that file, and this account, which owns the copy and
// has just read the file: the file's group, where this account may give it, with the
// file's bits and list; else no bits for the group and no list.
void ProtectCopy(int fd, const struct stat &st, const QByteArray &list) {
  struct stat own {};
  if (::fstat(fd, &own) != 0) return;
  const bool group = own.st_gid == st.st_gid || ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0;
  const mode_t others = st.st_mode & 0007, groups = st.st_mode & 0070;
  ::fchmod(fd, S_IRUSR | S_IWUSR | others | (group ? groups : 0));
  if (group && !TakeAccessList(fd, OwnerReadsAndWrites(list))) ::fchmod(fd, S_IRUSR | S_IWUSR | others);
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

// The target of one write: its names, what the file it replaces has that the new content
// keeps (permission bits, -1 for none, owner, group, access list), whether a file was
// there, and the folder open for flushing.
struct Target {
  QByteArray finalName;
  QByteArray folder;
  QByteArray fileName;
  int mode = -1;
  uid_t owner = static_cast<uid_t>(-1);
  gid_t group = static_cast<gid_t>(-1);
  quint64 inode = 0;
  QByteArray accessList;  // the replaced file's access list, if it has one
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
// file passes its permissions and owner on), opens its folder and sweeps it; returns 0
// or the error number.
int Prepare(const QString &path, int known, Target &t) {
  QFileInfo target(path);
  t.finalName = QFile::encodeName(target.absoluteFilePath());
  t.folder = QFile::encodeName(target.absolutePath());
  t.fileName = QFile::encodeName(target.fileName());
  errno = 0;
  struct stat st {};
  if (::stat(t.finalName.constData(), &st) == 0) {
    if (known < 0 && S_ISDIR(st.st_mode)) return FileError::AccessDenied;
    t.mode = known >= 0 ? known & 07777 : static_cast<int>(st.st_mode & 07777);
    t.owner = st.st_uid;
    t.group = st.st_gid;
    t.inode = st.st_ino;
    t.existed = true;
  } else if (known >= 0) {
    t.mode = known & 07777;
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

// What writers of the target left beside it: a copy of the very file, of whatever
// process, or a temporary file of a process gone (never one of this process's own, which
// are being written).
struct Leftover {
  QByteArray name;
  Kind kind;
  qint64 pid;
  struct stat st;
};

QList<Leftover> LeftBeside(const Target &t) {
  QList<Leftover> left;
  if (!t.existed || t.dirFd < 0) return left;
  const int dfd = ::dup(t.dirFd);
  DIR *dir = dfd < 0 ? nullptr : ::fdopendir(dfd);
  if (!dir) {
    if (dfd >= 0) ::close(dfd);
    return left;
  }
  ::rewinddir(dir);
  const QByteArray target = t.fileName.left(kMaxNameInTemporary);
  const QByteArray letters = CopyLetters(t.fileName, t.inode);
  const qint64 own = ::getpid();
  while (const dirent *e = ::readdir(dir)) {
    const QByteArrayView name(e->d_name);
    const TemporaryName parts = ParseTemporary(name);
    if (parts.pid < 0 || parts.target != target) continue;
    if (parts.kind == Kind::Copy ? parts.letters != letters : parts.pid == own) continue;
    Leftover l{name.toByteArray(), parts.kind, parts.pid, {}};
    if (::fstatat(t.dirFd, e->d_name, &l.st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(l.st.st_mode)) continue;
    if (parts.kind == Kind::Copy || Stale(parts.pid, l.st)) left.append(l);
  }
  ::closedir(dir);
  return left;
}

// Puts back into the target `fd` what a writer into it that ended before it was done left:
// with the target's lock held (`held`) every copy of it beside it was left so (where the
// file system keeps no locks, those of processes gone). The oldest is put back, the others
// go, and so do the temporary files of writers of the target that are gone. Returns 0 or
// the error number of the putting back.
int PutBackLeft(const Target &t, int fd, bool held) {
  QList<Leftover> left = LeftBeside(t);
  std::sort(left.begin(), left.end(), [](const Leftover &a, const Leftover &b) {
    return std::pair(a.st.st_mtim.tv_sec, a.st.st_mtim.tv_nsec) < std::pair(b.st.st_mtim.tv_sec, b.st.st_mtim.tv_nsec);
  });
  bool putBack = false;
  for (const Leftover &l : left) {
    if (l.kind != Kind::Copy) {
      ::unlinkat(t.dirFd, l.name.constData(), 0);
    } else if (held || Stale(l.pid, l.st)) {
      if (putBack) {
        ::unlinkat(t.dirFd, l.name.constData(), 0);
      } else {
        if (const int err = PutBack(t.dirFd, l.name.constData(), fd)) return err;
        putBack = true;
      }
    }
  }
  return 0;
}

// Before a new file takes the target's place: what writers of the target that ended before
// they were done left beside it is put back, or goes (PutBackLeft), so that a failure of
// this write leaves the target whole. A copy that cannot be put back (one this account
// may not read, a writer that holds the target past the wait) does not stop the write,
// which replaces the target whole: `obsolete` receives it, to go once the new file is in
// place. A write into the file itself takes the lock first; this one takes it only where
// a copy is there.
void PutBackBeforeReplacing(const Target &t, QList<QByteArray> &obsolete) {
  const QList<Leftover> left = LeftBeside(t);
  if (std::none_of(left.begin(), left.end(), [](const Leftover &l) { return l.kind == Kind::Copy; })) {
    for (const Leftover &l : left) ::unlinkat(t.dirFd, l.name.constData(), 0);
    return;
  }
  const int fd = ::open(t.finalName.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  bool held = false;
  struct stat st {};
  // Replaced meanwhile, the target has no copies.
  const bool put =
      fd >= 0 && LockFile(fd, &held) && (::fstat(fd, &st) != 0 || st.st_ino != t.inode || PutBackLeft(t, fd, held) == 0);
  if (fd >= 0) ::close(fd);
  if (put) return;
  for (const Leftover &l : LeftBeside(t))
    if (l.kind == Kind::Copy) obsolete.append(l.name);
}

// Creates the temporary file beside the target, readable by none but those who may read
// the target; its descriptor, or -1 with errno set. `tmp` receives its name.
int CreateTemporary(const Target &t, QByteArray &tmp) {
  constexpr int kTries = 100;
  const QByteArray prefix = t.folder + '/' + AtomicFile::TemporaryPrefix(t.fileName, ::getpid());
  errno = 0;
  if (Fault(AtomicFile::Step::Open)) return -1;
  for (int i = 0; i < kTries; ++i) {
    tmp = prefix;
    for (int k = 0; k < 6; ++k) tmp += kLetters[QRandomGenerator::global()->bounded(kLetterCount)];
    errno = 0;
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(t.mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file `fd` the owner and the group of the file it is to replace, so that
// renaming it over that file keeps them; whether it has them now. Root may, and an
// account that owns the file and may give it its group; a new target keeps what it has.
bool TakeOwner(int fd, const Target &t) {
  if (!t.existed) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (st.st_uid == t.owner && st.st_gid == t.group) return true;
  const uid_t owner = st.st_uid == t.owner ? static_cast<uid_t>(-1) : t.owner;
  const gid_t group = st.st_gid == t.group ? static_cast<gid_t>(-1) : t.group;
  return ::fchown(fd, owner, group) == 0 && ::fstat(fd, &st) == 0 && st.st_uid == t.owner && st.st_gid == t.group;
}

// Flushes and closes the written temporary file `fd` and puts it in place of the target;
// returns 0 or the error number, after which neither the temporary file nor a changed
// target is left.
int Commit(Target &t, int fd, const QByteArray &tmp) {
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

// Puts the written temporary file in place of the target (Commit); then the copies of the
// file it replaced that were not put back go.
int Replace(Target &t, int fd, const QByteArray &tmp, const QList<QByteArray> &obsolete) {
  const int err = Commit(t, fd, tmp);
  if (err == 0)
    for (const QByteArray &name : obsolete) ::unlinkat(t.dirFd, name.constData(), 0);
  return err;
}

// Makes the copy of the target `fd` (of status `st`) beside it, from the empty temporary
// file `tmpFd` (`tmp`): the old content, readable by none but who may read the target,
// flushed, then given the copy's name, which `copy` receives, and the folder flushed.
// Returns 0 or the error number; after a failure neither file is left and the target
// is as it was.
int KeepCopy(const Target &t, int fd, const struct stat &st, int tmpFd, const QByteArray &tmp, QByteArray &copy) {
  errno = 0;
  if (!CopyInto(fd, tmpFd, AtomicFile::Step::Copy)) return Fail(tmpFd, tmp);
  ProtectCopy(tmpFd, st, t.accessList);
  if (Fault(AtomicFile::Step::Sync) || ::fsync(tmpFd) != 0) return Fail(tmpFd, tmp);
  if (::close(tmpFd) != 0) return Fail(-1, tmp);
  copy = t.folder + '/' + AtomicFile::TemporaryPrefix(t.fileName, ::getpid()) + CopyLetters(t.fileName, st.st_ino) + kCopy;
  errno = 0;
  if (Fault(AtomicFile::Step::Rename) || ::rename(tmp.constData(), copy.constData()) != 0) return Fail(-1, tmp);
  if (!SyncFolder(t.dirFd)) return Fail(-1, copy);
  return 0;
}

// Writes the new content into the target itself, where a new file renamed over it would
// have another owner or group: the file keeps its owner, group, mode and access list, as
// an editor writes it. A copy of the old content is kept beside it, flushed, before the
// file is touched, and goes once the new content is flushed; a failure on the way puts
// it back, and what a writer killed on the way leaves the next write (or the sweep) puts
// back. The copy comes from the empty temporary file `tmpFd` (`tmp`) of this writer.
// `writeNew` writes the new content into the target from its start and leaves it at its
// end; false with errno set. Returns 0 or the error number.
int WriteInPlace(Target &t, int tmpFd, const QByteArray &tmp, const std::function<bool(int)> &writeNew) {
  errno = 0;
  const int fd = ::open(t.finalName.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(tmpFd, tmp);
  struct stat st {};
  bool held = false;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (errno == 0) errno = EACCES;
    ::close(fd);
    return Fail(tmpFd, tmp);
  }
  t.inode = st.st_ino;
  if (!LockFile(fd, &held)) {
    ::close(fd);
    return Fail(tmpFd, tmp);
  }
  if (const int err = PutBackLeft(t, fd, held)) {
    ::close(fd);
    ::close(tmpFd);
    ::unlink(tmp.constData());
    return err;
  }
  QByteArray copy;
  if (const int err = KeepCopy(t, fd, st, tmpFd, tmp, copy)) {
    ::close(fd);
    return err;
  }
  errno = 0;
  if (!writeNew(fd) || !EndAndSync(fd)) {
    const int number = FileError::FromErrno(errno ? errno : EIO);
    PutBack(AT_FDCWD, copy.constData(), fd);
    ::close(fd);
    return number;
  }
  ::unlink(copy.constData());
  if (t.dirFd >= 0) ::fsync(t.dirFd);
  ::close(fd);
  return 0;
}

}  // namespace

namespace AtomicFile {

int Write(const QString &path, std::initializer_list<QByteArrayView> pieces, int mode) {
  iovec parts[kMaxPieces];
  int count = 0;
  for (QByteArrayView piece : pieces) {
    if (piece.isEmpty()) continue;
    if (count == kMaxPieces) return FileError::FromErrno(EINVAL);
    parts[count++] = iovec{const_cast<char *>(piece.data()), static_cast<size_t>(piece.size())};
  }
  Target t;
  if (const int err = Prepare(path, mode, t)) return err;
  QByteArray tmp;
  const int fd = CreateTemporary(t, tmp);
  if (fd < 0) return Fail(-1, QByteArray());
  if (!TakeOwner(fd, t)) {
    return WriteInPlace(t, fd, tmp,
                        [&](int target) { return ::lseek(target, 0, SEEK_SET) == 0 && WriteAll(target, parts, parts + count); });
  }
  QList<QByteArray> obsolete;
  PutBackBeforeReplacing(t, obsolete);
  if (!WriteAll(fd, parts, parts + count)) return Fail(fd, tmp);
  return Replace(t, fd, tmp, obsolete);
}

int WriteByName(const QString &path, const std::function<int(const QByteArray &temporary)> &produce) {
  Target t;
  if (const int err = Prepare(path, -1, t)) return err;
  QByteArray tmp;
  const int fd = CreateTemporary(t, tmp);
  if (fd < 0) return Fail(-1, QByteArray());
  // Where the new file cannot keep the owner, it only carries the content into the target
  // and stays this account's alone.
  const bool replaces = TakeOwner(fd, t);
  QList<QByteArray> obsolete;
  if (replaces) PutBackBeforeReplacing(t, obsolete);
  else ::fchmod(fd, S_IRUSR | S_IWUSR);
  // The producer opens the file by its name and writes it whole; the descriptor stays
  // open for the flush, which reaches what was written through any descriptor.
  errno = 0;
  int err = Fault(Step::Write) ? FileError::FromErrno(errno) : produce(tmp);
  if (err != 0) {
    ::close(fd);
    ::unlink(tmp.constData());
    return err;
  }
  if (replaces) return Replace(t, fd, tmp, obsolete);
  ::close(fd);
  errno = 0;
  const int from = ::open(tmp.constData(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return Fail(-1, tmp);
  QByteArray copyTmp;
  const int copyFd = CreateTemporary(t, copyTmp);
  if (copyFd < 0) return Fail(from, tmp);
  err = WriteInPlace(t, copyFd, copyTmp, [from](int target) { return CopyInto(from, target, Step::Write); });
  ::close(from);
  ::unlink(tmp.constData());
  return err;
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
