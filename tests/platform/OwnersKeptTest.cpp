// A file written in place of another keeps its owner and group as well as its mode and
// access list, whichever writer of the programs writes it: root gives the new file back to
// the old one's owner; an account that may write a file it does not own, through its group
// or an access list, writes the content into the file itself. A writer killed at any moment
// of that, or one that finds the disk full, leaves the old or the new content whole: in the
// file, or in the copy beside it that the next write or the sweep puts back. The other
// account is a child process of this one that holds its ids alone: these cases need root.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include "FaultPoints.h"
#include "FileModes.h"
#include "RunRoom.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "model/OpenTestM.h"
#include "model/SaveOptM.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "results/SaveExcelM.h"
#include "results/SaveInHTMLM.h"
#include "results/SaveRezultatM.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/SaveNewFileM.h"
#include "server/ServerState.h"

// A namespace of its own: the names it takes with `using` stay out of the test files built
// after this one in its batch.
namespace owners_kept_test {
using FileModes::kOtherGroup;
using FileModes::kOtherUser;

// daemon's account, which owns the files that the others write.
constexpr uid_t kOwner = 1;
// A group that neither account belongs to.
constexpr gid_t kForeignGroup = 4321;

// Who writes over a file of kOwner's, and how the file stands.
struct Situation {
  const char *what;
  bool byOther;  // the other account writes; else this process, root
  gid_t group;
  int mode;
  int entry;  // the other account's entry in the file's access list (rwx), or -1 for none
};
const Situation kRootOverAnothersFile{"root over another account's file with an access list", false, kForeignGroup, 0640, 06};
const Situation kThroughItsGroup{"the other account over a file it may write through its group", true, kOtherGroup, 0664, -1};
const Situation kThroughAnAccessList{"the other account over a file it may write through an access list", true, kForeignGroup,
                                     0640, 06};

// Gives `path` to kOwner with the situation's group, mode and access list.
bool GiveTo(const QString &path, const Situation &s) {
  ::removexattr(QFile::encodeName(path).constData(), "system.posix_acl_access");
  return FileModes::Own(path, kOwner, s.group) && FileModes::Set(path, s.mode) &&
         (s.entry < 0 || FileModes::GiveOtherAccountEntry(path, s.entry));
}

// A folder that the other account may write: root's, of the other account's group.
bool OpenToTheOtherAccount(const QString &folder) {
  return FileModes::Own(folder, 0, kOtherGroup) && FileModes::Set(folder, 0775);
}

// Whom a file is open to.
struct Protection {
  qint64 owner = -1;
  qint64 group = -1;
  int mode = -1;
  QByteArray accessList;
  bool operator==(const Protection &) const = default;
};

Protection ProtectionOf(const QString &path) {
  return {FileModes::OwnerOf(path), FileModes::GroupOf(path), FileModes::Of(path),
          AtomicFile::AccessList(QFile::encodeName(path))};
}

void PrintTo(const Protection &p, std::ostream *os) {
  *os << "owner " << p.owner << ", group " << p.group << ", mode " << FileModes::Text(p.mode) << ", access list "
      << p.accessList.toHex().toStdString();
}

// The writers' files beside the target: temporary files and copies.
QStringList Leftovers(const QString &folder) { return FileModes::Names(folder).filter(QStringLiteral(".brivel-tmp.")); }

QStringList Copies(const QString &folder) {
  QStringList copies;
  for (const QString &name : Leftovers(folder))
    if (name.endsWith(QStringLiteral(".copy"))) copies << folder + name;
  return copies;
}

// Whether a copy shows in `folder` within `timeoutMs`.
bool CopyShows(const QString &folder, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    if (!Copies(folder).isEmpty()) return true;
    QThread::usleep(100);
  }
  return false;
}

// `work` run by the other account; what it returns, or -1.
int AsOther(const std::function<int()> &work) { return FileModes::EndOf(FileModes::StartAsOtherAccount(work)); }

