// Start-up and shutdown of the main program: language, folders and network mode, the
// installed-folder check, the window over the screen, the menu table, the closing
// question, and with real processes one running copy per user and what a start prints.
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "RecordingStartup.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "app/WebLinks.h"
#include "controls/CaptionButton.h"
#include "controls/SkinArt.h"
#include "controls/SurfaceWidget.h"
#include "controls/frmMsgBox.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "engine/ShowZastavkaM.h"
#include "platform/AppTimer.h"
#include "platform/FileDialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WebView.h"
#include "shell/MainWindowSteps.h"
#include "shell/NewJazykM.h"
#include "shell/StartProgaM.h"
#include "shell/UnloadProgaM.h"
#include "shell/frmForma.h"

namespace {
QString Setting(const char *key) {
  return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key), QStringLiteral("<none>"));
}
// Whether toolbar button i shows the strip cell that starts at x.
bool SameCell(frmForma &form, int i, int x) {
  return form.ToolButton(i)->SurfaceImage().convertToFormat(QImage::Format_RGB32) ==
         SkinArt::ToolbarStrip().copy(x, 0, 26, 22).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

TEST(StartProga, LanguageFoldersNetworkModeAndInstalledCheck) {
  struct {
    const char *stored;
    int lang;
  } langs[] = {{"", 0}, {"1", 1}, {" 1", 1}, {"0", 0}, {"1.5", 0}, {"0.5", 0}, {"&H1", 1}, {"x", 0}, {"2", 0}, {"-1", 0}};
  for (const auto &c : langs) EXPECT_EQ(StartProgaM::LanguageOf(QLatin1String(c.stored)), c.lang) << c.stored;

  EXPECT_EQ(StartProgaM::NetworkRunRule("ext4", ""), 0);
  EXPECT_EQ(StartProgaM::NetworkRunRule("tmpfs", ""), 0);
  for (const char *fs : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"})
    EXPECT_EQ(StartProgaM::NetworkRunRule(fs, ""), 1) << fs;
  EXPECT_EQ(StartProgaM::NetworkRunRule("ext4", "1"), 1);
  EXPECT_EQ(StartProgaM::NetworkRunRule("nfs", "0"), 0);

  const StartProgaM::Folders f = StartProgaM::FoldersOf(QStringLiteral("/opt/Brivel"));
  EXPECT_EQ(f.AppPath, QStringLiteral("/opt/Brivel/"));
  EXPECT_EQ(f.PathSep, QStringLiteral("/"));
  EXPECT_EQ(f.StylePath, QStringLiteral("/opt/Brivel/Help/Style/"));
  EXPECT_EQ(StartProgaM::FoldersOf(QStringLiteral("/opt/Brivel/")).AppPath, QStringLiteral("/opt/Brivel/"));

  EXPECT_TRUE(
      StartProgaM::InstalledFolderMessage(QStringLiteral("/opt/школа/brivel/"), QStringLiteral("/opt/Школа/Brivel/")).isEmpty());
  EXPECT_EQ(StartProgaM::InstalledFolderMessage(QStringLiteral("/OPT/BRIVEL/"), QStringLiteral("/opt/brivel/")),
            QStringLiteral("Откройте файл «Brivel-Install»\r\nOpen the file «Brivel-Install»"));
  EXPECT_FALSE(StartProgaM::InstalledFolderMessage(QString(), QStringLiteral("/opt/brivel/")).isEmpty());
}

TEST(StartProga, MenuTableAndWindowOverA1024By768Screen) {
  StartProgaM::FillMenuBar(15);
  const auto &m = Shell().MenuBar;
  const int heights[] = {313, 445, 203, 248, 93, 248, 335, 115, 215, 181};
  for (int r = 0; r < kMenuCount; ++r) EXPECT_EQ(m[r].Height / 15, heights[r]) << r;
  EXPECT_EQ(m[3].Height, 3720);
  EXPECT_EQ(m[0].HotKey[15], QStringLiteral("Alt+F4"));
  EXPECT_EQ(m[0].Icon[10], 5);
  EXPECT_TRUE(m[9].Enabled[8]);
  EXPECT_FALSE(m[9].Enabled[5]);
  EXPECT_EQ(m[4].Caption[0], QStringLiteral("YouTube"));

  frmForma form;
  form.LayOut(QSize(1024, 768));
  EXPECT_EQ(form.size(), QSize(1020, 762)) << "15300 x 11430 twips";
  EXPECT_EQ(form.Web()->geometry(), QRect(8, 87, 1005, 762 - 95));
  EXPECT_EQ(form.CloseBox()->x(), 994);
  EXPECT_EQ(form.MiniBox()->x(), 971);
}

TEST(StartProga, TheMainWindowFollowsTheLanguageSwitch) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  ASSERT_TRUE(form.Load());
  ShowZastavkaM::ShowZastavka();
  form.Web()->show();
  EXPECT_EQ(form.Title(), QStringLiteral("Бривель"));

  NewJazykM::NewJazyk(1);
  EXPECT_EQ(form.Title(), QStringLiteral("Brivel"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Brivel"));
  EXPECT_EQ(form.Menu()->Caption(0), QStringLiteral("File"));
  EXPECT_EQ(form.Menu()->Caption(4), QStringLiteral("Help"));
  EXPECT_EQ(form.CloseBox()->toolTip(), Txt().frmForma.picClose);
  EXPECT_EQ(form.ToolButton(0)->toolTip(), Txt().frmForma.picToolK[0]);
  EXPECT_TRUE(SameCell(form, 10, 572)) << "the English help button";
  EXPECT_THAT(PageViews::Main().LastHtml().toStdString(), ::testing::HasSubstr("Institutions using"))
      << "the page on screen rebuilt";

  // An opened test's caption stays in front of the program's name.
  TheTest().CaptionTest = QStringLiteral("Дроби - [drobi.brv] - ");
  NewJazykM::NewJazyk(0);
  EXPECT_EQ(form.Title(), QStringLiteral("Дроби - [drobi.brv] - Бривель"));
  EXPECT_EQ(form.Menu()->Caption(0), QStringLiteral("Файл"));
  EXPECT_TRUE(SameCell(form, 10, 520));
  EXPECT_THAT(PageViews::Main().LastHtml().toStdString(), ::testing::HasSubstr("эту программу"));

  // A click on the page reaches the program's link dispatcher.
  WebLinks::Dispatch(QStringLiteral("http://www.lisu/"));
  EXPECT_EQ(Engine().TekStranica, PageId::Institutions);
}

TEST(StartProga, TheStartNoteShowsWhileTmrStartWaits200ms) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  ASSERT_TRUE(form.Load());
  EXPECT_TRUE(form.Info()->isVisible()) << "the note area";
  EXPECT_FALSE(form.Web()->isVisible());
  AppTimer *start = form.StartTimer();
  ASSERT_TRUE(start->IsActive());
  EXPECT_EQ(start->Interval(), 200);
  EXPECT_EQ(Engine().TekStranica, PageId::None) << "the second phase has not run";
  EXPECT_EQ(AppTimer::Active(), QList<AppTimer *>{start}) << "nothing else waits to run";
}

// The main view's scene widget comes while tmrStart waits: the window, painted already,
// is rebuilt for it then (where the platform draws the scene through the graphics
// driver), and the home page after the wait rebuilds it no more.
TEST(StartProga, TheMainWindowIsRebuiltForItsViewWhileTmrStartWaitsNotByTheHomePage) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  // No skin check; the view left hidden loads its page all the same.
  RecordingStartup startup;
  // The window's changes while the timer waits and at other times; it goes before the window.
  struct Changes : QObject {
    const AppTimer *start = nullptr;
    int waiting = 0, other = 0;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::WinIdChange) ++(start->IsActive() ? waiting : other);
      return false;
    }
  } changes;
  changes.start = form.StartTimer();
  form.installEventFilter(&changes);
  QSignalSpy loaded(form.Web()->Browser(), &WebView::PageLoaded);
  ASSERT_TRUE(form.Load());
  changes.other = 0;
  QTest::qWait(300);
  form.StartTimer()->Fire();
  ASSERT_TRUE(loaded.wait(30000));
  EXPECT_EQ(Engine().TekStranica, PageId::Home);
  QTest::qWait(200);
  EXPECT_EQ(changes.waiting > 0, QGuiApplication::platformName() == QStringLiteral("xcb")) << changes.waiting;
  EXPECT_EQ(changes.other, 0);
}

