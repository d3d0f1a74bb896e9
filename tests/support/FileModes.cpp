/*
 * Reads and sets the ownership, modes and access lists of files, and lets work run under a second
 * account so that the system itself decides what is refused. That account is reached in three
 * ways: a forked child that gives up its ids for good, a thread whose file-system ids change for a
 * scope, and a command prefix for starting a separate program. All three need effective user id 0
 * and report its absence by their result. For the writer situations, Prepare puts a file into the
 * described state, Written tells the expected result and MakeWritable opens the file to the
 * account that runs the program.
 */
#include "FileModes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <grp.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileModes {

int Of(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  // The mask drops the file type and keeps the setuid, setgid and sticky bits: 0100644 becomes
  // 0644.
  return static_cast<int>(st.st_mode & 07777);
}

bool Set(const QString &path, int mode) { return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0; }

quint64 Inode(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<quint64>(st.st_ino) : 0;
}

// Three is a minimum width after the literal 0: mode 4 gives "0004", and 04755 gives "04755".
std::string Text(int mode) { return mode < 0 ? "none" : QStringLiteral("0%1").arg(mode, 3, 8, QChar(u'0')).toStdString(); }

// umask returns the mask it replaces, which is how the old one is learned. The mask belongs to the
// whole process, so files made by other threads meanwhile follow it too.
ScopedUmask::ScopedUmask(int mask) : old_(::umask(static_cast<mode_t>(mask))) {}

ScopedUmask::~ScopedUmask() { ::umask(old_); }

bool MayActAsAnother() { return ::geteuid() == 0; }

bool Own(const QString &path, uid_t uid, gid_t gid) { return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0; }

// The wider signed type keeps -1 apart from every 32-bit user id.
qint64 OwnerOf(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<qint64>(st.st_uid) : -1;
}

qint64 GroupOf(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<qint64>(st.st_gid) : -1;
}

pid_t StartAsOtherAccount(const std::function<int()> &work) { return StartAsAccount(kOtherUser, kOtherGroup, work); }

pid_t StartAsAccount(uid_t account, gid_t group, const std::function<int()> &work) {
  if (!MayActAsAnother()) return -1;
  const pid_t pid = ::fork();
  // The parent leaves here, with the child's id or with -1 from a failed fork; what follows runs
  // in the child alone. The child ends through _exit, so it runs no exit handlers or static
  // destructors copied from the test process. Just the low eight bits of the result of `work`
  // reach the parent: 256 would read as 0.
  if (pid != 0) return pid;
  // The groups first: once the user id is another's, they can no longer be changed.
  const bool become =
      ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0 && ::setresuid(account, account, account) == 0;
  ::_exit(become ? work() : 99);
}

int EndOf(pid_t pid, int timeoutMs) {
  // Takes the -1 of a failed start directly. It must not go further: waitpid and kill give -1 a
  // meaning of their own, any child and every process that may be signalled.
  if (pid <= 0) return -1;
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    // Checked before the clock, so a child that has ended in time for this poll counts even when
    // the limit has just passed.
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return -1;
    // After the kill a blocking waitpid collects the child, so no zombie stays behind.
    if (clock.elapsed() > timeoutMs) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    ::usleep(1000);
  }
}

// The file-system ids are the thread's own (the system call, not a wrapper that would set
// them for every thread); asking with -1 changes nothing and tells the current one.
ScopedOtherAccount::ScopedOtherAccount() {
  if (!MayActAsAnother()) return;
  ::setfsgid(kOtherGroup);
  ::setfsuid(kOtherUser);
  // setfsuid and setfsgid return the previous id whether or not they succeed, so only asking again
  // shows that both changes took hold.
  acting_ = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == kOtherUser &&
            static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == kOtherGroup;
}

ScopedOtherAccount::~ScopedOtherAccount() {
  // The effective user id is untouched by the constructor, so this check answers as it did there.
  if (!MayActAsAnother()) return;
  // Back to root first: that gives the thread its privileges over files again.
  ::setfsuid(::geteuid());
  ::setfsgid(::getegid());
}

QStringList OtherAccountLauncher() {
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (!MayActAsAnother() || setpriv.isEmpty()) return {};
  return {setpriv, QStringLiteral("--reuid=%1").arg(kOtherUser), QStringLiteral("--regid=%1").arg(kOtherGroup),
          QStringLiteral("--clear-groups")};
}

bool GiveTreeToOtherAccount(const QString &folder) {
  bool given = Own(folder, kOtherUser, kOtherGroup);
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // lchown changes a link itself and not its target, which may lie outside the folder. The call
    // stands left of `given` so that it still runs for the remaining entries after one has failed.
    given = (::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherGroup) == 0) && given;
  }
  return given;
}