// Two contents of some size, the second shorter, so that writing it cuts the file.
QByteArray Content(int variant) {
  const QByteArray line =
      variant == 0 ? QByteArrayLiteral("старое содержимое, строка за строкой\r\n") : QByteArrayLiteral("new content\r\n");
  return line.repeated(variant == 0 ? 6000 : 2500);
}

const QString kTestNames[] = {QStringLiteral("Дроби"), QStringLiteral("Степени")};

const QString kGrades[] = {QStringLiteral(" 3"), QStringLiteral(" 5")};

qint64 MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString Row(const QString &surname, const QString &grade) {
  const QString cell = ResultRows::Cell();
  return surname + cell + grade + cell + QStringLiteral("80") + cell + QStringLiteral("15.12.2026 / 10:00:00");
}

// A class file of a few hundred pupils, of one test or the other.
ResultsFileContent ClassFile(int variant) {
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("Гимназия №2");
  c.RezNomerKlassa = QStringLiteral("7");
  c.RezNameKlassa = QStringLiteral("а");
  c.RezFioUchitelya = QStringLiteral("Орлова Н.В.");
  c.RezNameTest = kTestNames[variant];
  c.RezParol = QStringLiteral("ключ");
  for (int i = 0; i < 300; ++i) c.Rows.append(Row(QStringLiteral("Ученик%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral(" 4")));
  return c;
}

// Whether a message since the `from`-th says that a file could not be saved.
int SaveRefused(const RecordingWindows &windows, qsizetype from) {
  for (qsizetype i = from; i < windows.messages.size(); ++i) {
    const QString &text = windows.messages[i].text;
    if (text.contains(QStringLiteral("защищён от записи")) || text.contains(QStringLiteral("сохранить не возможно"))) return 1;
  }
  return 0;
}

// One of the programs' writers, writing one of two contents over a file.
struct Writer {
  const char *name;
  const char *file;
  // The program's state for writing into the folder of `path`.
  std::function<void(RunRoom &room, const QString &path)> setUp;
  // Writes a file there that the writer writes over; none: the writer may write a new one.
  std::function<void(const QString &path)> base;
  // Writes content `variant` (0 or 1) over `path`; 0 or the error.
  std::function<int(RunRoom &room, const QString &path, int variant)> write;
  // Which content the file holds, through the writer's reader; -1 for neither. None: the
  // writer writes the same bytes for the same content, which tell it.
  std::function<int(const QString &path)> read;
};

void PrintTo(const Writer &w, std::ostream *os) { *os << w.name; }

// The programs' writers: the safe writer's three ways, and every writer of the programs
// that writes in place of a file.
std::vector<Writer> Writers() {
  const auto server = [](const QString &path) { return QFileInfo(path).absolutePath() + QStringLiteral("/Server/"); };
  return {
      {"Write", "7а.txt", nullptr, nullptr, [](RunRoom &, const QString &p, int v) { return AtomicFile::Write(p, Content(v)); },
       nullptr},
      {"WriteInPiecesWithTheModeKnown", "7а.rez", nullptr, nullptr,
       [](RunRoom &, const QString &p, int v) {
         const QByteArray c = Content(v);
         const qsizetype third = c.size() / 3;
         const QByteArrayView all(c);
         return AtomicFile::Write(p, {all.first(third), all.sliced(third, third), all.sliced(2 * third)}, FileModes::Of(p));
       },
       nullptr},
      {"WriteByName", "7а.bin", nullptr, nullptr,
       [](RunRoom &, const QString &p, int v) {
         return AtomicFile::WriteByName(p, [v](const QByteArray &temporary) {
           QFile f(QFile::decodeName(temporary));
           return f.open(QIODevice::WriteOnly) && f.write(Content(v)) == Content(v).size() ? 0 : 57;
         });
       },
       nullptr},
      {"TheTestFile", "Дроби.brv",
       [](RunRoom &room, const QString &) {
         for (int q = 0; q < 60; ++q) room.AddChoice(4, {1});
       },
       nullptr,
       [](RunRoom &, const QString &p, int v) {
         TheTest().NameTest = kTestNames[v];
         TheTest().NameFileTest = p;
         return SaveTestM::SaveTest(p);
       },
       // Each save scrambles with a key of its own: the reader tells the content, and a
       // file cut short.
       [](const QString &p) {
         ::OpenTest t;
         OpenTestM::ReadFailure failure;
         if (OpenTestM::ReadTestFile(ReadBytes(p), p, t, &failure) != 0 || failure.cutShort || t.KolVoprosov != 60) return -1;
         return t.NameTest == kTestNames[0] ? 0 : t.NameTest == kTestNames[1] ? 1 : -1;
       }},
      {"TheResultsFileSavedByTheViewer", "7а.rez", nullptr, nullptr,
       [](RunRoom &, const QString &p, int v) {
         Results().PutFileContent(ClassFile(v));
         Results().NameFileRez = p;
         return SaveRezultatM::SaveRezultat(p);
       },
       nullptr},
      {"TheResultsFileRecordedByTheServer", "7а.rez",
       [server](RunRoom &, const QString &p) {
         QDir().mkpath(server(p));
         server::Srv().AppPath = server(p);
         server::MainM::ResetPanels();
       },
       [](const QString &p) { ASSERT_EQ(ResultsFile::Write(p, ClassFile(0)), 0); },
       [](RunRoom &, const QString &p, int v) {
         // A pupil's row: each of another pupil, the time of its sending in the surname.
         const QString relative = QDir(server::Srv().AppPath + QStringLiteral("..")).relativeFilePath(p);
         const QString row = Row(QStringLiteral("Белов") + QString::number(MonotonicNanoseconds()), kGrades[v]);
         const QByteArray answer =
             server::ResultsExchange::Handle(Cp1251::Encode(QStringLiteral("SaveRez|") + relative + u'|' + row));
         return answer == "OK|" ? 0 : std::max(1, answer.mid(answer.lastIndexOf('|') + 1).toInt());
       },
       // The file grows by a row each time: it reads back whole, and its last row tells
       // the content.
       [](const QString &p) {
         ResultsFileContent c;
         ResultsReadReport report;
         if (ResultsFile::Read(p, ResultsFile::kModeOpen, c, &report) != 0 || report.Damaged) return -1;
         qint64 latest = -1;
         QString grade;
         for (const QString &row : c.Rows) {
           const QString surname = row.section(ResultRows::Cell(), 0, 0);
           if (!surname.startsWith(QStringLiteral("Белов")) || surname.mid(5).toLongLong() < latest) continue;
           latest = surname.mid(5).toLongLong();
           grade = row.section(ResultRows::Cell(), 1, 1);
         }
         return grade == kGrades[0] ? 0 : grade == kGrades[1] ? 1 : -1;
       }},
      {"TheOptionsFile", "Мои.opt", nullptr, nullptr,
       [](RunRoom &room, const QString &p, int v) {
         Model().BezOtveta = v;
         room.windows.dialogPaths = {p};
         const qsizetype from = room.windows.messages.size();
         SaveOptM::SaveOptFile();
         return SaveRefused(room.windows, from);
       },
       nullptr},
      {"TheWorkbook", "7а.xlsx", nullptr, nullptr,
       [](RunRoom &, const QString &p, int v) {
         Results().PutFileContent(ClassFile(v));
         Results().NameFileRez = p;
         return SaveExcelM::SaveExcel(p);
       },
       // The book records when it was made: the test's name in its cells tells it.
       [](const QString &p) {
         const QJsonObject cells = ReadWorkbook(p);
         for (int v : {0, 1})
           for (const QJsonValue &cell : cells)
             if (cell.toString() == kTestNames[v]) return v;
         return -1;
       }},
      {"TheHtmlExport", "7а.html", nullptr, nullptr,
       [](RunRoom &room, const QString &p, int v) {
         Shell().ActiveFormName = QStringLiteral("frmProydenyeTesty");
         Results().PassedTestsHtml = QStringLiteral("<html><body><p>%1</p></body></html>").arg(QString::fromUtf8(Content(v)));
         room.windows.dialogPaths = {p};
         room.windows.answer = 6;  // Yes, write over it
         const qsizetype from = room.windows.messages.size();
         SaveInHTMLM::SaveInHTML();
         return SaveRefused(room.windows, from);
       },
       nullptr},
      {"TheServersAddressFile", "IP_adres.ini", nullptr, nullptr,
       [](RunRoom &, const QString &p, int v) {
         return server::SaveNewFileM::SaveNewFile(p, v == 0 ? QStringLiteral("10.0.0.7") : QStringLiteral("192.168.100.12"));
       },
       nullptr},
  };
}

// One writer over its file in a folder the other account may write, with what each of its
// two contents looks like.
class EveryWriter : public ::testing::TestWithParam<Writer> {
 protected:
  void SetUp() override {
    if (!FileModes::MayActAsAnother()) GTEST_SKIP() << "another account needs root";
    ASSERT_TRUE(OpenToTheOtherAccount(dir.Path()));
    path = dir.File(QString::fromUtf8(w.file));
    if (w.setUp) w.setUp(room, path);
    // Each content once as each account writes it, in a folder of its own: a writer may
    // write what the account's own settings hold.
    for (const bool byOther : {false, true}) {
      const QString sample = dir.File(QStringLiteral("sample%1/").arg(byOther) + QString::fromUtf8(w.file));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(sample).absolutePath()));
      ASSERT_TRUE(OpenToTheOtherAccount(QFileInfo(sample).absolutePath()));
      if (w.base) {
        w.base(sample);
        ASSERT_TRUE(FileModes::Own(sample, kOtherUser, kOtherGroup));
      }
      for (int v : {0, 1}) {
        ASSERT_EQ(byOther ? AsOther([&] { return w.write(room, sample, v); }) : w.write(room, sample, v), 0);
        written[byOther][v] = ReadBytes(sample);
      }
      ASSERT_NE(written[byOther][0], written[byOther][1]);
    }
    if (w.base) w.base(path);
  }

  // Which content the file holds whole; -1 for neither.
  int Held(const QString &file) const {
    if (w.read) return w.read(file);
    const QByteArray bytes = ReadBytes(file);
    for (int v : {0, 1})
      if (bytes == written[0][v] || bytes == written[1][v]) return v;
    return -1;
  }
  // Which content a copy holds whole, read as a file of the writer's name.
  int HeldByCopy(const QString &copy) const {
    const QString as = scratch.File(QString::fromUtf8(w.file));
    QFile::remove(as);
    return QFile::copy(copy, as) ? Held(as) : -1;
  }

  const Writer &w = GetParam();
  RunRoom room;
  TempFolder dir;
  TempFolder scratch;
  QString path;
  QByteArray written[2][2];  // by this process and by the other account, of each content
};

TEST_P(EveryWriter, KeepsTheOwnerGroupModeAndAccessListOfTheFileItWritesOver) {
  for (const Situation &s : {kRootOverAnothersFile, kThroughItsGroup, kThroughAnAccessList}) {
    SCOPED_TRACE(s.what);
    ASSERT_EQ(w.write(room, path, 0), 0);
    ASSERT_TRUE(GiveTo(path, s));
    const Protection before = ProtectionOf(path);
    const quint64 inode = FileModes::Inode(path);
    EXPECT_EQ(s.byOther ? AsOther([&] { return w.write(room, path, 1); }) : w.write(room, path, 1), 0);
    EXPECT_EQ(Held(path), 1);
    EXPECT_EQ(ProtectionOf(path), before);
    if (s.byOther) {
      EXPECT_EQ(FileModes::Inode(path), inode) << "written into the file itself";
    }
    EXPECT_EQ(Leftovers(dir.Path()), QStringList());
  }
}

// The other account writes the two contents in turn over a file it may write through its
// group until it is killed: at a random moment, or while the copy of the old content lies
// beside the file. The file is then whole, or the copy is; the sweep at a start, or the
// next writer, puts it back; nothing is left after the next write.
TEST_P(EveryWriter, AKillAtAnyMomentOfAWriteIntoTheFileLeavesTheOldOrTheNewContentWhole) {
  constexpr int kRounds = 20;
  ASSERT_EQ(w.write(room, path, 0), 0);
  ASSERT_TRUE(GiveTo(path, kThroughItsGroup));
  const Protection kept = ProtectionOf(path);
  const quint64 inode = FileModes::Inode(path);
  std::mt19937 random(20261217);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t writer = FileModes::StartAsOtherAccount([&] {
      for (int n = 0;; ++n)
        if (const int err = w.write(room, path, n % 2)) return err;
    });
    ASSERT_GT(writer, 0);
    if (round % 2 == 0) {
      QThread::usleep(random() % 30000);
    } else {
      EXPECT_TRUE(CopyShows(dir.Path(), 30000)) << "the file is written into itself";
      QThread::usleep(random() % 2000);
    }
    ::kill(writer, SIGKILL);
    EXPECT_EQ(FileModes::EndOf(writer), -1) << "killed, not ended by a failed write";

    const QStringList copies = Copies(dir.Path());
    ASSERT_LE(copies.size(), 1);
    int inCopy = -1;
    if (copies.isEmpty()) {
      EXPECT_GE(Held(path), 0) << "the file is whole";
    } else {
      inCopy = HeldByCopy(copies[0]);
      EXPECT_GE(inCopy, 0) << "the copy is whole";
      const Protection copy = ProtectionOf(copies[0]);
      EXPECT_EQ(copy.owner, static_cast<qint64>(kOtherUser));
      EXPECT_EQ(copy.group, kept.group);
      EXPECT_EQ(copy.mode & 077 & ~kept.mode, 0) << "the copy is open to no one the file is not open to";
    }
    // Every third kill a start's sweep puts back what it left; after the others the next
    // writer does.
    if (round % 3 == 2) {
      AtomicFile::RemoveStaleTemporaries(dir.Path());
      EXPECT_GE(Held(path), 0);
      if (inCopy >= 0) {
        EXPECT_EQ(Held(path), inCopy) << "the copy put back";
      }
      EXPECT_EQ(Leftovers(dir.Path()), QStringList());
    }
    EXPECT_EQ(ProtectionOf(path), kept);
  }
  EXPECT_EQ(AsOther([&] { return w.write(room, path, 1); }), 0);
  EXPECT_EQ(Held(path), 1);
  EXPECT_EQ(Leftovers(dir.Path()), QStringList()) << "nothing left after the next write";
  EXPECT_EQ(ProtectionOf(path), kept);
  EXPECT_EQ(FileModes::Inode(path), inode);
}

