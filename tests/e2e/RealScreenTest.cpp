// The windows on a real X screen (a virtual one the test starts), with no window manager
// and with one: the main window, the testing window and the passed-tests browser cover the
// screen's available geometry, under openbox Tab with Space or Enter opens the question
// list, the accept button of a question answers a click, and the session's end asks the
// testing window before the main window. The window-system cases of the other test
// programs run on a screen of their own (BRIVEL_TEST_SCREEN, tests/CMakeLists.txt).
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <utility>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "XScreen.h"

namespace {

// What a program shown on the X screen `x` runs with, beyond the environment it inherits.
// Under the sanitizers the leak check at exit is left to the offscreen runs: the screen's GL
// driver is unloaded before that check and leaves blocks that no suppression can name.
QList<std::pair<QString, QString>> OnScreen(const XScreen &x) {
  QList<std::pair<QString, QString>> env = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                                            {QStringLiteral("DISPLAY"), x.Display()}};
  if (qEnvironmentVariableIsSet("LSAN_OPTIONS"))
    env.append({QStringLiteral("LSAN_OPTIONS"), qEnvironmentVariable("LSAN_OPTIONS") + QStringLiteral(":detect_leaks=0")});
  return env;
}

// The class prepared, its test changed by `change`, its programs to be shown on the X
// screen `x`.
bool PrepareOn(Classroom &room, const XScreen &x, const std::function<void(OpenTest &)> &change = {}) {
  for (const auto &[name, value] : OnScreen(x)) room.SetEnvironment(name, value);
  return PupilRun::PrepareClass(room, change);
}

void TheTestingWindowFillsTheScreen(bool windowManager, const QString &picture) {
  XScreen x(windowManager);
  ASSERT_FALSE(x.Display().isEmpty()) << "no X screen";
  Classroom room;
  ASSERT_TRUE(PrepareOn(room, x));
  ASSERT_TRUE(room.StartBrivel({PupilRun::TestFile(room)}));

  // The main window: the screen less 4 pixels across and 6 down, from its top left.
  const Placement main(room.Drive(QStringLiteral("geometry frmForma")));
  ASSERT_FALSE(main.screen.isEmpty());
  EXPECT_EQ(main.window, QRect(main.screen.topLeft(), main.screen.size() - QSize(4, 6)));

  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  const Placement test(room.Drive(QStringLiteral("geometry frmTest")));
  EXPECT_EQ(test.window, test.screen) << room.Drive(QStringLiteral("geometry frmTest")).toStdString();
  // The page view fills the window below its buttons.
  EXPECT_TRUE(test.screen.contains(test.view)) << room.Drive(QStringLiteral("geometry frmTest")).toStdString();
  EXPECT_GT(test.view.width(), test.screen.width() - 40);
  EXPECT_GT(test.view.height(), test.screen.height() - 140);

  // The accept button of the question lies on the screen, inside the view.
  ASSERT_TRUE(room.WaitPage(true, PupilRun::QuestionPage));
  double ax = 0, ay = 0;
  ASSERT_TRUE(room.Tools().Locate(room.TestTargetId(), QStringLiteral("a[href='http://www.prio']"), &ax, &ay));
  const QPoint accept = test.view.topLeft() + QPoint(qRound(ax), qRound(ay));
  EXPECT_TRUE(test.view.contains(accept)) << ax << "," << ay;
  EXPECT_TRUE(test.screen.contains(accept));
  EXPECT_EQ(room.Drive(QStringLiteral("grabscreen ") + ScreenshotPath(picture)), u"ok");

  // The window manager gives the opened window the keys (without one no window has them
  // before a click): Tab then Space, and Tab then Enter, reach the question-list button and
  // open the run's list; its first question brings the question back.
  if (windowManager) {
    for (const char *key : {"Space", "Return"}) {
      SCOPED_TRACE(key);
      ASSERT_EQ(room.Drive(QStringLiteral("key Tab")), u"ok");
      ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"kVyborVoprosa"; }));
      ASSERT_EQ(room.Drive(QStringLiteral("key ") + QLatin1String(key)), u"ok");
      ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("http://www.selv1")); }));
      ASSERT_TRUE(room.Click(true, QStringLiteral("selv1")));
      ASSERT_TRUE(room.WaitPage(true, PupilRun::QuestionPage));
    }
  }

  // A real click on it answers: the right answer's feedback follows, and two seconds later
  // the next question (a slow machine may read the page only then).
  const QString answered = pupil.AnswerRightly();
  ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
  EXPECT_TRUE(room.WaitPage(
      true, [](const QString &p) { return p.contains(QStringLiteral("МОЛОДЕЦ")) || p.contains(QStringLiteral("Вопрос №2")); }));
}

void ThePassedTestsBrowserCoversTheScreen(bool windowManager) {
  XScreen x(windowManager);
  ASSERT_FALSE(x.Display().isEmpty()) << "no X screen";
  Classroom room;
  ASSERT_TRUE(PrepareOn(room, x));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(PupilRun::Choose(room, QStringLiteral("Файл"), QStringLiteral("Пройденные тесты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmProydenyeTesty"))) << room.Drive(QStringLiteral("state")).toStdString();
  // The window manager may place it a moment after it is shown.
  const auto placed = [&] { return Placement(room.Drive(QStringLiteral("geometry frmProydenyeTesty"))); };
  EXPECT_TRUE(room.Wait([&] { return placed().window == placed().screen; }, 20))
      << room.Drive(QStringLiteral("geometry frmProydenyeTesty")).toStdString();
  const Placement browser = placed();
  EXPECT_EQ(browser.screen, QRect(0, 0, 1024, 768));
  EXPECT_GT(browser.view.width(), browser.screen.width() - 220) << "the sheet's view fills the window beside the lists";
  EXPECT_EQ(room.Drive(QStringLiteral("grabscreen ") + ScreenshotPath(windowManager ? QStringLiteral("passed-tests-openbox.png")
                                                                                    : QStringLiteral("passed-tests-bare-x.png"))),
            u"ok");
}

