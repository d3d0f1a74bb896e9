// Permission bits of files in tests: reading and setting them, the umask for a while, the
// owner of a file, and another account reaching files for a while.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <sys/types.h>

namespace FileModes {
// The permission bits of `path` (07777 of its status, links followed), or -1 without one.
int Of(const QString &path);
// Gives `path` the permission bits `mode`, whatever the umask; false on failure.
bool Set(const QString &path, int mode);
// The inode of `path`, or 0: a file written in place of another has a new one.
quint64 Inode(const QString &path);
// "0640" for messages.
std::string Text(int mode);
// What a new file takes under `umask`: read and write for those it leaves.
constexpr int NewFile(int umask) { return 0666 & ~umask; }

// The process's umask set to `mask` while the object lives; the old one comes back.
class ScopedUmask {
 public:
  explicit ScopedUmask(int mask);
  ~ScopedUmask();
  ScopedUmask(const ScopedUmask &) = delete;
  ScopedUmask &operator=(const ScopedUmask &) = delete;

 private:
  mode_t old_;
};

// The account that tests act as when they need one other than their own, and its group.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;
// Whether this process may give files to other accounts and act as one: it runs as root.
bool MayActAsAnother();
// Gives `path` to the account `uid` and the group `gid`; false on failure.
bool Own(const QString &path, uid_t uid, gid_t gid);
// The owner of `path`, or -1.
qint64 OwnerOf(const QString &path);

// While it lives, the calling thread reaches files as the account kOtherUser of group
// kOtherGroup does: its file-system ids are theirs, so open(2), rename(2) and the access
// checks decide as for that account, without root's privileges over files. Other threads,
// and the process's own ids, stay as they were. Only root may do this (MayActAsAnother).
class ScopedOtherAccount {
 public:
  ScopedOtherAccount();
  ~ScopedOtherAccount();
  ScopedOtherAccount(const ScopedOtherAccount &) = delete;
  ScopedOtherAccount &operator=(const ScopedOtherAccount &) = delete;
  // Whether the thread now acts as that account.
  bool Acting() const { return acting_; }

 private:
  bool acting_ = false;
};

// The SHA-256 of the file's bytes in hex; "missing" when it cannot be read.
std::string Sha256(const QString &path);
// The names in `folder` (hidden ones too), sorted: a temporary file left behind shows.
QStringList Names(const QString &folder);
// Gives the access list of `path` an entry for kOtherUser with the permissions `rwx` (0 to
// 7) and a mask that lets it through; false where the file system keeps no access lists.
bool GiveOtherAccountEntry(const QString &path, int rwx);
}  // namespace FileModes