INSTANTIATE_TEST_SUITE_P(OwnersKept, EveryWriter, ::testing::ValuesIn(Writers()),
                         [](const ::testing::TestParamInfo<Writer> &info) { return std::string(info.param.name); });

// The safe writer written into a file itself by the other account, over a file of kOwner's
// that it may write through its group, in a folder it may write.
class IntoTheFileItself : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileModes::MayActAsAnother()) GTEST_SKIP() << "another account needs root";
    ASSERT_TRUE(OpenToTheOtherAccount(dir.Path()));
    ASSERT_TRUE(WriteBytes(path, Content(0)));
    ASSERT_TRUE(GiveTo(path, kThroughItsGroup));
  }

  // Starts the other account (or `account` of `group`) writing the two contents in turn
  // until it is stopped.
  pid_t StartWriting(uid_t account = kOtherUser, gid_t group = kOtherGroup) const {
    return FileModes::StartAsAccount(account, group, [this] {
      for (int n = 1;; ++n)
        if (const int err = AtomicFile::Write(path, Content(n % 2))) return err;
    });
  }
  // A writer of the other account that `signal` stopped or killed while its copy lay
  // beside the file; one that had removed its copy before the signal came is tried again.
  // -1 when none could be caught so.
  pid_t WithACopy(int signal, uid_t account = kOtherUser, gid_t group = kOtherGroup) const {
    constexpr int kTries = 100;
    for (int tries = 0; tries < kTries; ++tries) {
      const pid_t writer = StartWriting(account, group);
      if (writer <= 0) return -1;
      const bool shown = CopyShows(dir.Path(), 30000);
      ::kill(writer, signal);
      int status = 0;
      if (signal == SIGSTOP) ::waitpid(writer, &status, WUNTRACED);
      if (shown && !Copies(dir.Path()).isEmpty()) {
        if (signal == SIGKILL) FileModes::EndOf(writer);
        return writer;
      }
      ::kill(writer, SIGKILL);
      FileModes::EndOf(writer);
      if (!shown) return -1;
    }
    return -1;
  }
  bool Whole(const QString &file) const {
    const QByteArray bytes = ReadBytes(file);
    return bytes == Content(0) || bytes == Content(1);
  }

  TempFolder dir;
  const QString path = dir.File(QStringLiteral("7а.rez"));
};

