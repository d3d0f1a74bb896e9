// Brivel's writers over a file the account may not write, through the real program and its
// message box: the test file, the options file, the results file saved by the viewer, the
// workbook and the HTML export say "protected from save" and leave the file byte for byte
// with nothing beside it; a file the account may write is written in place of the old one
// and keeps its mode; root writes a read-only file. An answer sheet never takes the name
// of a sheet already there, whatever its protection. Where this process is root, the
// program runs as another account for the cases of that account.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "FileModes.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"
#include "results/AutoSaveRezM.h"

// A namespace of its own: the names it takes with `using` stay out of the test files built
// after this one in its batch.
namespace protected_files_e2e {
using FileModes::Situation;

// Whether the situations of the account can run here: the other account needs root and
// a way to start a program as it.
bool AccountRuns(bool byOther) { return !byOther || !FileModes::OtherAccountLauncher().isEmpty(); }

// The situations of the account that can be set up here.
std::vector<Situation> SituationsOf(bool byOther) {
  std::vector<Situation> situations;
  for (const Situation &s : FileModes::WriterSituations())
    if (s.byOther == byOther && FileModes::CanSetUp(s) && AccountRuns(byOther)) situations.push_back(s);
  return situations;
}

// The classroom computer's files become the other account's, which runs Brivel with a home
// of its own that holds the installer's settings.
void RunAsOtherAccount(Classroom &room) {
  const QString top = QDir(room.File(QStringLiteral(".."))).absolutePath();
  const QString home = top + QStringLiteral("/other-home");
  for (const QString &entry : FileModes::OtherAccountHome(home)) {
    const qsizetype eq = entry.indexOf(u'=');
    room.SetEnvironment(entry.left(eq), entry.mid(eq + 1));
  }
  const QString settings = QStringLiteral("/Brivel/Brivel.ini");
  QDir().mkpath(home + QStringLiteral("/config/Brivel"));
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("XDG_CONFIG_HOME") + settings, home + QStringLiteral("/config") + settings));
  ASSERT_TRUE(FileModes::GiveTreeToOtherAccount(top));
  room.SetLauncher(FileModes::OtherAccountLauncher());
}

