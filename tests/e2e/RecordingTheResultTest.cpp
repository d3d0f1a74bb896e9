// A pupil's result is never lost without a word, in the real program: a class file that
// cannot take the pupil's row is refused before the run, and a row that is not recorded at
// the end (the file damaged meanwhile, its folder made read-only, the server's error
// answer) is told, and the end page's link records it into another file.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "ResultsLayouts.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"

using namespace PupilRun;
using TeacherSteps::Told;

namespace {
const QString kNotRecorded = QStringLiteral("Ваш результат не записан.");

// A second file of the class beside the class file, empty as the class file is at first.
QString OtherFile(const Classroom &room) { return room.File(QStringLiteral("7а/7а-2.rez")); }

// The class file holding three pupils, cut inside its rows as a broken copy leaves it.
QByteArray DamagedClassFile(const Classroom &room) {
  ResultsFileContent c;
  if (ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c) != 0) return {};
  c.Rows = ManyResultRows(3);
  if (ResultsFile::Write(ClassFile(room), c) != 0) return {};
  return WithoutLastLines(ReadBytes(ClassFile(room)), 10);
}

// From the end page's recording link, through the file that `keys` choose in the browser
// and the pupil's surname, to the pupil's row in `path`, read back whole.
void RecordIntoAnotherFile(Classroom &room, const QStringList &keys, const QString &path) {
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("http://www.srez")); }))
      << "the end page keeps its recording link";
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%"))) << "the result stays on the end page";
  ASSERT_TRUE(room.Click(true, QStringLiteral("srez")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  const QString chosen = Pupil{room}.ChooseFileAndSurname(keys);
  ASSERT_TRUE(chosen.isEmpty()) << chosen.toStdString();
  ASSERT_TRUE(room.Wait([&] {
    ResultsFileContent c;
    return ResultsFile::Read(path, ResultsFile::kModeOpen, c) == 0 && HasRowOf(c.Rows, Surname());
  }));
  const ResultsFileContent back = ReadIntact(path);
  ASSERT_EQ(back.Rows.size(), 1);
  const QStringList cells = back.Rows[0].split(ResultRows::Cell());
  ASSERT_EQ(cells.size(), 4) << back.Rows[0].toStdString();
  EXPECT_EQ(cells[0], Surname());
  EXPECT_EQ(cells[2], QStringLiteral("100"));
  EXPECT_TRUE(room.State(QStringLiteral("message")).isEmpty()) << "no word of a failure";
}
}  // namespace