// Each step failing: the old file byte for byte, its owner, nothing beside it; the copy of
// the old content failing too, and the new content failing half-way after it, which the
// copy puts back.
TEST_F(IntoTheFileItself, EveryFailedStepKeepsTheOldFileAndItsOwner) {
  QList<FaultPoints::Point> points = FaultPoints::Steps();
  points.append({AtomicFile::Step::Copy, ENOSPC, 61, "disk full while the copy is written"});
  const Protection kept = ProtectionOf(path);
  const quint64 inode = FileModes::Inode(path);
  const QList<std::pair<const char *, std::function<int()>>> writers = {
      {"Write", [&] { return AtomicFile::Write(path, Content(1)); }},
      {"WriteByName", [&] {
         return AtomicFile::WriteByName(path, [](const QByteArray &temporary) {
           QFile f(QFile::decodeName(temporary));
           return f.open(QIODevice::WriteOnly) && f.write(Content(1)) == Content(1).size() ? 0 : 57;
         });
       }}};
  FileModes::ScopedOtherAccount as;
  ASSERT_TRUE(as.Acting());
  for (const auto &[what, write] : writers) {
    for (const FaultPoints::Point &p : points) {
      SCOPED_TRACE(std::string(what) + ", " + p.what);
      AtomicFile::InjectFault(p.step, p.err);
      EXPECT_EQ(write(), p.number);
      AtomicFile::ClearFault();
      EXPECT_EQ(ReadBytes(path), Content(0));
      EXPECT_EQ(FileModes::Inode(path), inode);
      EXPECT_EQ(ProtectionOf(path), kept);
      EXPECT_EQ(Leftovers(dir.Path()), QStringList());
    }
  }
}

