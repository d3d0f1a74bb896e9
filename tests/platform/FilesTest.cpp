// Files: error numbers and keys, the atomic writer with its failures and the permissions
// it gives, line splitting and the case-insensitive lookup of files written on Windows.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <cerrno>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "FaultPoints.h"
#include "FileModes.h"
#include "TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/PathLookup.h"

TEST(FileError, NumbersAndKeys) {
  EXPECT_EQ(FileError::FromErrno(ENOENT), 53);
  EXPECT_EQ(FileError::FromErrno(EACCES), 75);
  EXPECT_EQ(FileError::FromErrno(EROFS), 75);
  EXPECT_EQ(FileError::FromErrno(ENOSPC), 61);
  EXPECT_EQ(FileError::FromErrno(EIO), 57);
  EXPECT_EQ(FileError::ReadKey(53), QStringLiteral("FileNotFound"));
  EXPECT_EQ(FileError::ReadKey(75), QStringLiteral("FileNoOpen"));
  EXPECT_EQ(FileError::WriteKey(75), QStringLiteral("FileZashita"));
  EXPECT_EQ(FileError::WriteKey(61), QStringLiteral("FileNoSave"));
}

TEST(AtomicFile, WritesAndReplaces) {
  TempFolder dir;
  QString path = dir.File(QStringLiteral("a.txt"));
  ASSERT_EQ(AtomicFile::Write(path, "old"), 0);
  ASSERT_EQ(AtomicFile::Write(path, "new content"), 0);
  EXPECT_EQ(ReadBytes(path), QByteArray("new content"));
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
  const QByteArray big(300000, 'x');
  ASSERT_EQ(AtomicFile::Write(path, {QByteArrayView("head|"), QByteArrayView(), QByteArrayView(big), QByteArrayView("|tail")}),
            0);
  EXPECT_EQ(ReadBytes(path), "head|" + big + "|tail");
}

TEST(AtomicFile, EveryFailedStepKeepsTheOldFile) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("a.txt"));
  ASSERT_TRUE(WriteBytes(path, "old"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(
      path, [&](const FaultPoints::Point &p) { return AtomicFile::Write(path, "new") == p.number; });
  EXPECT_EQ(ReadBytes(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFile, ByNameTheProducerWritesBesideTheTargetAndItsFailureKeepsTheOldFile) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("book.xlsx"));
  ASSERT_TRUE(WriteBytes(path, "old"));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  const QFile::Permissions kept = QFile::permissions(path);
  QByteArray given;
  ASSERT_EQ(AtomicFile::WriteByName(path,
                                    [&](const QByteArray &temporary) {
                                      given = temporary;
                                      QFile f(QFile::decodeName(temporary));
                                      return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("new") == 3 ? 0 : 57;
                                    }),
            0);
  EXPECT_EQ(QFileInfo(QFile::decodeName(given)).absolutePath(), QFileInfo(path).absolutePath()) << "beside the target";
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(QFile::permissions(path), kept) << "the target's permissions kept";
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // A producer that fails half-way: its number, the old file, no temporary file.
  const auto halfWritten = [](const QByteArray &temporary) {
    QFile f(QFile::decodeName(temporary));
    return f.open(QIODevice::WriteOnly) && f.write("ne") == 2 ? 61 : 57;
  };
  EXPECT_EQ(AtomicFile::WriteByName(path, halfWritten), 61);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    return AtomicFile::WriteByName(path, [](const QByteArray &temporary) {
             QFile f(QFile::decodeName(temporary));
             return f.open(QIODevice::WriteOnly) && f.write("newer") == 5 ? 0 : 57;
           }) == p.number;
  });
}

namespace {
// A writer of the platform, writing "new" to `path`.
struct ModeWriter {
  const char *what;
  std::function<int(const QString &path)> write;
};

// Writes "new" by name, noting the permission bits the temporary file had when it was handed over.
int WriteNewByName(const QString &path, int *temporaryMode) {
  return AtomicFile::WriteByName(path, [temporaryMode](const QByteArray &temporary) {
    *temporaryMode = FileModes::Of(QFile::decodeName(temporary));
    QFile f(QFile::decodeName(temporary));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("new") == 3 ? 0 : 57;
  });
}

// The three ways of writing "new" in place of a file.
QList<ModeWriter> ReplacingWriters() {
  return {
      {"Write", [](const QString &p) { return AtomicFile::Write(p, "new"); }},
      {"Write with the mode known",
       [](const QString &p) { return AtomicFile::Write(p, {QByteArrayView("new")}, FileModes::Of(p)); }},
      {"WriteByName",
       [](const QString &p) {
         int temporaryMode = -1;
         return WriteNewByName(p, &temporaryMode);
       }},
  };
}

// The access list the system keeps for `path`, or empty.
QByteArray AccessListOf(const QString &path) {
  char value[512];
  const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", value, sizeof value);
  return n > 0 ? QByteArray(value, static_cast<qsizetype>(n)) : QByteArray();
}
}  // namespace

