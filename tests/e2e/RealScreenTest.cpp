// The windows on a real X screen (a virtual one the test starts), with no window manager
// and with one: the main window, the testing window and the passed-tests browser cover the
// screen's available geometry, under openbox Tab with Space or Enter opens the question
// list, the accept button of a question answers a click, the session's end asks the testing
// window before the main window, and the cases of the editor, the dialogs and the results
// viewer that depend on the window system hold there.
#include <QCoreApplication>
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

namespace {

// A virtual X screen of 1024 x 768, with openbox managing it when asked.
class XScreen {
 public:
  explicit XScreen(bool windowManager) {
    x_.setProcessChannelMode(QProcess::SeparateChannels);
    x_.setStandardErrorFile(QProcess::nullDevice());
    // The server picks a free display and writes its number.
    x_.start(QStringLiteral("Xvfb"),
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!x_.waitForStarted() || !WaitUntil([&] { return x_.canReadLine(); }, 30)) return;
    display_ = u':' + QString::fromLatin1(x_.readLine()).trimmed();
    if (!windowManager) return;
    // openbox runs its start-up command once it manages the screen.
    const QString ready = dir_.path() + QStringLiteral("/ready");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    wm_.setProcessEnvironment(env);
    wm_.setStandardOutputFile(QProcess::nullDevice());
    wm_.setStandardErrorFile(QProcess::nullDevice());
    wm_.start(QStringLiteral("openbox"),
              {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
    if (!wm_.waitForStarted() || !WaitUntil([&] { return QFile::exists(ready); }, 30)) display_.clear();
  }
  ~XScreen() {
    for (QProcess *p : {&wm_, &x_}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished();
    }
  }
  // ":N", or empty when the screen did not come up.
  QString Display() const { return display_; }

 private:
  QTemporaryDir dir_;
  QProcess x_;
  QProcess wm_;
  QString display_;
};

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

}  // namespace

TEST(RealScreen, WithoutAWindowManagerTheTestingWindowFillsTheScreen) {
  TheTestingWindowFillsTheScreen(false, QStringLiteral("testing-window-bare-x.png"));
}

TEST(RealScreen, UnderOpenboxTheTestingWindowFillsTheScreen) {
  TheTestingWindowFillsTheScreen(true, QStringLiteral("testing-window-openbox.png"));
}

TEST(RealScreen, ThePassedTestsBrowserCoversTheScreenUnderOpenboxAndWithout) {
  for (const bool windowManager : {true, false}) {
    SCOPED_TRACE(windowManager ? "openbox" : "bare X");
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
    EXPECT_EQ(
        room.Drive(QStringLiteral("grabscreen ") + ScreenshotPath(windowManager ? QStringLiteral("passed-tests-openbox.png")
                                                                                : QStringLiteral("passed-tests-bare-x.png"))),
        u"ok");
  }
}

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

TEST(RealScreen, TheSessionsEndAsksTheRunningTestFirstUnderOpenboxAndWithout) {
  for (const bool windowManager : {false, true}) {
    SCOPED_TRACE(windowManager ? "openbox" : "bare X");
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
}

// The cases that depend on the window system, in their own test programs on the X screen:
// a drag with the mouse between windows, the focus once a window over the editor closes or
// while the question preview is on, keys pressed and released apart, what the input dialog
// takes from the window system's clipboard and selection, the focus that the parameter and
// grade lists and the question list take, Esc and the copying keys with the focus in the
// results viewer's page, the results password typed into the modal dialog over a damaged
// class file, Tab, Enter and Space on the testing window's question-list button; and the
// file dialogs' columns, with a folder's path typed into the active dialog and the look-in
// list's popup clicked.
TEST(RealScreen, TheEditorsDragsFocusAndKeysHoldOnARealScreen) {
  const struct {
    const char *program;
    const char *cases;
  } runs[] = {
      {"test_editor",
       "QuestionEditor.ADr*:QuestionEditor.EveryWay*:QuestionTools.Enter*:QuestionTools.EscClosesTheList*:InputDialog.Refused*:"
       "PreFilledInput.*"},
      {"test_shell", "MainWindowEditor.*:FileDialogs.*"},
      {"test_engine", "TestingWindowTest.TheQuestionListButton*"},
      {"test_params", "ParamDialog.*ChooseNoLine*"},
      {"test_results", "ResultsViewer.EscInThePage*:DamagedBlocks.*:ChangedRows.Each*"}};
  for (const bool windowManager : {false, true}) {
    SCOPED_TRACE(windowManager ? "openbox" : "bare X");
    XScreen x(windowManager);
    ASSERT_FALSE(x.Display().isEmpty()) << "no X screen";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : OnScreen(x)) env.insert(name, value);
    for (const auto &r : runs) {
      SCOPED_TRACE(r.program);
      QProcess cases;
      cases.setProcessEnvironment(env);
      cases.setProcessChannelMode(QProcess::MergedChannels);
      cases.start(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(r.program),
                  {QStringLiteral("--gtest_filter=") + QLatin1String(r.cases)});
      ASSERT_TRUE(cases.waitForFinished(240000));
      const QByteArray out = cases.readAll();
      EXPECT_EQ(cases.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(cases.exitCode(), 0) << out.right(6000).toStdString();
      EXPECT_FALSE(out.contains("[  SKIPPED ]")) << "every case ran";
    }
  }
}