// A disk that fills up (a file-size limit, which fails the write as a full disk does)
// while the copy is written leaves the file untouched; while the new content is written
// the copy puts the old one back.
TEST_F(IntoTheFileItself, AFullDiskLeavesTheOldContent) {
  constexpr rlim_t kLimit = 64 * 1024;
  const QByteArray small = QByteArray("small\r\n").repeated(1000), big = QByteArray("big\r\n").repeated(20000);
  const auto byName = [this](const QByteArray &content) {
    return AtomicFile::WriteByName(path, [&content](const QByteArray &temporary) {
      QFile f(QFile::decodeName(temporary));
      return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() ? 0 : 57;
    });
  };
  const struct {
    const char *what;
    QByteArray old;
    QByteArray written;
    std::function<int(const QByteArray &)> write;
  } cases[] = {
      {"Write, the copy of a large file", big, small, [this](const QByteArray &c) { return AtomicFile::Write(path, c); }},
      {"Write, large content over a small file", small, big, [this](const QByteArray &c) { return AtomicFile::Write(path, c); }},
      {"WriteByName, the copy of a large file", big, small, byName},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteBytes(path, c.old));
    ASSERT_TRUE(GiveTo(path, kThroughItsGroup));
    const quint64 inode = FileModes::Inode(path);
    const int err = AsOther([&] {
      const rlimit limit{kLimit, kLimit};
      ::signal(SIGXFSZ, SIG_IGN);
      return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? c.write(c.written) : 98;
    });
    EXPECT_EQ(err, FileError::DiskFull);
    EXPECT_EQ(ReadBytes(path), c.old);
    EXPECT_EQ(FileModes::Inode(path), inode);
    EXPECT_EQ(FileModes::OwnerOf(path), static_cast<qint64>(kOwner));
    EXPECT_EQ(Leftovers(dir.Path()), QStringList());
  }
}