// Whether the running Brivel acts as the account the session asks for.
::testing::AssertionResult RunsAs(Classroom &room, bool byOther) {
  const uid_t wanted = byOther ? FileModes::kOtherUser : ::geteuid();
  for (const QByteArray &line : ReadBytes(QStringLiteral("/proc/%1/status").arg(room.BrivelPid())).split('\n')) {
    if (!line.startsWith("Uid:")) continue;
    const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
    if (ids.value(1).toLongLong() == static_cast<qint64>(wanted)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Brivel runs as " << line.toStdString();
  }
  return ::testing::AssertionFailure() << "no Brivel running";
}

// One of Brivel's writers, reached from where the session stands.
struct Writer {
  const char *what;
  // The file it writes over: made anew with the bytes `old` before each try, or, with none,
  // the file the session has open.
  QString (*file)(const Classroom &room);
  QByteArray old;
  // The steps up to the write.
  void (*save)(Classroom &room, const QString &path);
  // Whether the written file reads back through its reader.
  bool (*readsBack)(const QString &path);
  // The window the program is back at after the write.
  const char *back;
};

// A menu item of the active window's bar, then the save dialog given `path`; where the file
// is there already, Brivel's own question, answered Yes.
void SaveByDialog(Classroom &room, const QString &menu, const QString &item, const QString &path, bool asks) {
  ASSERT_TRUE(PupilRun::Choose(room, menu, item));
  ASSERT_TRUE(TeacherSteps::SaveDialog(room, path));
  if (!asks) return;
  ASSERT_TRUE(
      room.WaitState(QStringLiteral("message"), [](const QString &m) { return m.contains(QStringLiteral("уже существует")); }));
  ASSERT_EQ(room.Drive(QStringLiteral("click Да")), u"ok");
}

bool TestReadsBack(const QString &path) {
  OpenTest t;
  return PupilRun::ReadBack(path, t) && t.NameTest == ClassTests::Mixed().NameTest;
}

bool ResultsReadBack(const QString &path) {
  ResultsFileContent c;
  return ResultsFile::Read(path, ResultsFile::kModeOpen, c) == 0 && c.RezParol == PupilRun::ResultsPassword();
}

const Writer kEditorWriters[] = {
    {"the test file, Ctrl+S in the editor", [](const Classroom &room) { return PupilRun::TestFile(room); }, QByteArray(),
     [](Classroom &room, const QString &) {
       ASSERT_EQ(room.Drive(QStringLiteral("click Txt0")), u"ok");
       ASSERT_TRUE(TeacherSteps::Focused(room, QStringLiteral("Txt0")));
       ASSERT_EQ(room.Drive(QStringLiteral("key S+ctrl")), u"ok");
     },
     TestReadsBack, "-"},
    {"the options file, Settings > Save", [](const Classroom &room) { return room.File(QStringLiteral("7а/Мои.opt")); },
     "[brivel_options]\r\n 0 \r\n",
     [](Classroom &room, const QString &path) {
       SaveByDialog(room, QStringLiteral("Настройки"), QStringLiteral("Сохранить"), path, false);
     },
     [](const QString &path) { return ReadBytes(path).startsWith("[brivel_options]\r\n") && ReadBytes(path).size() > 40; }, "-"},
};

const Writer kViewerWriters[] = {
    {"the results file, Ctrl+S in the viewer", [](const Classroom &room) { return PupilRun::ClassFile(room); }, QByteArray(),
     [](Classroom &room, const QString &) { ASSERT_EQ(room.Drive(QStringLiteral("key S+ctrl")), u"ok"); }, ResultsReadBack,
     "frmRezultat"},
    {"the workbook", [](const Classroom &room) { return room.File(QStringLiteral("Экспорт/7а.xlsx")); }, "old workbook",
     [](Classroom &room, const QString &path) {
       SaveByDialog(room, QStringLiteral("Файл"), QStringLiteral("Сохранить в Excel"), path, true);
     },
     [](const QString &path) { return ReadWorkbook(path).value(QStringLiteral("A2")).toString() == u"Название теста:"; },
     "frmRezultat"},
    {"the HTML export", [](const Classroom &room) { return room.File(QStringLiteral("Экспорт/7а.html")); }, "old page",
     [](Classroom &room, const QString &path) {
       SaveByDialog(room, QStringLiteral("Файл"), QStringLiteral("Сохранить в HTML"), path, true);
     },
     [](const QString &path) { return ReadBytes(path).contains(Cp1251::Encode(QStringLiteral("Учитель"))); }, "frmRezultat"},
};

// Each writer over its file in each situation of the session's account: refused with the
// keyed message and the file as it was, or written in place of it with its mode.
template <size_t N>
void TryEveryWriter(Classroom &room, const Writer (&writers)[N], const std::vector<Situation> &situations) {
  for (const Writer &w : writers) {
    const QString path = w.file(room);
    for (const Situation &s : situations) {
      SCOPED_TRACE(std::string(w.what) + ", " + s.what);
      const QString folder = QFileInfo(path).path();
      if (!w.old.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::remove(path);
        ASSERT_TRUE(WriteBytes(path, w.old));
      }
      // The folder is the running account's, which would let a new file be renamed over
      // the old one: only the file's own protection refuses.
      if (s.byOther) {
        ASSERT_TRUE(FileModes::Own(folder, FileModes::kOtherUser, FileModes::kOtherGroup));
      }
      ASSERT_EQ(FileModes::OwnerOf(folder), static_cast<qint64>(s.byOther ? FileModes::kOtherUser : ::geteuid()));
      ASSERT_TRUE(FileModes::Prepare(path, s));
      const std::string sha = FileModes::Sha256(path);
      const quint64 inode = FileModes::Inode(path);
      const QStringList names = FileModes::Names(folder);
      ASSERT_NO_FATAL_FAILURE(w.save(room, path));
      if (FileModes::Written(s)) {
        EXPECT_TRUE(room.Wait([&] { return FileModes::Inode(path) != inode; }, 30)) << "not written";
        EXPECT_TRUE(w.readsBack(path));
        EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(s.mode)) << "the mode kept";
      } else {
        EXPECT_TRUE(TeacherSteps::Told(room, QStringLiteral("Файл «") + path + QStringLiteral("» защищён от записи.")));
        EXPECT_EQ(FileModes::Sha256(path), sha) << "the file byte for byte as it was";
        EXPECT_EQ(FileModes::Inode(path), inode) << "the same file, not another in its place";
        EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(s.mode));
      }
      EXPECT_TRUE(room.WaitModal(QLatin1String(w.back))) << room.Drive(QStringLiteral("state")).toStdString();
      EXPECT_EQ(FileModes::Names(folder), names) << "no temporary file is left";
    }
  }
}