TEST(StartProga, OpeningATestReachesTheMainWindowThroughItsSteps) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  ASSERT_TRUE(form.Load());
  form.Menu()->SetItemEnabled(1, true);
  form.Menu()->SetItemEnabled(2, true);
  for (int i = 3; i <= 8; ++i) form.SetToolButtonEnabled(i, true);

  Port<ModelScreens>::Get().LeaveEditor();
  EXPECT_FALSE(form.Menu()->ItemEnabled(1));
  EXPECT_FALSE(form.Menu()->ItemEnabled(2));
  EXPECT_TRUE(form.Menu()->ItemEnabled(0));
  for (int i = 3; i <= 8; ++i) {
    EXPECT_FALSE(form.ToolButton(i)->isEnabled()) << i;
    EXPECT_TRUE(SameCell(form, i, 624 + 26 * (i - 2))) << "disabled look of " << i;
  }
  EXPECT_TRUE(SameCell(form, 1, 52));

  Port<ModelScreens>::Get().ShowCaption(QStringLiteral("Дроби - [drobi.brv] - "));
  EXPECT_EQ(form.Title(), QStringLiteral("Дроби - [drobi.brv] - Бривель"));
  form.Web()->setGeometry(0, 0, 10, 10);
  Port<LinkTargets>::Get().PlaceMainViewForStartPage();
  EXPECT_EQ(form.Web()->geometry(), QRect(8, 87, form.width() - 16, form.height() - 95));
}