// The copy of the old content is open to no one the file is not open to: the file's group
// with the file's bits, and its access list, where the writer may give that group; no bits
// for a group and no list where it may not. The writer owns the copy and may read it.
TEST_F(IntoTheFileItself, TheCopyIsOpenToNoOneTheFileIsNotOpenTo) {
  const struct {
    Situation situation;
    bool groupKept;
  } cases[] = {
      {kThroughItsGroup, true},
      {kThroughAnAccessList, false},
      {{"an access list and the other account's group", true, kOtherGroup, 0640, 06}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.situation.what);
    ASSERT_TRUE(GiveTo(path, c.situation));
    const Protection file = ProtectionOf(path);
    const pid_t writer = WithACopy(SIGSTOP);
    ASSERT_GT(writer, 0);
    const QStringList copies = Copies(dir.Path());
    ASSERT_EQ(copies.size(), 1);
    const Protection copy = ProtectionOf(copies[0]);
    ::kill(writer, SIGKILL);
    FileModes::EndOf(writer);
    EXPECT_EQ(copy.owner, static_cast<qint64>(kOtherUser));
    EXPECT_EQ(copy.mode & 0600, 0600);
    EXPECT_EQ(copy.mode & 07, file.mode & 07);
    if (c.groupKept) {
      EXPECT_EQ(copy.group, file.group);
      EXPECT_EQ(copy.mode & 070, file.mode & 070);
      // The owner's entry comes first; the others are the file's.
      constexpr qsizetype kFirstEntryEnd = 12;
      EXPECT_EQ(copy.accessList.mid(kFirstEntryEnd), file.accessList.mid(kFirstEntryEnd));
      EXPECT_EQ(copy.accessList.isEmpty(), file.accessList.isEmpty());
    } else {
      EXPECT_EQ(copy.mode & 070, 0);
      EXPECT_TRUE(copy.accessList.isEmpty());
    }
    EXPECT_EQ(AsOther([&] { return AtomicFile::Write(path, Content(1)); }), 0);
    EXPECT_EQ(ReadBytes(path), Content(1));
    EXPECT_EQ(ProtectionOf(path), file);
    EXPECT_EQ(Leftovers(dir.Path()), QStringList());
  }
}