TEST(AtomicFile, AFileWrittenInPlaceOfAnotherOrCopiedBesideItKeepsItsPermissionsWhateverTheUmask) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("7а.rez"));
  const QString copy = dir.File(QStringLiteral("7а.rez.damaged-20261217-091300"));
  int temporaryMode = -1;
  const QList<ModeWriter> writers = {
      {"Write", [](const QString &p) { return AtomicFile::Write(p, "new"); }},
      {"Write with the mode known",
       [](const QString &p) { return AtomicFile::Write(p, {QByteArrayView("new")}, FileModes::Of(p)); }},
      {"WriteByName", [&](const QString &p) { return WriteNewByName(p, &temporaryMode); }},
  };
  // Owner only, group readers, group writers and all readers, others but not the group.
  // (A read-only file, which only root may write, is the case below.)
  for (const int mode : {0600, 0640, 0664, 0644, 0604}) {
    for (const int umask : {0, 022, 077}) {
      const FileModes::ScopedUmask mask(umask);
      const std::string where = FileModes::Text(mode) + " under umask " + FileModes::Text(umask);
      for (const ModeWriter &w : writers) {
        SCOPED_TRACE(std::string(w.what) + ", " + where);
        ASSERT_TRUE(WriteBytes(path, "old"));
        ASSERT_TRUE(FileModes::Set(path, mode));
        const quint64 before = FileModes::Inode(path);
        temporaryMode = -1;
        ASSERT_EQ(w.write(path), 0);
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_NE(FileModes::Inode(path), before) << "written in place of the file, not into it";
        EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(mode));
        if (temporaryMode >= 0) {
          EXPECT_EQ(temporaryMode & ~mode & 0777 & ~0200, 0)
              << "the temporary file gives no one more than the file: " << FileModes::Text(temporaryMode);
        }
        ASSERT_TRUE(QFile::remove(path));
      }
      // A copy kept beside its original, the bits taken as its bytes are read.
      SCOPED_TRACE("a copy, " + where);
      ASSERT_TRUE(WriteBytes(path, "original"));
      ASSERT_TRUE(FileModes::Set(path, mode));
      QByteArray bytes;
      int read = -1;
      ASSERT_EQ(TextFile::Read(path, &bytes, TextFile::kReadCap, &read), 0);
      EXPECT_EQ(FileModes::Text(read), FileModes::Text(mode));
      ASSERT_EQ(AtomicFile::CreateNew(copy, bytes, nullptr, read), 0);
      EXPECT_EQ(ReadBytes(copy), "original");
      EXPECT_EQ(FileModes::Text(FileModes::Of(copy)), FileModes::Text(mode));
      ASSERT_TRUE(QFile::remove(copy));
      ASSERT_TRUE(QFile::remove(path));
    }
  }
  EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no temporary file is left";
}

namespace {
// Whose a file or folder is: the writing account's own (its group too), root's, root's with
// the writing account's group, or the other account's.
enum class Whose { Writers, Roots, RootsWithWritersGroup, Others };

// What a write over a file comes to: written, refused as the access error, or written only
// when the writing account is root (which may write what root may).
enum class Outcome { Written, Refused, WrittenByRoot };

struct ProtectionCase {
  const char *what;
  bool byOther;  // written by the other account; else by this process as it is
  Whose file;
  int mode;
  int entry;  // the writing account's entry in the file's access list (rwx), or -1 for none
  Whose folder;
  Outcome outcome;
};

// Gives `path` to its owner in the case, seen from the writing account.
bool GiveTo(const QString &path, Whose whose, bool byOther) {
  const uid_t writer = byOther ? FileModes::kOtherUser : ::geteuid();
  const gid_t group = byOther ? FileModes::kOtherGroup : ::getegid();
  switch (whose) {
    case Whose::Writers: return FileModes::Own(path, writer, group);
    case Whose::Roots: return FileModes::Own(path, 0, 0);
    case Whose::RootsWithWritersGroup: return FileModes::Own(path, 0, group);
    case Whose::Others: return FileModes::Own(path, FileModes::kOtherUser, FileModes::kOtherGroup);
  }
  return false;
}
}  // namespace