TEST(RecordingTheResult, AClassFileThatCannotTakeTheRowIsRefusedBeforeTheRun) {
  struct Case {
    const char *what;
    std::function<bool(Classroom &)> make;
    QString head, tail;  // the words before and after the class file's path
  } cases[] = {
      {"damaged", [](Classroom &room) { return WriteBytes(ClassFile(room), DamagedClassFile(room)); }, QStringLiteral("Файл «"),
       QStringLiteral("» повреждён, и ваш результат в него записать нельзя. Выберите другой файл результатов")},
      {"full",
       [](Classroom &room) {
         ResultsFileContent c;
         if (ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c) != 0) return false;
         c.Rows = ManyResultRows(ResultsFile::kMaxRows);
         return ResultsFile::Write(ClassFile(room), c) == 0;
       },
       QStringLiteral("В файле «"),
       QStringLiteral("» уже 32767 результатов, больше он не вмещает, и ваш результат в него записать нельзя.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Classroom room;
    ASSERT_TRUE(PrepareClass(room));
    ASSERT_TRUE(c.make(room));
    const QByteArray before = ReadBytes(ClassFile(room));
    ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
    const QString browsing = Pupil{room}.ToTheFileBrowser();
    ASSERT_TRUE(browsing.isEmpty()) << browsing.toStdString();
    room.Drive(QStringLiteral("key End"));
    room.Drive(QStringLiteral("key Return"));
    ASSERT_TRUE(Told(room, c.head + ClassFile(room) + c.tail));
    // The browser comes again for another file; the pupil goes back instead.
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
    room.Drive(QStringLiteral("key Escape"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
    EXPECT_TRUE(room.TestPage().isEmpty()) << "no run began";
    EXPECT_EQ(ReadBytes(ClassFile(room)), before);
  }
}

TEST(RecordingTheResult, AFileDamagedDuringTheRunIsToldAndTheEndPageRecordsIntoAnotherFile) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(QFile::copy(ClassFile(room), OtherFile(room)));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  QByteArray damaged;
  Pupil pupil{room};
  // While the pupil answers, a broken copy replaces the class file.
  pupil.sight = [&](const QString &sight) {
    if (sight != u"question3") return;
    damaged = DamagedClassFile(room);
    ASSERT_TRUE(WriteBytes(ClassFile(room), damaged));
  };
  const QString taken = pupil.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_FALSE(damaged.isEmpty());
  ASSERT_TRUE(Told(
      room, QStringLiteral("Файл «") + ClassFile(room) + QStringLiteral("» повреждён, и ваш результат в него записать нельзя.")));
  ASSERT_TRUE(Told(room, kNotRecorded));
  RecordIntoAnotherFile(room, {QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Return")}, OtherFile(room));
  EXPECT_EQ(ReadBytes(ClassFile(room)), damaged) << "the damaged file is left for the teacher as it was";
}

TEST(RecordingTheResult, AFolderMadeReadOnlyDuringTheRunIsToldAndTheEndPageRecordsIntoAnotherFolder) {
  // Brivel runs in a mount namespace of its own, where the class folder is then mounted
  // read-only: even the administrator cannot write there.
  const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
  const QString nsenter = QStandardPaths::findExecutable(QStringLiteral("nsenter"));
  if (::geteuid() != 0 || unshare.isEmpty() || nsenter.isEmpty()) GTEST_SKIP() << "no way to make a folder read-only here";
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  // The other file lies in the folder beside: after "up", the browser stands on "7а" and
  // that folder comes next.
  const QString spare = room.File(QStringLiteral("7а-запас/7а.rez"));
  ASSERT_TRUE(QDir().mkpath(room.File(QStringLiteral("7а-запас"))));
  ASSERT_TRUE(QFile::copy(ClassFile(room), spare));
  const QByteArray before = ReadBytes(ClassFile(room));
  room.SetLauncher({unshare, QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")});
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  Pupil pupil{room};
  int mounted = -1;
  pupil.sight = [&](const QString &sight) {
    if (sight != u"question3") return;
    const QString folder = room.File(QStringLiteral("7а"));
    mounted = QProcess::execute(
        nsenter, {QStringLiteral("-t"), QString::number(room.BrivelPid()), QStringLiteral("-m"), QStringLiteral("mount"),
                  QStringLiteral("--bind"), QStringLiteral("-o"), QStringLiteral("ro"), folder, folder});
  };
  const QString taken = pupil.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_EQ(mounted, 0) << "the class folder was not made read-only";
  ASSERT_TRUE(Told(room, QStringLiteral("Файл «") + ClassFile(room) +
                             QStringLiteral("» защищён от записи, и ваш результат в него записать нельзя.")));
  ASSERT_TRUE(Told(room, kNotRecorded));
  RecordIntoAnotherFile(room,
                        {QStringLiteral("Home"), QStringLiteral("Return"), QStringLiteral("Down"), QStringLiteral("Return"),
                         QStringLiteral("End"), QStringLiteral("Return")},
                        spare);
  EXPECT_EQ(ReadBytes(ClassFile(room)), before);
}

TEST(RecordingTheResult, TheServersErrorAnswerIsToldAndTheEndPageRecordsIntoAnotherFile) {
  // Another program folder, for a server that answers from there; made first, as the
  // settings name the folder made last.
  Classroom elsewhere;
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(QFile::copy(ClassFile(room), OtherFile(room)));
  const QByteArray before = ReadBytes(ClassFile(room));
  // The classroom's server ran once (its address stays); the one answering now was
  // started from the other program folder, which holds no such class file.
  ASSERT_TRUE(room.StartServer());
  room.StopServer();
  ASSERT_TRUE(elsewhere.StartServer(room.ServerPort()));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}, true));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_TRUE(Told(room, QStringLiteral("Файл «7а/7а.rez» не найден.")));
  ASSERT_TRUE(Told(room, QStringLiteral("Результат тестирования не сохранён.")));
  ASSERT_TRUE(Told(room, kNotRecorded));
  EXPECT_EQ(ReadBytes(ClassFile(room)), before);

  // The teacher starts the classroom's own server; the pupil records the result.
  elsewhere.StopServer();
  ASSERT_TRUE(room.StartServer(room.ServerPort()));
  RecordIntoAnotherFile(room, {QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Return")}, OtherFile(room));
  EXPECT_EQ(ReadBytes(ClassFile(room)), before);
}