// A writer stopped while its copy lies beside the file still runs: the sweep leaves its
// copy, and the next writer waits for it. Killed, it leaves the copy to that writer, which
// puts it back and writes.
TEST_F(IntoTheFileItself, AWriterThatStillRunsKeepsItsCopyAndTheNextWaitsForIt) {
  const pid_t stopped = WithACopy(SIGSTOP);
  ASSERT_GT(stopped, 0);
  const QStringList copies = Copies(dir.Path());
  ASSERT_EQ(copies.size(), 1);
  const QByteArray half = ReadBytes(path);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Path()), 0);
  EXPECT_EQ(Copies(dir.Path()), copies);
  EXPECT_EQ(ReadBytes(path), half);

  const pid_t next = FileModes::StartAsOtherAccount([this] { return AtomicFile::Write(path, Content(1)); });
  QThread::msleep(300);
  int status = 0;
  EXPECT_EQ(::waitpid(next, &status, WNOHANG), 0) << "the next writer waits";
  ::kill(stopped, SIGKILL);
  FileModes::EndOf(stopped);
  EXPECT_EQ(FileModes::EndOf(next), 0);
  EXPECT_EQ(ReadBytes(path), Content(1));
  EXPECT_EQ(Leftovers(dir.Path()), QStringList());
}

