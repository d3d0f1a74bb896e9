// Permission bits of files in tests: reading and setting them, the umask for a while, the
// owner of a file, and another account reaching files for a while.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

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
// The group of `path`, or -1.
qint64 GroupOf(const QString &path);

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

// Runs `work` in a child process of this one that holds the ids of kOtherUser and
// kOtherGroup alone (real, effective and saved, no other groups), so none of root's
// privileges: the child ends with what `work` returns, 99 where it could not take the
// ids. Returns its process id, or -1 where this process may not (it is not root) or
// cannot start one. The child is a copy of this process: `work` sees what it has set up.
pid_t StartAsOtherAccount(const std::function<int()> &work);
// The same as the account `account` of the group `group`.
pid_t StartAsAccount(uid_t account, gid_t group, const std::function<int()> &work);
// What the child `pid` ended with: its exit code, or -1 when a signal ended it or it did
// not end within `timeoutMs` (it is then killed).
int EndOf(pid_t pid, int timeoutMs = 120000);

// The program and its arguments that start a program as kOtherUser of kOtherGroup, to be
// put before the program's path; empty where this process may not (it is not root) or
// the tool is missing.
QStringList OtherAccountLauncher();
// Gives the folder `folder`, and everything in it, to kOtherUser and kOtherGroup; false
// on failure.
bool GiveTreeToOtherAccount(const QString &folder);
// A home of the other account's own in `folder` (made): "NAME=value" entries of HOME and
// the XDG folders for a program it runs.
QStringList OtherAccountHome(const QString &folder);

// How a file that a program is to write over stands, who runs the program, and what the
// write comes to: the cases every writer of the programs is tried with.
enum class Outcome { Written, Refused, WrittenByRoot };
struct Situation {
  const char *what;
  bool byOther;    // the program runs as kOtherUser; else as this process
  bool rootsFile;  // the file is root's; else the running account's own
  int mode;
  Outcome outcome;
};
// A read-only file of the running account's own and a file of root's that only root may
// write, both refused to the other account; its own file made writable, written; a
// read-only file written when root runs the program (refused to any other account).
const std::vector<Situation> &WriterSituations();
// Whether the situation can be set up here: another account needs root.
bool CanSetUp(const Situation &s);
// Whether the write must come through.
bool Written(const Situation &s);
// Gives `path` the owner and the mode of the situation; false on failure.
bool Prepare(const QString &path, const Situation &s);
// The file of the situation made writable for the account that runs the program: its own,
// with the mode 0644.
bool MakeWritable(const QString &path, const Situation &s);

// The SHA-256 of the file's bytes in hex; "missing" when it cannot be read.
std::string Sha256(const QString &path);
// The names in `folder` (hidden ones too), sorted: a temporary file left behind shows.
QStringList Names(const QString &folder);
// Gives the access list of `path` an entry for kOtherUser with the permissions `rwx` (0 to
// 7) and a mask that lets it through; false where the file system keeps no access lists.
bool GiveOtherAccountEntry(const QString &path, int rwx);
// The same for the account `account`.
bool GiveAccountEntry(const QString &path, uid_t account, int rwx);
}  // namespace FileModes