TEST(ProtectedFiles, TheTestAndTheOptionsAreNeverSavedOverAFileTheAccountMayNotWrite) {
  int ran = 0;
  for (const bool byOther : {true, false}) {
    const std::vector<Situation> situations = SituationsOf(byOther);
    if (situations.empty()) continue;
    SCOPED_TRACE(byOther ? "as the other account" : "as this process");
    Classroom room;
    ASSERT_TRUE(PupilRun::PrepareClass(room, [](OpenTest &t) { t.Parol = TeacherSteps::kEditPassword; }));
    if (byOther) {
      ASSERT_NO_FATAL_FAILURE(RunAsOtherAccount(room));
    }
    ASSERT_TRUE(room.StartBrivel({PupilRun::TestFile(room)}));
    ASSERT_TRUE(RunsAs(room, byOther));
    ASSERT_TRUE(PupilRun::OpenForEditing(room, TeacherSteps::kEditPassword));
    ASSERT_NO_FATAL_FAILURE(TryEveryWriter(room, kEditorWriters, situations));
    ran += static_cast<int>(situations.size());
  }
  EXPECT_GT(ran, 0);
}

TEST(ProtectedFiles, TheViewerNeverSavesOrExportsOverAFileTheAccountMayNotWrite) {
  int ran = 0;
  for (const bool byOther : {true, false}) {
    const std::vector<Situation> situations = SituationsOf(byOther);
    if (situations.empty()) continue;
    SCOPED_TRACE(byOther ? "as the other account" : "as this process");
    Classroom room;
    ASSERT_TRUE(PupilRun::PrepareClass(room));
    if (byOther) {
      ASSERT_NO_FATAL_FAILURE(RunAsOtherAccount(room));
    }
    ASSERT_TRUE(room.StartBrivel({}));
    ASSERT_TRUE(RunsAs(room, byOther));
    ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
    // The results password unlocks the viewer's menu.
    ASSERT_TRUE(PupilRun::Choose(room, QStringLiteral("Файл"), QStringLiteral("Введите пароль")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
    ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f != u"-"; }));
    room.Drive(QStringLiteral("type ") + PupilRun::ResultsPassword());
    room.Drive(QStringLiteral("key Return"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat")));
    ASSERT_NO_FATAL_FAILURE(TryEveryWriter(room, kViewerWriters, situations));
    ran += static_cast<int>(situations.size());
  }
  EXPECT_GT(ran, 0);
}

// The sheets already in the "Data" folder, of every protection, stay as they are; the new
// one takes the first free name.
TEST(ProtectedFiles, AnAnswerSheetNeverTakesTheNameOfASheetAlreadyThere) {
  const bool byOther = AccountRuns(true) && FileModes::MayActAsAnother();
  std::vector<Situation> situations = SituationsOf(byOther);
  ASSERT_FALSE(situations.empty());
  Classroom room;
  ASSERT_TRUE(PupilRun::PrepareClass(room));
  const QString data = room.File(QStringLiteral("Data/"));
  ASSERT_TRUE(QDir().mkpath(data));
  if (byOther) {
    ASSERT_NO_FATAL_FAILURE(RunAsOtherAccount(room));
  }
  std::vector<std::pair<QString, std::string>> there;
  for (size_t i = 0; i < situations.size(); ++i) {
    const QString sheet = data + QStringLiteral("%1.rzt").arg(i + 1, 10, 10, QChar(u'0'));
    ASSERT_TRUE(WriteBytes(sheet, "[brivel_otvety]\r\nold sheet\r\n"));
    ASSERT_TRUE(FileModes::Prepare(sheet, situations[i]));
    there.emplace_back(sheet, FileModes::Sha256(sheet));
  }
  ASSERT_TRUE(room.StartBrivel({PupilRun::TestFile(room)}));
  ASSERT_TRUE(RunsAs(room, byOther));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  const QString next = data + QStringLiteral("%1.rzt").arg(situations.size() + 1, 10, 10, QChar(u'0'));
  ASSERT_TRUE(room.Wait([&] { return QFileInfo::exists(next); }, 30)) << FileModes::Names(data).join(u' ').toStdString();
  AnswersFileContent sheet;
  ASSERT_TRUE(room.Wait([&] { return AutoSaveRezM::Read(next, &sheet) == 0; }, 30));
  EXPECT_EQ(sheet.FIO, PupilRun::Surname());
  for (size_t i = 0; i < there.size(); ++i) {
    SCOPED_TRACE(situations[i].what);
    EXPECT_EQ(FileModes::Sha256(there[i].first), there[i].second);
    EXPECT_EQ(FileModes::Text(FileModes::Of(there[i].first)), FileModes::Text(situations[i].mode));
  }
  QStringList expected;
  for (const auto &[path, sha] : there) expected << QFileInfo(path).fileName();
  expected << QFileInfo(next).fileName();
  EXPECT_EQ(FileModes::Names(data), expected) << "no other file, no temporary one";
}

}  // namespace protected_files_e2e