// A copy left by a killed writer goes back into its own file only: not where the account
// that sweeps may not write the file, and not into a file that has since taken its place,
// which stays as it is while the copy goes.
TEST_F(IntoTheFileItself, ALeftCopyGoesBackIntoItsOwnFileOnly) {
  ASSERT_GT(WithACopy(SIGKILL), 0);
  const QStringList copies = Copies(dir.Path());
  ASSERT_EQ(copies.size(), 1);
  const QByteArray left = ReadBytes(path);

  ASSERT_TRUE(FileModes::Set(path, 0644));
  EXPECT_EQ(AsOther([this] { return AtomicFile::RemoveStaleTemporaries(dir.Path()); }), 0);
  EXPECT_EQ(Copies(dir.Path()), copies) << "a file the account may not write is not written";
  EXPECT_EQ(ReadBytes(path), left);

  const QString other = dir.File(QStringLiteral("other"));
  ASSERT_TRUE(WriteBytes(other, "another file"));
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.Path()), 1);
  EXPECT_EQ(ReadBytes(path), "another file");
  EXPECT_EQ(Leftovers(dir.Path()), QStringList());
}

// The owner writes its file in place of the old one, where a copy that another account
// left beside it is one it may not read: the write replaces the file whole and the copy,
// of the file it replaced, goes.
TEST_F(IntoTheFileItself, ACopyTheOwnerMayNotReadDoesNotStopItsWrite) {
  // An account of a group of its own that may write the file through its access list.
  constexpr uid_t kThird = 65533;
  constexpr gid_t kThirdGroup = 65533;
  ASSERT_TRUE(FileModes::Set(dir.Path(), 0777));
  ASSERT_TRUE(FileModes::Own(path, kOtherUser, kOtherGroup));
  ASSERT_TRUE(FileModes::Set(path, 0660));
  ASSERT_TRUE(FileModes::GiveAccountEntry(path, kThird, 06));
  ASSERT_GT(WithACopy(SIGKILL, kThird, kThirdGroup), 0);
  const QStringList copies = Copies(dir.Path());
  ASSERT_EQ(copies.size(), 1);
  ASSERT_EQ(FileModes::Of(copies[0]) & 077, 0) << "a copy the owner may not read";
  const Protection file = ProtectionOf(path);
  EXPECT_EQ(AsOther([this] { return AtomicFile::Write(path, Content(1)); }), 0);
  EXPECT_EQ(ReadBytes(path), Content(1));
  EXPECT_EQ(ProtectionOf(path), file);
  EXPECT_EQ(Leftovers(dir.Path()), QStringList());
}

// Two writers at once, each writing its own content many times into the file: one writes
// at a time, so every copy of the old content is whole (none is taken from a file the
// other is writing), the file is one of them whole at the end, and nothing is left.
TEST_F(IntoTheFileItself, TwoWritersAtOnceNeverMixTheirContents) {
  constexpr int kWrites = 60;
  const auto writing = [this](int variant) {
    return FileModes::StartAsOtherAccount([this, variant] {
      for (int n = 0; n < kWrites; ++n)
        if (const int err = AtomicFile::Write(path, Content(variant))) return err;
      return 0;
    });
  };
  const pid_t first = writing(0), second = writing(1);
  int running = 2, copies = 0, broken = 0;
  int ended[2] = {-1, -1};
  while (running > 0) {
    for (const QString &copy : Copies(dir.Path())) {
      const QByteArray bytes = ReadBytes(copy);
      if (bytes.isEmpty()) continue;  // gone before it was read
      ++copies;
      if (bytes != Content(0) && bytes != Content(1)) ++broken;
    }
    for (int i : {0, 1}) {
      int status = 0;
      if (ended[i] == -1 && ::waitpid(i == 0 ? first : second, &status, WNOHANG) > 0) {
        ended[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        --running;
      }
    }
  }
  EXPECT_EQ(ended[0], 0);
  EXPECT_EQ(ended[1], 0);
  EXPECT_GT(copies, 0);
  EXPECT_EQ(broken, 0) << "of " << copies << " copies seen";
  EXPECT_TRUE(Whole(path));
  EXPECT_EQ(Leftovers(dir.Path()), QStringList());
}

}  // namespace owners_kept_test