// A file the writing account may not open for writing is never replaced, though its folder
// would let the new file be renamed over it: the access error, the file byte for byte as it
// was, no temporary file. What the account may write is written and keeps its mode. The
// decision is the system's own, by the account's ids: root writes a read-only file, an
// access list counts whichever way it goes.
TEST(AtomicFile, AFileTheAccountMayNotOpenForWritingIsNeverReplaced) {
  const ProtectionCase cases[] = {
      {"its own read-only file", true, Whose::Writers, 0444, -1, Whose::Writers, Outcome::Refused},
      {"another account's file that only its owner may write", true, Whose::Roots, 0644, -1, Whose::Writers, Outcome::Refused},
      {"another account's file that nobody may write", true, Whose::Roots, 0444, -1, Whose::Writers, Outcome::Refused},
      {"its own file, made writable", true, Whose::Writers, 0644, -1, Whose::Writers, Outcome::Written},
      {"its own file that only it may read and write", true, Whose::Writers, 0600, -1, Whose::Writers, Outcome::Written},
      {"another account's file that its group may write", true, Whose::RootsWithWritersGroup, 0664, -1, Whose::Writers,
       Outcome::Written},
      {"an access list that denies it the writing the others' bits give", true, Whose::Roots, 0666, 04, Whose::Writers,
       Outcome::Refused},
      {"an access list that gives it the writing the bits deny", true, Whose::Roots, 0644, 06, Whose::Writers, Outcome::Written},
      {"its own writable file in a folder it may not write", true, Whose::Writers, 0644, -1, Whose::Roots, Outcome::Refused},
      // Written into itself it could be, but with no copy of the old content beside it a
      // failure on the way would leave it half written.
      {"another account's file that its group may write, in a folder it may not write", true, Whose::RootsWithWritersGroup, 0664,
       -1, Whose::Roots, Outcome::Refused},
      {"this process's own read-only file", false, Whose::Writers, 0444, -1, Whose::Writers, Outcome::WrittenByRoot},
      {"a read-only file of another account", false, Whose::Others, 0444, -1, Whose::Writers, Outcome::WrittenByRoot},
  };
  const QList<ModeWriter> writers = ReplacingWriters();
  const bool root = ::geteuid() == 0;
  int ran = 0;
  for (const ProtectionCase &c : cases) {
    // Files of other accounts, and the other account itself, need root to set up.
    const bool needsRoot = c.byOther || c.file != Whose::Writers || c.folder != Whose::Writers;
    if (needsRoot && !FileModes::MayActAsAnother()) continue;
    const bool written = c.outcome == Outcome::Written || (c.outcome == Outcome::WrittenByRoot && root && !c.byOther);
    for (const ModeWriter &w : writers) {
      SCOPED_TRACE(std::string(c.what) + ", " + w.what);
      TempFolder dir;
      const QString path = dir.File(QStringLiteral("7а.rez"));
      ASSERT_TRUE(WriteBytes(path, "old"));
      ASSERT_TRUE(FileModes::Set(path, c.mode));
      if (c.file != Whose::Writers || c.byOther) {
        ASSERT_TRUE(GiveTo(path, c.file, c.byOther));
      }
      if (c.folder != Whose::Writers || c.byOther) {
        ASSERT_TRUE(GiveTo(dir.Path(), c.folder, c.byOther));
      }
      if (c.entry >= 0 && !FileModes::GiveOtherAccountEntry(path, c.entry)) {
        std::cout << "[ note ] " << c.what << ": the file system here keeps no access lists\n";
        break;
      }
      const std::string sha = FileModes::Sha256(path);
      const int mode = FileModes::Of(path);
      const qint64 owner = FileModes::OwnerOf(path);
      int err = -1;
      {
        std::optional<FileModes::ScopedOtherAccount> as;
        if (c.byOther) {
          ASSERT_TRUE(as.emplace().Acting());
        }
        err = w.write(path);
      }
      ++ran;
      EXPECT_EQ(FileModes::Names(dir.Path()), QStringList{QStringLiteral("7а.rez")}) << "no temporary file is left";
      EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(mode)) << "the mode kept";
      EXPECT_EQ(FileModes::OwnerOf(path), owner) << "the owner kept";
      if (written) {
        EXPECT_EQ(err, 0);
        EXPECT_EQ(ReadBytes(path), "new");
      } else {
        EXPECT_EQ(err, FileError::AccessDenied);
        EXPECT_EQ(FileModes::Sha256(path), sha) << "the file byte for byte as it was";
      }
    }
  }
  EXPECT_GT(ran, 0);

  // A new file in a folder of the writing account's own: written, with the user's default.
  if (FileModes::MayActAsAnother()) {
    const FileModes::ScopedUmask mask(022);
    TempFolder dir;
    ASSERT_TRUE(FileModes::Own(dir.Path(), FileModes::kOtherUser, FileModes::kOtherGroup));
    const QString path = dir.File(QStringLiteral("новый.rez"));
    int err = -1;
    {
      FileModes::ScopedOtherAccount as;
      ASSERT_TRUE(as.Acting());
      err = AtomicFile::Write(path, "new");
    }
    EXPECT_EQ(err, 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FileModes::OwnerOf(path), static_cast<qint64>(FileModes::kOtherUser));
    EXPECT_EQ(FileModes::Text(FileModes::Of(path)), "0644");
  }
}