TEST(UnloadProga, NoKeepsTheProgramAndSavesNothingYesWritesTheSettings) {
  RecordingWindows windows;
  Shell().DialogFolder = QStringLiteral("/home/t/Тесты/");
  Shell().TypShowFileINI = 1;
  Engine().FontSize = 3;
  Engine().TypVvodaOtv = 1;
  windows.answers = {7};
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 1);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Закрыть программу?"));
  EXPECT_EQ(windows.messages[0].kind, -2);
  EXPECT_EQ(Setting("Dialog"), QStringLiteral("<none>"));
  // Closed without a choice: No as well.
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 1);

  windows.answers = {6};
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 0);
  EXPECT_EQ(Setting("Dialog"), QStringLiteral("/home/t/Тесты/"));
  EXPECT_EQ(Setting("TypShowFileINI"), QStringLiteral("1"));
  EXPECT_EQ(Setting("FontSize"), QStringLiteral("3"));
  EXPECT_EQ(Setting("TypVvodaOtv"), QStringLiteral("1"));
  EXPECT_EQ(Setting("NameFileTest"), QStringLiteral("<none>")) << "no test was ever saved";
  TheTest().NameFileTest = QStringLiteral("/home/t/a.brv");
  Shell().NmJazik = 1;
  windows.answers = {6};
  UnloadProgaM::UnloadProga();
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Close the program?"));
  EXPECT_EQ(Setting("NameFileTest"), QStringLiteral("/home/t/a.brv"));
}

namespace {
// The real program started from outside, with home, settings and runtime folders of its own.
struct RealProgram {
  TempFolder temp;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QString program = QStringLiteral(BRIVEL_APP_DIR "/Brivel");

