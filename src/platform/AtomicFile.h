// Writes a whole file safely: a temporary file in the target's folder, every step
// checked, flushed to disk, renamed over the target and the folder flushed, so a failure
// leaves the old file and a success survives a power cut. A file written in place of
// another takes that file's permission bits, owner, group and access list, a new one the
// user's default (the umask); the temporary file is never readable by more accounts than
// the file it becomes. Where the new file cannot be given the old one's owner and group
// (an account that may write a file it does not own), the content is written into the
// file itself: a copy of the old content, readable by none but who may read the file, is
// flushed beside it first and goes once the new content is flushed, so a failure puts the
// old content back and a writer killed on the way leaves the copy for the next write of
// the file (or the sweep) to put back; a reader meanwhile may find the file part written,
// as while an editor saves it. A file that this process may not open for writing
// is never replaced, though its folder would allow it: writing it is the access error
// (75), and nothing is written. Nor is a file whose folder the account may not write.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <initializer_list>

namespace AtomicFile {
// Writes `content` to `path`; returns 0, or the error number of FileError.
int Write(const QString &path, const QByteArray &content);
// Writes the pieces one after another as the file's content, without joining them first.
// `mode`, the permission bits of the existing regular file `path` when the caller has just
// taken its status, are the bits the file keeps; -1 takes them from the target.
int Write(const QString &path, std::initializer_list<QByteArrayView> pieces, int mode = -1);
// Writes `path` through `produce`, for writers that open a file by name: it is given the
// name of the empty temporary file beside the target and writes the whole content there,
// returning 0 or an error number of FileError. Then the file is flushed and renamed over
// the target as Write does (or, where Write writes into the target itself, its content is
// written there and it goes); on any failure the temporary file goes and the old one stays.
int WriteByName(const QString &path, const std::function<int(const QByteArray &temporary)> &produce);

// Writes `content` to the new file `path`, which must not exist yet: a file of that name is
// never touched, and `exists` (when given) is then set. The file is flushed to disk with
// its folder; after a failure no part of it is left. Returns 0 or the error number.
// `mode`, the permission bits of the file that `content` is a copy of, is what the new file
// takes whatever the umask; -1 gives the user's default. `group`, that file's group, is
// given to the new one where the user may (-1: the folder's default). `accessList`, that
// file's access list (AccessList), is given to the new one; the copy is not made without it.
int CreateNew(const QString &path, QByteArrayView content, bool *exists = nullptr, int mode = -1, qint64 group = -1,
              QByteArrayView accessList = {});
// The access list of the file `name` (encoded) as the system keeps it, or empty for none.
// The mode's group bits of a file with one are the list's mask, so the bits alone would
// give the file's group what the list gives named accounts; Write keeps the list.
QByteArray AccessList(const QByteArray &name);

// A step of Write (and of CreateNew) at which tests make the next write fail with an errno
// value. Written into the file itself, Write fails half-way through the new content, after
// the copy of the old one is kept; the copy itself fails at Copy, and its flush, naming and
// folder flush at Sync, Rename and FolderSync.
enum class Step { None, Open, Write, Sync, Rename, FolderSync, Copy };
void InjectFault(Step step, int err);
void ClearFault();

// The temporary files of Write are named ".<target>.brivel-tmp.<host>.<process id>.<6 letters>"
// (a kept old file while the folder is flushed adds ".old"; the copy of a file written into
// itself adds ".copy", its letters drawn from the target's whole name and inode, which tie it
// to that very file). Write removes the stale ones of a folder before it first writes into
// it, and those of its target before each write; a stale one is of this machine and of a
// process that no longer runs, or that started after the file was written. A copy is there
// only while its writer holds a lock on the file: the next write of the file, once it holds
// the lock, or the sweep, where the copy is stale, puts it back into the file, and it goes;
// a copy of no file there goes. Nothing else is ever removed.
// Whether the file `path` that process `pid` of this machine wrote can no longer be
// written by it: the process is gone, or started after the file was last written.
bool OwnerGone(qint64 pid, const QString &path);
// Removes the stale temporary files in `folder` (and, with `subfolders`, in every folder
// under it, links not followed), putting stale copies back into their files first; returns
// how many went. A copy whose file this account may not write, or that a writer holds,
// stays.
int RemoveStaleTemporaries(const QString &folder, bool subfolders = false);
// The start of the name of a temporary file that process `pid` of this machine writes for
// `target` (a file name without folder): ".<target>.brivel-tmp.<host>.<pid>.".
QByteArray TemporaryPrefix(const QByteArray &target, qint64 pid);
}

namespace TextFile {
constexpr qint64 kReadCap = 512ll * 1024 * 1024;
// Reads a whole file of at most `cap` bytes; returns 0, or the error number of FileError.
// `mode` and `group` (when given) receive the permission bits and the group of the file
// that was read.
int Read(const QString &path, QByteArray *content, qint64 cap = kReadCap, int *mode = nullptr, qint64 *group = nullptr);
// Splits a text into its lines: CR LF, a lone CR and a lone LF each end a line; a last
// line without a line end counts, an empty text has no lines.
QList<QByteArray> Lines(const QByteArray &content);
}

// Builds the content of a text file line by line, each line ended by CR LF.
class LineWriter {
 public:
  void Raw(const QByteArray &bytes);  // bytes as they stand (scrambled fields)
  void Raw(const char *bytes, qsizetype size);
  void Text(const QString &text);  // encoded in Windows-1251
  void Number(qint64 n);           // a number line, " 5 " / "-3 "
  const QByteArray &Data() const { return data_; }
  // Room for `bytes` more, so that a long file grows in one step.
  void Reserve(qsizetype bytes) { data_.reserve(data_.size() + bytes); }

 private:
  QByteArray data_;
};