TEST(AtomicFile, AFileWrittenInPlaceOfAnotherOrCopiedBesideItKeepsItsGroup) {
  // Only an account that may give a file any group can set up a file of a group not its own.
  if (::geteuid() != 0) GTEST_SKIP() << "needs an account that may give files other groups";
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("7а.rez"));
  const QString copy = dir.File(QStringLiteral("7а.rez.damaged-20261217-091300"));
  const auto groupOf = [](const QString &p) {
    struct stat st {};
    return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? static_cast<qint64>(st.st_gid) : -1;
  };
  const gid_t other = ::getegid() + 4321;
  const QList<ModeWriter> writers = ReplacingWriters();
  for (const ModeWriter &w : writers) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(WriteBytes(path, "old"));
    ASSERT_TRUE(FileModes::Set(path, 0640));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), static_cast<uid_t>(-1), other), 0);
    ASSERT_EQ(w.write(path), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(groupOf(path), static_cast<qint64>(other)) << "the group bits still mean the file's own group";
    EXPECT_EQ(FileModes::Text(FileModes::Of(path)), "0640");
  }
  QByteArray bytes;
  int mode = -1;
  qint64 group = -1;
  ASSERT_EQ(TextFile::Read(path, &bytes, TextFile::kReadCap, &mode, &group), 0);
  EXPECT_EQ(group, static_cast<qint64>(other));
  ASSERT_EQ(AtomicFile::CreateNew(copy, bytes, nullptr, mode, group), 0);
  EXPECT_EQ(groupOf(copy), static_cast<qint64>(other));
  EXPECT_EQ(FileModes::Text(FileModes::Of(copy)), "0640");
}

TEST(AtomicFile, AFileWrittenInPlaceOfAnotherKeepsItsAccessList) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("7а.rez"));
  for (const ModeWriter &w : ReplacingWriters()) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(WriteBytes(path, "old"));
    // The owner's group may read; one named account may read and write, so the mask, which
    // the group bits show, is read and write.
    ASSERT_TRUE(FileModes::Set(path, 0640));
    if (!FileModes::GiveOtherAccountEntry(path, 06)) GTEST_SKIP() << "the file system here keeps no access lists";
    const QByteArray list = AccessListOf(path);
    ASSERT_FALSE(list.isEmpty());
    ASSERT_EQ(FileModes::Text(FileModes::Of(path)), "0660");
    ASSERT_EQ(w.write(path), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(AccessListOf(path), list) << "without its list the file's group could write it";
    EXPECT_EQ(FileModes::Text(FileModes::Of(path)), "0660");
    ASSERT_TRUE(QFile::remove(path));
  }
  // A copy kept beside its original takes the list with the bits.
  ASSERT_TRUE(WriteBytes(path, "original"));
  ASSERT_TRUE(FileModes::Set(path, 0640));
  ASSERT_TRUE(FileModes::GiveOtherAccountEntry(path, 06));
  QByteArray bytes;
  int mode = -1;
  ASSERT_EQ(TextFile::Read(path, &bytes, TextFile::kReadCap, &mode), 0);
  const QString copy = dir.File(QStringLiteral("7а.rez.damaged-20261217-091300"));
  ASSERT_EQ(AtomicFile::CreateNew(copy, bytes, nullptr, mode, -1, AtomicFile::AccessList(QFile::encodeName(path))), 0);
  EXPECT_EQ(ReadBytes(copy), "original");
  EXPECT_EQ(AccessListOf(copy), AccessListOf(path));
  EXPECT_EQ(FileModes::Text(FileModes::Of(copy)), "0660");
  EXPECT_EQ(FileModes::Names(dir.Path()),
            QStringList({QStringLiteral("7а.rez"), QStringLiteral("7а.rez.damaged-20261217-091300")}))
      << "no temporary file is left";
}

