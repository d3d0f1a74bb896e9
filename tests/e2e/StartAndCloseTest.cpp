// Brivel and Brivel-Install started from a program folder and closed as a user closes
// them, ten times each: every time the program ends by itself with status 0 and its error
// output holds nothing of a crash or of windows that outlived the application; Brivel
// closed by the end of the session through its own questions.
#include <QDateTime>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "DevTools.h"
#include "DriverLink.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"

using namespace PupilRun;
using namespace TeacherSteps;

namespace {

constexpr int kRounds = 10;

// One start of a program of the folder with its driver, its error output kept in a file
// (a program it starts inherits that file, not a pipe that closes with this test).
class ProgramRun {
 public:
  ProgramRun(const QString &program, const QString &scratch, quint16 debugPort = 0)
      : errors_(scratch + QStringLiteral("errors.txt")) {
    const QString driver = scratch + QStringLiteral("close-driver");
    QProcessEnvironment env = ProgramEnvironment();
    if (debugPort) env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(debugPort));
    env.insert(QStringLiteral("BRIVEL_DRIVER"), driver);
    env.insert(QStringLiteral("BRIVEL_NETWORK"), QStringLiteral("0"));
    process_.setProcessEnvironment(env);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(errors_);
    process_.start(program, {});
    started_ = process_.waitForStarted() && link_.Connect(driver);
  }
  ~ProgramRun() {
    link_.Close();
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }
  bool Started() const { return started_; }
  DriverLink &Driver() { return link_; }
  // Waits for the program to end by itself; its exit status, or -1 after a crash or when
  // it did not end within a minute.
  int Ended() {
    link_.Close();
    if (!process_.waitForFinished(60000)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  // What the error output holds of a crash or of a late teardown, one line each.
  QStringList CrashLines() const {
    QStringList found;
    for (const QString &line : QString::fromUtf8(ReadBytes(errors_)).split(u'\n'))
      for (const char *sign : {"still not deleted", "no QGuiApplication instance", "QApplication", "Segmentation", "Aborted",
                               "core dumped", "terminate called", "QObject::~QObject"})
        if (line.contains(QLatin1String(sign))) found << line;
    return found;
  }

 private:
  QString errors_;
  QProcess process_;
  DriverLink link_;
  bool started_ = false;
};

// Ends the Brivel the installer started, found by the lock of this test's runtime folder
// (the installer may end before that Brivel has taken its lock, so it is waited for).
// False when no Brivel held the lock within 30 s.
bool EndLockHolder() {
  const qint64 pid = LockHolder(BrivelLock(qEnvironmentVariable("XDG_RUNTIME_DIR")), 30);
  return pid > 0 && EndProcess(pid);
}

}  // namespace

TEST(StartAndClose, BrivelClosedByAltF4AndYesEndsCleanlyEveryTime) {
  Classroom room;
  for (int round = 0; round < kRounds; ++round) {
    const quint16 port = FreePort();
    ProgramRun brivel(room.File(QStringLiteral("Brivel")), room.File(QStringLiteral("../")), port);
    ASSERT_TRUE(brivel.Started()) << "round " << round;
    DriverLink &d = brivel.Driver();
    // Up once the home page has loaded and no window of the start-up is left.
    DevTools tools(port);
    ASSERT_TRUE(WaitUntil([&] {
                  const QStringList pages = tools.Pages();
                  return !pages.isEmpty() && tools.Html(pages.last()).contains(QStringLiteral("http://www."));
                }) &&
                d.WaitState(QStringLiteral("windows"), [](const QString &w) { return w == u"frmForma"; }))
        << "round " << round << ": " << d.Drive(QStringLiteral("state")).toStdString();
    // Alt+F4 on the main window asks; Yes closes the program.
    ASSERT_EQ(d.Drive(QStringLiteral("key F4+alt")), QStringLiteral("ok")) << "round " << round;
    ASSERT_TRUE(d.WaitState(QStringLiteral("modal"), [](const QString &m) { return m == u"frmMsgBox"; })) << "round " << round;
    EXPECT_EQ(d.State(QStringLiteral("message")).simplified(), QStringLiteral("Закрыть программу?"));
    ASSERT_EQ(d.Drive(QStringLiteral("click Да")), QStringLiteral("ok")) << "round " << round;
    EXPECT_EQ(brivel.Ended(), 0) << "round " << round;
    EXPECT_EQ(brivel.CrashLines(), QStringList()) << "round " << round;
  }
}

TEST(StartAndClose, TheInstallerClosedByItsCloseBoxEndsCleanlyEveryTime) {
  Classroom room;
  for (int round = 0; round < kRounds; ++round) {
    ProgramRun installer(room.File(QStringLiteral("Brivel-Install")), room.File(QStringLiteral("../")));
    ASSERT_TRUE(installer.Started()) << "round " << round;
    DriverLink &d = installer.Driver();
    ASSERT_TRUE(d.WaitState(QStringLiteral("caption"), [](const QString &c) { return c == u"Выбор языка"; }))
        << "round " << round;
    // The close box on the language screen installs in Russian and starts Brivel.
    ASSERT_EQ(d.Drive(QStringLiteral("closebox")), QStringLiteral("ok")) << "round " << round;
    EXPECT_EQ(installer.Ended(), 0) << "round " << round;
    EXPECT_EQ(installer.CrashLines(), QStringList()) << "round " << round;
    EXPECT_TRUE(EndLockHolder()) << "round " << round << ": the installer started no Brivel";
  }
}

// The end of the session (SIGHUP as a terminal closes, SIGTERM as the desktop ends) closes
// Brivel through its own close path: an edited test asks to be saved first, Cancel keeps
// the program as it was, No closes it with its settings written and the file untouched.
TEST(StartAndClose, TheSessionsEndAsksAboutAnEditedTestBeforeTheProgramCloses) {
  Classroom room;
  OpenTest test;
  QDateTime written;
  ASSERT_TRUE(StartEditing(room, QStringLiteral("сова"), test, written));
  const QByteArray before = ReadBytes(TestFile(room));
  room.Drive(QStringLiteral("type Новый текст"));
  ASSERT_TRUE(
      room.WaitState(QStringLiteral("text"), [](const QString &t) { return t.startsWith(QStringLiteral("Новый текст")); }));
  const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brivel/Brivel.ini");
  const auto pid = static_cast<pid_t>(room.BrivelPid());
  const struct {
    int signal;
    const char *answer;
    bool ends;
  } steps[] = {{SIGHUP, "Отмена", false}, {SIGTERM, "Нет", true}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.signal);
    ASSERT_EQ(::kill(pid, step.signal), 0);
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
    EXPECT_EQ(room.State(QStringLiteral("message")).simplified().toStdString(),
              QStringLiteral("Тест «Проверочная работа» изменён. Сохранить изменения?").toStdString());
    EXPECT_FALSE(ReadBytes(settings).contains("FontSize=")) << "nothing written before the answer";
    ASSERT_EQ(room.Drive(QStringLiteral("click ") + QString::fromUtf8(step.answer)), u"ok");
    if (step.ends) break;
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
    // The program runs on with the edit: the next signal asks again.
    EXPECT_TRUE(room.BrivelRunning());
  }
  EXPECT_EQ(room.BrivelEnded(), 0);
  EXPECT_EQ(ReadBytes(TestFile(room)), before);
  EXPECT_TRUE(ReadBytes(settings).contains("FontSize=")) << ReadBytes(settings).toStdString();
}

// In the middle of a pupil's run the session's end closes the run as the testing window's
// close box does (its question, the dash row of obligatory saving), then the program.
TEST(StartAndClose, TheSessionsEndClosesARunAsTheTestingWindowDoesThenTheProgram) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  const QString begun = Pupil{room}.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  ASSERT_EQ(::kill(static_cast<pid_t>(room.BrivelPid()), SIGTERM), 0);
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(room.State(QStringLiteral("message")).simplified().toStdString(),
            QStringLiteral("Завершить тестирование? Результаты будут потеряны.").toStdString());
  ASSERT_EQ(room.Drive(QStringLiteral("click Да")), u"ok");
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); })) << "the pupil's dash row";
  ASSERT_TRUE(room.WaitState(QStringLiteral("message"), [](const QString &m) { return m == u"Закрыть программу?"; }));
  ASSERT_EQ(room.Drive(QStringLiteral("click Да")), u"ok");
  EXPECT_EQ(room.BrivelEnded(), 0);
}