void TheSessionsEndAsksTheRunningTestFirst(bool windowManager) {
  XScreen x(windowManager);
  ASSERT_FALSE(x.Display().isEmpty()) << "no X screen";
  Classroom room;
  // One question a run.
  ASSERT_TRUE(PrepareOn(room, x, [](OpenTest &t) { t.KWpr = 1; }));
  ASSERT_TRUE(room.StartBrivel({PupilRun::TestFile(room)}));
  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  const auto pid = static_cast<pid_t>(room.BrivelPid());
  const auto asked = [&] { return room.State(QStringLiteral("message")).simplified(); };

  // The run's own question first; No keeps the run, and nothing asks again by itself.
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(asked().toStdString(), QStringLiteral("Завершить тестирование? Результаты будут потеряны.").toStdString());
  ASSERT_EQ(room.Drive(QStringLiteral("click Нет")), u"ok");
  ASSERT_TRUE(room.Wait([&] { return room.State(QStringLiteral("modal")) != u"frmMsgBox"; }));
  EXPECT_FALSE(WaitUntil([&] { return room.State(QStringLiteral("modal")) == u"frmMsgBox"; }, 3)) << asked().toStdString();

  // The run goes on to its result.
  const QString answered = pupil.AnswerRightly();
  ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
  ASSERT_TRUE(room.WaitPage(true, PupilRun::EndPage));
  ASSERT_TRUE(room.Wait([&] { return PupilRun::HasRowOf(PupilRun::RowsOnDisk(room), PupilRun::Surname()); }));

  // The next end: the testing window's question, then the main window's; Yes to both.
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(asked().toStdString(), QStringLiteral("Закрыть результаты тестирование?").toStdString());
  ASSERT_EQ(room.Drive(QStringLiteral("click Да")), u"ok");
  ASSERT_TRUE(room.Wait([&] { return asked() == u"Закрыть программу?"; }, 60, asked));
  EXPECT_FALSE(room.State(QStringLiteral("windows")).split(u',').contains(QStringLiteral("frmTest")));
  ASSERT_EQ(room.Drive(QStringLiteral("click Да")), u"ok");
  EXPECT_EQ(room.BrivelEnded(), 0);
}

}  // namespace

TEST(RealScreen, WithoutAWindowManagerTheTestingWindowFillsTheScreen) {
  TheTestingWindowFillsTheScreen(false, QStringLiteral("testing-window-bare-x.png"));
}

TEST(RealScreen, UnderOpenboxTheTestingWindowFillsTheScreen) {
  TheTestingWindowFillsTheScreen(true, QStringLiteral("testing-window-openbox.png"));
}

TEST(RealScreen, WithoutAWindowManagerThePassedTestsBrowserCoversTheScreen) { ThePassedTestsBrowserCoversTheScreen(false); }

TEST(RealScreen, UnderOpenboxThePassedTestsBrowserCoversTheScreen) { ThePassedTestsBrowserCoversTheScreen(true); }

TEST(RealScreen, TheWindowsFollowTheirScreen) {
  // Two screens of different sizes side by side.
  QTemporaryDir dir;
  const QString config = dir.path() + QStringLiteral("/screens.json");
  ASSERT_TRUE(WriteBytes(config, R"({"screens": [
      {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
      {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
  Classroom room;
  room.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  ASSERT_TRUE(PupilRun::PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({PupilRun::TestFile(room)}));
  const QString begun = Pupil{room}.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  EXPECT_EQ(Placement(room.Drive(QStringLiteral("geometry frmTest"))).window, QRect(0, 0, 1024, 768));

  for (const char *window : {"frmTest", "frmForma"})
    ASSERT_EQ(room.Drive(QStringLiteral("toscreen %1 1").arg(QLatin1String(window))), u"ok");
  const QRect right(1024, 0, 1280, 1024);
  ASSERT_TRUE(room.Wait([&] { return Placement(room.Drive(QStringLiteral("geometry frmTest"))).window == right; }))
      << room.Drive(QStringLiteral("geometry frmTest")).toStdString();
  const Placement test(room.Drive(QStringLiteral("geometry frmTest")));
  EXPECT_GT(test.view.width(), right.width() - 40) << "the page view follows the window";
  EXPECT_EQ(Placement(room.Drive(QStringLiteral("geometry frmForma"))).window,
            QRect(right.topLeft(), right.size() - QSize(4, 6)));
}

TEST(RealScreen, WithoutAWindowManagerTheSessionsEndAsksTheRunningTestFirst) { TheSessionsEndAsksTheRunningTestFirst(false); }

TEST(RealScreen, UnderOpenboxTheSessionsEndAsksTheRunningTestFirst) { TheSessionsEndAsksTheRunningTestFirst(true); }