  RealProgram() {
    for (const char *sub : {"home", "config/Brivel", "runtime"}) QDir(temp.Path()).mkpath(QLatin1String(sub));
    QFile::setPermissions(temp.File("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), temp.File("home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.File("config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp.File("runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRIVEL_MSGBOX_ANSWER"), QStringLiteral("6"));
    env.remove(QStringLiteral("BRIVEL_PAGE_TRACE"));
  }
  // A program folder of its own, with nothing in it but the program, installed there.
  QString OwnFolder() {
    const QString folder = temp.File("school") + u'/';
    QDir().mkpath(folder);
    EXPECT_TRUE(QFile::copy(program, folder + QStringLiteral("Brivel")));
    program = folder + QStringLiteral("Brivel");
    EXPECT_TRUE(WriteBytes(temp.File("config/Brivel/Brivel.ini"), "[INI]\nAppPath=" + folder.toLower().toUtf8() + "\n"));
    return folder;
  }
  void Start(QProcess &p, const QString &messages, const QString &pages = QString()) {
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("BRIVEL_MSGBOX_TRACE"), temp.File(messages));
    if (!pages.isEmpty()) e.insert(QStringLiteral("BRIVEL_PAGE_TRACE"), temp.File(pages));
    p.setProcessEnvironment(e);
    p.start(program);
    ASSERT_TRUE(p.waitForStarted());
  }
  // Starts the program alone in a folder of its own, network mode forced to `network`;
  // its messages go to "messages.txt", its loaded pages to "pages.txt".
  QString StartAlone(QProcess &p, const char *network) {
    const QString folder = OwnFolder();
    env.insert(QStringLiteral("BRIVEL_NETWORK"), QLatin1String(network));
    Start(p, QStringLiteral("messages.txt"), QStringLiteral("pages.txt"));
    return folder;
  }
  QString Text(const QString &name) { return QString::fromUtf8(ReadBytes(temp.File(name))); }
};

// Waits (without any time limit of the test's own) until `file` is not empty or `p` ended.
bool WaitForFile(const QString &file, QProcess &p) {
  for (int i = 0; i < 1200 && p.state() == QProcess::Running; ++i) {
    if (QFileInfo(file).size() > 0) return true;
    QTest::qWait(50);
  }
  return QFileInfo(file).size() > 0;
}
}  // namespace

TEST(StartProga, ASecondCopyShowsItsMessageAndEnds) {
  RealProgram r;
  QProcess first;
  r.Start(first, QStringLiteral("first.txt"));
  const QString lock =
      r.temp.File("runtime") + QStringLiteral("/Brivel-") + QString::number(::getuid()) + QStringLiteral(".lock");
  for (int i = 0; i < 600 && !QFileInfo::exists(lock); ++i) QTest::qWait(50);
  ASSERT_TRUE(QFileInfo::exists(lock));

  QProcess second;
  r.Start(second, QStringLiteral("second.txt"));
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(r.Text(QStringLiteral("second.txt")),
            QStringLiteral("1|Программа уже открыта. Если вы её закрыли, то завершите процесс в «Диспетчере задач».\n"));
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

TEST(MainPhase, NetworkModeWithoutTheServerAddressSaysSoAndEnds) {
  RealProgram r;
  QProcess p;
  const QString folder = r.StartAlone(p, "1");
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(r.Text(QStringLiteral("messages.txt")), QStringLiteral("1|Откройте файл «") + folder +
                                                        QStringLiteral("Server/Server» на сервере.\r\n\r\nOpen the file «") +
                                                        folder + QStringLiteral("Server/Server» on the server.\n"));
  EXPECT_FALSE(QFileInfo::exists(r.temp.File("pages.txt"))) << "no page was shown";
}

TEST(MainPhase, OutsideNetworkModeTheProgramRunsWithoutTheServerAddress) {
  RealProgram r;
  QProcess p;
  const QString folder = r.StartAlone(p, "0");
  ASSERT_TRUE(WaitForFile(r.temp.File("pages.txt"), p)) << "the home page was loaded";
  EXPECT_EQ(p.state(), QProcess::Running);
  EXPECT_TRUE(r.Text(QStringLiteral("pages.txt")).endsWith(QStringLiteral(" 1\n")));
  EXPECT_FALSE(QFileInfo::exists(r.temp.File("messages.txt"))) << r.Text(QStringLiteral("messages.txt")).toStdString();
  // Its pictures were written into its own folder first.
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Help/Style/ChangeFile.dat")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Help/Style/Ru_Zastavka.png")));
  p.kill();
  p.waitForFinished();
}

namespace {
// Warnings of the offscreen platform that the tests run on; a screen prints none of them.
const QStringList &OffscreenWarnings() {
  static const QStringList lines = {
      QStringLiteral("No suitable graphics backend found"),
      QStringLiteral("This plugin does not support raise()"),
      QStringLiteral("This plugin does not support propagateSizeHints()"),
      QStringLiteral("This plugin does not support grabbing the keyboard"),
      QStringLiteral("WebEngineContext used before QtWebEngineCore::initialize() or OpenGL context creation failed."),
  };
  return lines;
}
}  // namespace