QStringList OtherAccountHome(const QString &folder) {
  QStringList entries;
  for (const auto &[name, sub] :
       {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
        std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}}) {
    // For a folder /tmp/x the first entry becomes "HOME=/tmp/x/home".
    const QString path = QDir(folder).absoluteFilePath(QLatin1String(sub));
    QDir().mkpath(path);
    Set(path, 0700);
    Own(path, kOtherUser, kOtherGroup);
    entries << QLatin1String(name) + u'=' + path;
  }
  return entries;
}

const std::vector<Situation> &WriterSituations() {
  static const std::vector<Situation> situations = {
      {"the other account over its own read-only file", true, false, 0444, Outcome::Refused},
      {"the other account over root's file that only root may write", true, true, 0644, Outcome::Refused},
      {"the other account over its own file, made writable", true, false, 0644, Outcome::Written},
      {"this process over a read-only file", false, false, 0444, Outcome::WrittenByRoot},
  };
  return situations;
}

// Without root just the last of the WriterSituations passes, as it needs neither the other account
// nor a file of root's.
bool CanSetUp(const Situation &s) { return MayActAsAnother() || (!s.byOther && !s.rootsFile); }

bool Written(const Situation &s) {
  // WrittenByRoot is settled at run time: the read-only file run by this process counts as written
  // under root and as refused under an ordinary account.
  return s.outcome == Outcome::Written || (s.outcome == Outcome::WrittenByRoot && !s.byOther && ::geteuid() == 0);
}

bool Prepare(const QString &path, const Situation &s) {
  if (MayActAsAnother()) {
    // A file of root's stays with this process even when the other account runs the program;
    // inside this branch the process is root.
    const bool other = s.byOther && !s.rootsFile;
    if (!Own(path, other ? kOtherUser : ::geteuid(), other ? kOtherGroup : ::getegid())) return false;
  }
  return Set(path, s.mode);
}

bool MakeWritable(const QString &path, const Situation &s) {
  // Unlike Prepare this ignores rootsFile: root's file in the second situation passes to
  // kOtherUser, so that the mode 0644 lets that account write.
  if (MayActAsAnother() && !Own(path, s.byOther ? kOtherUser : ::geteuid(), s.byOther ? kOtherGroup : ::getegid())) return false;
  return Set(path, 0644);
}

std::string Sha256(const QString &path) {
  QFile f(path);
  // A digest has 64 hex digits, so "missing" can't be mistaken for one; two unreadable files do
  // compare equal.
  if (!f.open(QIODevice::ReadOnly)) return "missing";
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

QStringList Names(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool GiveOtherAccountEntry(const QString &path, int rwx) { return GiveAccountEntry(path, kOtherUser, rwx); }

bool GiveAccountEntry(const QString &path, uid_t account, int rwx) {
  // The access list as the kernel keeps it in its extended attribute: a version, then
  // entries of a tag, permissions and an id, in the order of their tags.
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  constexpr std::uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;
  // Stands in the id field of entries that name no particular account.
  constexpr std::uint32_t kUndefined = 0xFFFFFFFFu;
  const int mode = Of(path);
  if (mode < 0) return false;
  const auto bits = [](int m) { return static_cast<std::uint16_t>(m & 7); };
  // With mode 0640 and rwx 6 the owner gets 6, the named account 6, the group 4, the mask 4 | 6 =
  // 6 and others 0. The mask caps the named account and the group, so without rwx in it the new
  // entry would be cut to 4. Afterwards the group bits of the mode show the mask, and Of returns
  // 0660.
  const Entry entries[] = {{kUserObj, bits(mode >> 6), kUndefined},
                           {kUser, static_cast<std::uint16_t>(rwx & 7), account},
                           {kGroupObj, bits(mode >> 3), kUndefined},
                           {kMask, static_cast<std::uint16_t>(bits(mode >> 3) | (rwx & 7)), kUndefined},
                           {kOther, bits(mode), kUndefined}};
  QByteArray value;
  const std::uint32_t version = 2;
  value.append(reinterpret_cast<const char *>(&version), sizeof version);
  // Fields are appended one by one: 4 bytes of version and five entries of 8 bytes make 44.
  for (const Entry &e : entries) {
    value.append(reinterpret_cast<const char *>(&e.tag), sizeof e.tag);
    value.append(reinterpret_cast<const char *>(&e.perm), sizeof e.perm);
    value.append(reinterpret_cast<const char *>(&e.id), sizeof e.id);
  }
  // Flag 0 creates the list or replaces an existing one, so an account named by an earlier call
  // loses its entry.
  return ::setxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", value.constData(),
                    static_cast<size_t>(value.size()), 0) == 0;
}

}  // namespace FileModes