TEST(AtomicFile, ANewFileTakesTheUsersDefault) {
  TempFolder dir;
  int temporaryMode = -1;
  const QList<ModeWriter> writers = {
      {"Write", [](const QString &p) { return AtomicFile::Write(p, "new"); }},
      {"WriteByName", [&](const QString &p) { return WriteNewByName(p, &temporaryMode); }},
      {"CreateNew", [](const QString &p) { return AtomicFile::CreateNew(p, "new"); }},
      {"CreateNew, no mode known", [](const QString &p) { return AtomicFile::CreateNew(p, "new", nullptr, -1); }},
  };
  for (const int umask : {022, 002, 077, 0}) {
    const FileModes::ScopedUmask mask(umask);
    for (const ModeWriter &w : writers) {
      SCOPED_TRACE(std::string(w.what) + " under umask " + FileModes::Text(umask));
      const QString path = dir.File(QStringLiteral("new.txt"));
      ASSERT_EQ(w.write(path), 0);
      EXPECT_EQ(ReadBytes(path), "new");
      EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(FileModes::NewFile(umask)));
      ASSERT_TRUE(QFile::remove(path));
    }
  }
  QByteArray none;
  int mode = 0;
  EXPECT_EQ(TextFile::Read(dir.File(QStringLiteral("missing")), &none, TextFile::kReadCap, &mode), 53);
  EXPECT_EQ(mode, -1) << "no bits of a file that was not read";
}

namespace {
// A process that has ended: its id belongs to nobody now.
qint64 EndedProcess() {
  QProcess p;
  p.start(QStringLiteral("/bin/true"), {});
  p.waitForStarted();
  const qint64 pid = p.processId();
  p.waitForFinished();
  return pid;
}

void Age(const QString &path, int seconds) {
  QFile f(path);
  f.open(QIODevice::ReadWrite);
  f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}
}  // namespace

TEST(AtomicFile, RemovesItsOwnStaleTemporariesAndNothingElse) {
  TempFolder dir;
  QDir(dir.Path()).mkpath(QStringLiteral("sub/deeper"));
  const qint64 ended = EndedProcess();
  const QString dead = QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("class.rez", ended) + "Ab12Cd");
  const QString deadKept = QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("class.rez", ended) + "Ab12Cd.old");
  // This process's own number on a file older than this process: a dead process had it.
  const QString reused =
      QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("b.txt", QCoreApplication::applicationPid()) + "Zz9Zz9");
  // Being written right now by a running process (this one).
  const QString live =
      QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("c.txt", QCoreApplication::applicationPid()) + "Qq1Qq1");
  QByteArray otherHost = AtomicFile::TemporaryPrefix("d.txt", ended);
  otherHost.replace(".brivel-tmp.", ".brivel-tmp.elsewhere");
  const QStringList others = {QStringLiteral("notes.txt"), QStringLiteral(".class.rez.Ab12Cd"),
                              QString::fromLocal8Bit(otherHost + "Ab12Cd"),
                              QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("e.txt", ended) + "Ab12"), live};
  for (const QString &name : QStringList{dead, deadKept, reused} + others) {
    ASSERT_TRUE(WriteBytes(dir.File(name), "x"));
    ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("sub/deeper/") + name), "x"));
  }
  Age(dir.File(reused), 3600);
  Age(dir.File(QStringLiteral("sub/deeper/") + reused), 3600);
  QDir(dir.Path()).mkdir(dead + QStringLiteral("x"));

  // The first write into a folder clears that folder only.
  ASSERT_EQ(AtomicFile::Write(dir.File(QStringLiteral("a.txt")), "new"), 0);
  const auto listing = [](const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  };
  QStringList expected = others + QStringList{QStringLiteral("a.txt")};
  expected.sort();
  EXPECT_EQ(listing(dir.Path()), expected);
  EXPECT_EQ(listing(dir.File(QStringLiteral("sub/deeper"))).size(), 8);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Path(), true), 3) << "the folders below, links not followed";
  expected.removeOne(QStringLiteral("a.txt"));
  EXPECT_EQ(listing(dir.File(QStringLiteral("sub/deeper"))), expected);
  EXPECT_TRUE(QFileInfo(dir.File(dead + QStringLiteral("x"))).isDir());
}