// What a start prints besides the program's own lines: nothing of the web engine's
// start-up report, sandbox note or log, unless the user's own logging rules or engine
// flags ask for it. A busy debugging port makes the engine log an error.
TEST(StartProga, APlainStartPrintsOnlyTheProgramsOwnLinesUnlessTheUsersRulesSayOtherwise) {
  QTcpServer busy;
  ASSERT_TRUE(busy.listen(QHostAddress::LocalHost));
  const bool root = ::geteuid() == 0;
  const QString rootLine = QStringLiteral("Brivel: running as root, the web views run without the web engine's sandbox.\n");
  const QString report = QStringLiteral("qt.webenginecontext:"), sandbox = QStringLiteral("Sandboxing disabled by user.");
  const QString engineError = QStringLiteral(":ERROR:");
  const struct {
    const char *what;
    QMap<QString, QString> environment;
    const char *rulesFile;
    QStringList shown, hidden;
  } cases[] = {
      {"a plain start", {}, nullptr, {}, {report, sandbox, engineError}},
      {"the user's rules in the environment",
       {{QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.webenginecontext.info=true;default.info=true")},
        {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1")}},
       nullptr,
       {report, sandbox},
       {engineError}},
      {"the user's rules file", {}, "[Rules]\nqt.webenginecontext.info=true\n", {report}, {engineError}},
      {"the user's engine flags",
       {{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --log-level=0")}},
       nullptr,
       {engineError},
       {report}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    RealProgram r;
    // As root the program turns the sandbox off itself; any other account does it here.
    if (root) r.env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    r.env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(busy.serverPort()));
    for (auto it = c.environment.begin(); it != c.environment.end(); ++it) r.env.insert(it.key(), it.value());
    if (c.rulesFile) {
      ASSERT_TRUE(WriteBytes(r.temp.File("config/QtProject/qtlogging.ini"), c.rulesFile));
    }
    QProcess p;
    r.StartAlone(p, "0");
    ASSERT_TRUE(WaitForFile(r.temp.File("pages.txt"), p)) << "the home page was loaded";
    p.kill();
    p.waitForFinished();
    const QString printed = QString::fromUtf8(p.readAllStandardError());
    for (const QString &line : c.shown)
      EXPECT_TRUE(printed.contains(line)) << line.toStdString() << " in\n" << printed.toStdString();
    for (const QString &line : c.hidden)
      EXPECT_FALSE(printed.contains(line)) << line.toStdString() << " in\n" << printed.toStdString();
    // The program's own line, once, where it turned the sandbox off itself.
    EXPECT_EQ(printed.count(rootLine), root && !c.environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")) ? 1 : 0);
    if (c.environment.isEmpty() && !c.rulesFile) {
      QStringList others = QString(printed).remove(rootLine).split(u'\n', Qt::SkipEmptyParts);
      others.removeIf([](const QString &line) { return OffscreenWarnings().contains(line.trimmed()); });
      EXPECT_EQ(others, QStringList()) << "nothing but the program's own lines";
    }
  }
}

// The end of the session (a signal, the session manager's request to save) closes the
// windows in front of the main window, the topmost first, as their close boxes do, and
// then asks as the main window's close box does: No keeps the program.
TEST(UnloadProga, TheSessionsEndClosesTheWindowsInFrontThenAsksAsTheCloseBoxDoes) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  ASSERT_TRUE(form.Load());
  TempFolder folder;
  for (const int answer : {7, 6}) {
    SCOPED_TRACE(answer);
    windows.answers = {answer};
    windows.messages.clear();
    int box = 0;
    QString chosen = QStringLiteral("-");
    bool ended = false;
    // A question, with the standard dialog opened over it, when the session ends.
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { ended = form.SessionEnds(); });
        chosen = FileDialogs::Run(false, folder.Path(), QString());
      });
      box = frmMsgBox::Ask(QStringLiteral("Заменить файл?"), 2);
    });
    for (int i = 0; i < 200 && box == 0; ++i) QTest::qWait(20);
    EXPECT_EQ(chosen, QString()) << "the dialog was cancelled";
    EXPECT_EQ(box, 7) << "the question was closed without a choice";
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Закрыть программу?"));
    EXPECT_EQ(ended, answer == 6);
    EXPECT_EQ(form.isVisible(), answer == 7);
  }
  EXPECT_EQ(Setting("FontSize"), QStringLiteral("0")) << "the settings written on Yes";
}
