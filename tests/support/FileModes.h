// Permission bits of files in tests: reading and setting them, and the umask for a while.
#pragma once
#include <QString>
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
}  // namespace FileModes