TEST(AtomicFile, RefusesFolderAndMissingFolder) {
  TempFolder dir;
  QDir(dir.Path()).mkdir(QStringLiteral("sub"));
  EXPECT_EQ(AtomicFile::Write(dir.File(QStringLiteral("sub")), "x"), 75);
  EXPECT_EQ(AtomicFile::Write(dir.File(QStringLiteral("none/a.txt")), "x"), 53);
}

TEST(TextFile, ReadsAndSplitsEveryLineEnd) {
  TempFolder dir;
  QByteArray none;
  EXPECT_EQ(TextFile::Read(dir.File(QStringLiteral("missing")), &none), 53);
  QString path = dir.File(QStringLiteral("t.txt"));
  ASSERT_TRUE(WriteBytes(path, QByteArray("a\r\nb\nc\rd\r\n\r\ne")));
  QByteArray content;
  ASSERT_EQ(TextFile::Read(path, &content), 0);
  EXPECT_EQ(TextFile::Lines(content), (QList<QByteArray>{"a", "b", "c", "d", "", "e"}));
  EXPECT_TRUE(TextFile::Lines(QByteArray()).isEmpty());
  EXPECT_EQ(TextFile::Lines(QByteArray("x\r\n")), QList<QByteArray>{"x"});
  EXPECT_EQ(TextFile::Read(path, &content, 4), 57) << "a file above the cap is refused";
}

TEST(TextFile, ReadsEveryByteWhateverSizeTheSystemReports) {
  TempFolder dir;
  QByteArray content("stale");
  const QString empty = dir.File(QStringLiteral("empty.txt"));
  ASSERT_TRUE(WriteBytes(empty, QByteArray()));
  ASSERT_EQ(TextFile::Read(empty, &content), 0);
  EXPECT_TRUE(content.isEmpty());
  // Larger than one read of the system's copy.
  QByteArray big(200001, Qt::Uninitialized);
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  const QString path = dir.File(QStringLiteral("big.bin"));
  ASSERT_TRUE(WriteBytes(path, big));
  ASSERT_EQ(TextFile::Read(path, &content), 0);
  EXPECT_TRUE(content == big);
  EXPECT_EQ(TextFile::Read(path, &content, big.size() - 1), 57);
  EXPECT_TRUE(content.isEmpty());
  // A file whose size is reported as 0 but that has bytes: read on to its end.
  QFile self(QStringLiteral("/proc/self/cmdline"));
  ASSERT_TRUE(self.open(QIODevice::ReadOnly));
  const QByteArray expected = self.readAll();
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_EQ(TextFile::Read(QStringLiteral("/proc/self/cmdline"), &content), 0);
  EXPECT_TRUE(content == expected);
}

TEST(LineWriter, WritesLinesWithCrLf) {
  LineWriter w;
  w.Text(QStringLiteral("Тест"));
  w.Number(7);
  w.Raw(QByteArray("\0x", 2));
  EXPECT_EQ(w.Data(), QByteArray("\xD2\xE5\xF1\xF2\r\n 7 \r\n\0x\r\n", 15));
}

TEST(PathLookup, FindsFilesWithoutRegardToCase) {
  TempFolder dir;
  ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("Tests/Member.BRV")), "x"));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("tests/member.brv"))), dir.File(QStringLiteral("Tests/Member.BRV")));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("tests\\MEMBER.brv"))), dir.File(QStringLiteral("Tests/Member.BRV")));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("none.brv"))), dir.File(QStringLiteral("none.brv")));
}
