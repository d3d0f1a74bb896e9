// A newcomer installs Brivel: the real installer started from a copy of the program
// folder on a computer of its own (home, settings, data, desktop and Templates folders),
// driven through its driver; then what it registered is read back with the desktop's
// own tools, and the program it started is seen through its lock.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "DevTools.h"
#include "DriverLink.h"
#include "TestSupport.h"

namespace {

// A computer nobody installed Brivel on yet, with the program folder at `folderName`
// inside a temporary folder.
class Computer {
 public:
  // Without `userFolders` the desktop and Templates folders that the desktop names do not
  // exist yet.
  explicit Computer(const QString &folderName = QStringLiteral("Brivel"), bool userFolders = true) {
    root_ = dir_.path() + u'/';
    folder_ = root_ + folderName + u'/';
    CopyFolder(QStringLiteral(BRIVEL_APP_DIR), folder_);
    for (const char *sub : {"home", "config", "data", "runtime", "cache"}) QDir().mkpath(root_ + QLatin1String(sub));
    QFile::setPermissions(root_ + QStringLiteral("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (userFolders) {
      QDir().mkpath(Desktop());
      QDir().mkpath(Templates());
    }
    WriteBytes(Config() + QStringLiteral("user-dirs.dirs"),
               "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\nXDG_TEMPLATES_DIR=\"$HOME/Шаблоны\"\n");
  }
  ~Computer() {
    if (installer_.state() != QProcess::NotRunning) {
      installer_.kill();
      installer_.waitForFinished();
    }
    EndBrivel();
  }

  QString Root() const { return root_; }
  QString Folder() const { return folder_; }
  QString Home() const { return root_ + QStringLiteral("home/"); }
  QString Config() const { return root_ + QStringLiteral("config/"); }
  QString Data() const { return root_ + QStringLiteral("data/"); }
  QString Desktop() const { return Home() + QStringLiteral("Рабочий стол/"); }
  QString Templates() const { return Home() + QStringLiteral("Шаблоны/"); }
  QString Entry() const { return Data() + QStringLiteral("applications/brivel.desktop"); }
  QString MimeApps() const { return Config() + QStringLiteral("mimeapps.list"); }
  QString Lock() const { return BrivelLock(root_ + QStringLiteral("runtime")); }

  // What every program on this computer runs with.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = ProgramEnvironment();
    env.insert(QStringLiteral("HOME"), Home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config());
    env.insert(QStringLiteral("XDG_DATA_HOME"), Data());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root_ + QStringLiteral("runtime"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root_ + QStringLiteral("cache"));
    env.insert(QStringLiteral("BRIVEL_NETWORK"), QStringLiteral("0"));
    env.remove(QStringLiteral("BRIVEL_DRIVER"));
    return env;
  }

  // Starts Brivel-Install of the program folder with `arguments` in `folder` (the home
  // folder when none is given) and connects to its driver.
  ::testing::AssertionResult StartInstaller(const QStringList &arguments = {}, const QString &folder = QString(),
                                            const QProcessEnvironment &extra = {}) {
    QProcessEnvironment env = Environment();
    const QString driver = root_ + QStringLiteral("install-driver");
    env.insert(QStringLiteral("BRIVEL_DRIVER"), driver);
    env.insert(extra);
    installer_.setProcessEnvironment(env);
    installer_.setWorkingDirectory(folder.isEmpty() ? Home() : folder);
    // The programs it starts inherit its output: nothing they write may meet a closed pipe.
    installer_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    installer_.setStandardOutputFile(QProcess::nullDevice());
    installer_.start(folder_ + QStringLiteral("Brivel-Install"), arguments);
    if (!installer_.waitForStarted()) return ::testing::AssertionFailure() << "Brivel-Install did not start";
    if (auto connected = link_.Connect(driver); !connected) return connected;
    return link_.WaitState(QStringLiteral("caption"), [](const QString &c) { return c == u"Выбор языка"; });
  }
  DriverLink &Installer() { return link_; }
  // Waits for the installer to end; its exit status, or -1 when it did not end.
  int InstallerEnded() {
    link_.Close();
    if (!installer_.waitForFinished(60000)) return -1;
    return installer_.exitStatus() == QProcess::NormalExit ? installer_.exitCode() : -1;
  }
  // The final screen of an installation in `language` ("English" or "Русский"); a failure
  // when it did not come.
  ::testing::AssertionResult ToTheFinalScreen(const QString &language, const QString &close) {
    if (link_.Drive(QStringLiteral("click ") + language) != u"ok")
      return ::testing::AssertionFailure() << "no button " << language.toStdString();
    return link_.WaitState(QStringLiteral("buttons"), [&](const QString &b) { return b == close; });
  }
  // Install in English (or Russian) with the shortcut box as `shortcut` leaves it; a failure
  // says where.
  ::testing::AssertionResult Install(bool shortcut, bool english = true) {
    const QString close = english ? QStringLiteral("Close") : QStringLiteral("Закрыть");
    if (auto started = StartInstaller(); !started) return started;
    if (auto screen = ToTheFinalScreen(english ? QStringLiteral("English") : QStringLiteral("Русский"), close); !screen)
      return screen;
    if (!shortcut) {
      if (link_.Drive(QStringLiteral("check")) != u"ok") return ::testing::AssertionFailure() << "no shortcut box";
      if (auto off = link_.WaitState(QStringLiteral("shortcut"), [](const QString &v) { return v == u"0"; }); !off) return off;
    }
    if (link_.Drive(QStringLiteral("click ") + close) != u"ok") return ::testing::AssertionFailure() << "no Close button";
    const int ended = InstallerEnded();
    if (ended != 0) return ::testing::AssertionFailure() << "the installer ended with " << ended;
    return ::testing::AssertionSuccess();
  }

  // The process that holds Brivel's lock, once it runs; 0 when none came within a minute.
  qint64 BrivelPid() { return LockHolder(Lock()); }
  // The program file that process `pid` runs.
  static QString ProgramOf(qint64 pid) { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(); }
  // Ends the Brivel this computer runs, by the id in its lock.
  void EndBrivel() {
    if (const qint64 pid = LockHolder(Lock(), 0)) EndProcess(pid);
  }

  // A desktop tool run on this computer: its exit code and output. Without `output` what
  // it writes is discarded, so a program it leaves running never writes into a closed pipe.
  int Tool(const QString &program, const QStringList &arguments, QString *output = nullptr,
           const QProcessEnvironment &extra = {}) const {
    QProcess p;
    QProcessEnvironment env = Environment();
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!output) p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForStarted() || !p.waitForFinished(60000)) return -1;
    if (output) *output = QString::fromUtf8(p.readAll());
    return p.exitCode();
  }
  // The content type a fresh process of the desktop gives the file `path`.
  QString TypeOf(const QString &path) const {
    QString out;
    Tool(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"), path},
         &out);
    const qsizetype at = out.indexOf(QStringLiteral("standard::content-type: "));
    return at < 0 ? out : out.mid(at + 24).section(u'\n', 0, 0).trimmed();
  }

  // Every file under the computer's home, settings and data, with its content and time;
  // the settings file by its content only, as the Brivel each run starts stores its own.
  QStringList Snapshot() const {
    QStringList files;
    for (const QString &top : {Home(), Config(), Data()}) {
      QDirIterator it(top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString path = it.next();
        // The settings library's own lock, left behind when a Brivel ended in a write.
        if (path.endsWith(QStringLiteral("/Brivel/Brivel.ini.lock"))) continue;
        const bool settings = path.endsWith(QStringLiteral("/Brivel/Brivel.ini"));
        files << path.mid(root_.size()) + u' ' +
                     (settings ? QString() : QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch())) + u' ' +
                     QString::fromLatin1(ReadBytes(path).toBase64());
      }
    }
    files.sort();
    return files;
  }

 private:
  QTemporaryDir dir_;
  QString root_;
  QString folder_;
  QProcess installer_;
  DriverLink link_;
};

QString Setting(const Computer &pc, const QString &key) {
  QSettings ini(pc.Config() + QStringLiteral("Brivel/Brivel.ini"), QSettings::IniFormat);
  return ini.value(QStringLiteral("INI/") + key).toString();
}

}  // namespace

TEST(Installing, InEnglishRegistersTheTypeTheLauncherAndStartsBrivel) {
  Computer pc;
  // Someone else's defaults, which must stay.
  WriteBytes(pc.MimeApps(),
             "[Default Applications]\ntext/html=browser.desktop\n\n[Added Associations]\nimage/png=viewer.desktop;\n");
  ASSERT_TRUE(pc.StartInstaller());
  DriverLink &in = pc.Installer();
  EXPECT_EQ(in.State(QStringLiteral("buttons")), QStringLiteral("Русский|English"));
  EXPECT_EQ(in.Drive(QStringLiteral("grab frmForma ") + ScreenshotPath(QStringLiteral("installer-1-language.png"))), u"ok");

  ASSERT_EQ(in.Drive(QStringLiteral("click English")), u"ok");
  ASSERT_TRUE(in.WaitState(QStringLiteral("progress"), [](const QString &p) { return p == u"Is to install the program..."; }));
  EXPECT_EQ(in.Drive(QStringLiteral("grab frmForma ") + ScreenshotPath(QStringLiteral("installer-2-installing.png"))), u"ok");
  // The checks pass here: straight to the final screen, the box ticked.
  ASSERT_TRUE(in.WaitState(QStringLiteral("buttons"), [](const QString &b) { return b == u"Close"; }));
  EXPECT_EQ(in.State(QStringLiteral("caption")), QStringLiteral("Installing"));
  EXPECT_EQ(in.State(QStringLiteral("shortcut")), QStringLiteral("1"));
  EXPECT_FALSE(in.State(QStringLiteral("windows")).contains(QStringLiteral("frmOtchet"))) << "no library is missing";
  EXPECT_EQ(in.Drive(QStringLiteral("grab frmForma ") + ScreenshotPath(QStringLiteral("installer-3-final.png"))), u"ok");
  ASSERT_EQ(in.Drive(QStringLiteral("click Close")), u"ok");
  // The installer's window stays until Brivel is up, so the screen is never empty between
  // the two: every state read until the installer ends shows it, and when it has ended,
  // Brivel already holds its lock.
  QStringList hidden;
  for (QString windows; !(windows = in.State(QStringLiteral("windows"))).isEmpty();)
    if (!windows.split(u',').contains(QStringLiteral("frmForma"))) hidden << windows;
  ASSERT_EQ(pc.InstallerEnded(), 0);
  EXPECT_GT(LockHolder(pc.Lock(), 0), 0) << "the installer ended before Brivel came up";
  EXPECT_TRUE(hidden.isEmpty()) << hidden.join(u' ').toStdString();

  // The settings the program reads.
  EXPECT_EQ(Setting(pc, QStringLiteral("NmJazik")), QStringLiteral("1"));
  EXPECT_EQ(Setting(pc, QStringLiteral("AppPath")), pc.Folder().toLower());
  EXPECT_EQ(Setting(pc, QStringLiteral("PlayWav")), QStringLiteral("1"));
  EXPECT_EQ(Setting(pc, QStringLiteral("NameFileWav0")), pc.Folder() + QStringLiteral("Help/konec.mp3"));
  for (int i = 1; i <= 4; ++i) {
    QSettings ini(pc.Config() + QStringLiteral("Brivel/Brivel.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.contains(QStringLiteral("INI/NameFileWav%1").arg(i)));
    EXPECT_TRUE(Setting(pc, QStringLiteral("NameFileWav%1").arg(i)).isEmpty());
  }

  // The entries pass the desktop's own check; the launcher is on the desktop, executable.
  const QString launcher = pc.Desktop() + QStringLiteral("Brivel.desktop");
  for (const QString &entry : {pc.Entry(), launcher}) {
    QString out;
    EXPECT_EQ(pc.Tool(QStringLiteral("desktop-file-validate"), {entry}, &out), 0) << out.toStdString();
  }
  EXPECT_TRUE(QFileInfo(launcher).isExecutable());
  EXPECT_TRUE(ReadBytes(pc.Entry()).contains("Name=Brivel\n"));

  // A fresh process of the desktop types test files by their name in any case.
  QDir().mkpath(pc.Root() + QStringLiteral("files"));
  for (const char *name : {"x.brv", "X.BRV"}) {
    const QString file = pc.Root() + QStringLiteral("files/") + QLatin1String(name);
    ASSERT_TRUE(WriteBytes(file, "not a test\n"));
    EXPECT_EQ(pc.TypeOf(file), QStringLiteral("application/x-brivel-test")) << name;
  }
  const QString other = pc.Root() + QStringLiteral("files/x.txt");
  ASSERT_TRUE(WriteBytes(other, "not a test\n"));
  EXPECT_NE(pc.TypeOf(other), QStringLiteral("application/x-brivel-test"));

  // mimeapps.list keeps the other defaults and gains ours, which the desktop reports.
  const QByteArray list = ReadBytes(pc.MimeApps());
  EXPECT_TRUE(list.contains("text/html=browser.desktop\n"));
  EXPECT_TRUE(list.contains("[Added Associations]\nimage/png=viewer.desktop;\n"));
  EXPECT_EQ(list.count("application/x-brivel-test=brivel.desktop"), 1);
  QString defaults;
  pc.Tool(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("application/x-brivel-test")}, &defaults);
  EXPECT_TRUE(defaults.section(u'\n', 0, 0).endsWith(QStringLiteral(": brivel.desktop"))) << defaults.toStdString();
  // The desktop's index lists the entry, so "Open with" offers it.
  EXPECT_TRUE(defaults.contains(QStringLiteral("Registered applications:\n\tbrivel.desktop\n"))) << defaults.toStdString();

  // The template, where the program folder ships one.
  if (QFileInfo::exists(pc.Folder() + QStringLiteral("Test.brv")))
    EXPECT_EQ(ReadBytes(pc.Templates() + QStringLiteral("Test.brv")), ReadBytes(pc.Folder() + QStringLiteral("Test.brv")));
  else std::cout << "[ note ] the program folder ships no Test.brv: the Templates check is left out\n";

  // Brivel runs from the program folder, holding its lock.
  const qint64 pid = pc.BrivelPid();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Computer::ProgramOf(pid), pc.Folder() + QStringLiteral("Brivel"));
  pc.EndBrivel();
  EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0);
}

TEST(Installing, EscOnTheLanguageScreenInstallsInRussianWithoutALauncher) {
  Computer pc;
  ASSERT_TRUE(pc.StartInstaller());
  ASSERT_EQ(pc.Installer().Drive(QStringLiteral("key Escape")), u"ok");
  ASSERT_EQ(pc.InstallerEnded(), 0);
  EXPECT_EQ(Setting(pc, QStringLiteral("NmJazik")), QStringLiteral("0"));
  EXPECT_EQ(Setting(pc, QStringLiteral("AppPath")), pc.Folder().toLower());
  EXPECT_TRUE(ReadBytes(pc.Entry()).contains(QStringLiteral("Name=Бривель\n").toUtf8()));
  EXPECT_TRUE(QDir(pc.Desktop()).isEmpty()) << "no launcher";
  const qint64 pid = pc.BrivelPid();
  ASSERT_GT(pid, 0) << "Brivel is started all the same";
  EXPECT_EQ(Computer::ProgramOf(pid), pc.Folder() + QStringLiteral("Brivel"));
}

TEST(Installing, ARelativeArgumentOpensTheTestOfTheFolderTheInstallerStartedIn) {
  Computer pc;
  const QString folder = pc.Root() + QStringLiteral("7 класс/");
  QDir().mkpath(folder);
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), folder + QStringLiteral("мой тест (1).brv")), 0);
  const quint16 port = FreePort();
  QProcessEnvironment debugging;
  debugging.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
  ASSERT_TRUE(pc.StartInstaller({QStringLiteral("мой тест (1).brv")}, folder, debugging));
  ASSERT_EQ(pc.Installer().Drive(QStringLiteral("key Escape")), u"ok");
  ASSERT_EQ(pc.InstallerEnded(), 0);
  ASSERT_GT(pc.BrivelPid(), 0);
  DevTools tools(port);
  QString shown;
  EXPECT_TRUE(WaitUntil([&] {
    const QStringList pages = tools.Pages();
    shown = pages.isEmpty() ? QString() : tools.Html(pages.last());
    return shown.contains(QStringLiteral("Проверочная работа"));
  })) << "the test's start page, not: "
      << shown.left(400).toStdString();
}

TEST(Installing, AnUntickedBoxMakesNoLauncherAndASecondRunChangesNothing) {
  Computer pc;
  ASSERT_TRUE(pc.Install(false));
  EXPECT_TRUE(QDir(pc.Desktop()).isEmpty()) << "no launcher";
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();

  // Again with the box ticked: the launcher comes; the rest is as it was.
  ASSERT_TRUE(pc.Install(true));
  EXPECT_TRUE(QFileInfo(pc.Desktop() + QStringLiteral("Brivel.desktop")).isExecutable());
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();
  const QStringList before = pc.Snapshot();

  ASSERT_TRUE(pc.Install(true));
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();
  // Nothing written again, no line or entry twice.
  EXPECT_EQ(pc.Snapshot(), before);
  EXPECT_EQ(ReadBytes(pc.MimeApps()).count("application/x-brivel-test"), 1);
  EXPECT_EQ(QDir(pc.Desktop()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(QDir(pc.Data() + QStringLiteral("applications")).entryList(QDir::Files),
            (QStringList{QStringLiteral("brivel.desktop"), QStringLiteral("mimeinfo.cache")}));
  EXPECT_EQ(QDir(pc.Data() + QStringLiteral("mime/packages")).entryList(QDir::Files), QStringList{QStringLiteral("brivel.xml")});
}

TEST(Installing, ASecondInstallInTheOtherLanguageReplacesTheShortcutAndLeavesTheRest) {
  Computer pc;
  // The user's own files on the desktop, one of them a launcher of another program.
  ASSERT_TRUE(WriteBytes(pc.Desktop() + QStringLiteral("notes.txt"), "mine\n"));
  const QByteArray other = "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\nIcon=editor\n";
  ASSERT_TRUE(WriteBytes(pc.Desktop() + QStringLiteral("Editor.desktop"), other));
  ASSERT_TRUE(pc.Install(true, false));
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();
  ASSERT_TRUE(QFileInfo::exists(pc.Desktop() + QStringLiteral("Бривель.desktop")));

  ASSERT_TRUE(pc.Install(true));
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();
  QStringList files = QDir(pc.Desktop()).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files,
            (QStringList{QStringLiteral("Brivel.desktop"), QStringLiteral("Editor.desktop"), QStringLiteral("notes.txt")}));
  EXPECT_EQ(ReadBytes(pc.Desktop() + QStringLiteral("Editor.desktop")), other);
  EXPECT_EQ(ReadBytes(pc.Desktop() + QStringLiteral("notes.txt")), QByteArray("mine\n"));
}

TEST(Installing, TheDesktopOpensATestThroughTheEntryWhateverThePathHolds) {
  // A program folder whose path holds a blank, a quote and a per cent sign.
  Computer pc(QStringLiteral("my \"odd\" 100% programs/Brivel"));
  ASSERT_TRUE(pc.Install(false));
  ASSERT_GT(pc.BrivelPid(), 0);
  pc.EndBrivel();

  // A test in a folder with a blank, opened the way the desktop opens it.
  const QString test = pc.Root() + QStringLiteral("class 7/Проверочная.brv");
  QDir().mkpath(QFileInfo(test).path());
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), test), 0);
  const quint16 port = FreePort();
  QProcessEnvironment extra;
  extra.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
  const QString driver = pc.Root() + QStringLiteral("brivel-driver");
  extra.insert(QStringLiteral("BRIVEL_DRIVER"), driver);
  ASSERT_EQ(pc.Tool(QStringLiteral("gio"), {QStringLiteral("launch"), pc.Entry(), test}, nullptr, extra), 0);

  const qint64 pid = pc.BrivelPid();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Computer::ProgramOf(pid), pc.Folder() + QStringLiteral("Brivel"));
  DevTools tools(port);
  QString page;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const QStringList pages = tools.Pages();
        return !pages.isEmpty() && (page = tools.Html(pages.last())).contains(QStringLiteral("Проверочная работа"));
      },
      60, [&] { return QStringLiteral("the main page ") + PageDigest(page); }))
      << "the test's start page";
  // Installed here: no message asks to run the installer.
  DriverLink brivel;
  ASSERT_TRUE(brivel.Connect(driver));
  EXPECT_EQ(brivel.State(QStringLiteral("modal")), QStringLiteral("-"));
  EXPECT_TRUE(brivel.State(QStringLiteral("message")).isEmpty());
}

namespace {
// The words of an Exec line as the desktop-entry rules read them, the field codes filled:
// %f with `file`, %% with "%".
QStringList ExecWords(const QString &exec, const QString &file) {
  QStringList words;
  QString word;
  bool inWord = false, quoted = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'\\' && i + 1 < exec.size()) word += exec[++i];
      else if (c == u'"') quoted = false;
      else word += c;
    } else if (c == u' ') {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else if (c == u'"') {
      quoted = inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  for (QString &w : words) {
    if (w == u"%f") w = file;
    else w.replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  return words;
}
}  // namespace

TEST(Installing, AFreshHomeGetsItsLauncherAndEveryWayOfOpeningATestStartsItWhereverTheFolderLies) {
  // The second folder holds a blank, which launchers that split the Exec line at blanks
  // cannot take as it stands.
  for (const char *folderName : {"Brivel", "Мои программы/Brivel"}) {
    SCOPED_TRACE(folderName);
    Computer pc(QString::fromUtf8(folderName), false);
    ASSERT_FALSE(QFileInfo::exists(pc.Desktop()));
    ASSERT_FALSE(QFileInfo::exists(pc.Templates()));
    ASSERT_TRUE(pc.Install(true));
    ASSERT_GT(pc.BrivelPid(), 0);
    pc.EndBrivel();
    const QString launcher = pc.Desktop() + QStringLiteral("Brivel.desktop");
    ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << "the desktop folder is made";
    EXPECT_EQ(ReadBytes(pc.Templates() + QStringLiteral("Test.brv")), ReadBytes(pc.Folder() + QStringLiteral("Test.brv")))
        << "the Templates folder is made";
    for (const QString &entry : {pc.Entry(), launcher}) {
      QString out;
      EXPECT_EQ(pc.Tool(QStringLiteral("desktop-file-validate"), {entry}, &out), 0) << out.toStdString();
    }

    // A test whose path holds blanks, quotes and Cyrillic letters.
    const QString test = pc.Root() + QStringLiteral("7 \"Б\" класс/О'Нил, проверочная.brv");
    QDir().mkpath(QFileInfo(test).path());
    ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), test), 0);
    QString exec;
    for (const QByteArray &line : ReadBytes(pc.Entry()).split('\n'))
      if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
    const QStringList byHand = ExecWords(exec, test);
    ASSERT_GE(byHand.size(), 2) << exec.toStdString();

    struct Way {
      const char *name;
      QString program;
      QStringList arguments;
    } ways[] = {
        {"xdg-open outside a known desktop", QStringLiteral("xdg-open"), {test}},
        {"gio open", QStringLiteral("gio"), {QStringLiteral("open"), test}},
        {"the Exec line by hand", byHand.first(), byHand.mid(1)},
    };
    for (const Way &way : ways) {
      if (QStandardPaths::findExecutable(way.program).isEmpty() && !QFileInfo(way.program).isExecutable()) {
        ADD_FAILURE() << way.name << ": " << way.program.toStdString() << " is not installed";
        continue;
      }
      const quint16 port = FreePort();
      QProcessEnvironment env = pc.Environment();
      env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
      // A session with a display but no desktop that xdg-open knows: its generic way.
      if (!env.contains(QStringLiteral("DISPLAY"))) env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
      for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        env.remove(QLatin1String(name));
      QProcess opener;
      opener.setProcessEnvironment(env);
      opener.setStandardOutputFile(QProcess::nullDevice());
      opener.setStandardErrorFile(QProcess::nullDevice());
      opener.setWorkingDirectory(pc.Home());
      opener.start(way.program, way.arguments);
      ASSERT_TRUE(opener.waitForStarted()) << way.name;

      const qint64 pid = pc.BrivelPid();
      ASSERT_GT(pid, 0) << way.name;
      EXPECT_EQ(Computer::ProgramOf(pid), pc.Folder() + QStringLiteral("Brivel")) << way.name;
      DevTools tools(port);
      EXPECT_TRUE(WaitUntil([&] {
        const QStringList pages = tools.Pages();
        return !pages.isEmpty() && tools.Html(pages.last()).contains(QStringLiteral("Проверочная работа"));
      })) << way.name
          << ": the test's start page";
      pc.EndBrivel();
      if (opener.state() != QProcess::NotRunning) opener.waitForFinished(20000);
    }
  }
}

TEST(Installing, TheRunScriptThroughALinkFromAFolderWithACommaOpensTheTestOnTheFirstAndSecondRun) {
  // A checkout in a folder whose name holds a comma, which the settings file writes quoted,
  // reached through a link. Its program folder is built already, so its build step has
  // nothing to do; the run script and the installed-folder check are the real ones.
  Computer pc(QStringLiteral("Школа, 7 класс/brivel/build/Brivel"));
  const QString checkout = pc.Root() + QStringLiteral("Школа, 7 класс/brivel/");
  QDir().mkpath(checkout + QStringLiteral("scripts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRIVEL_SOURCE_DIR "/scripts/run.sh"), checkout + QStringLiteral("scripts/run.sh")));
  ASSERT_TRUE(WriteBytes(checkout + QStringLiteral("scripts/build.sh"), "#!/bin/sh\nexit 0\n"));
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(BRIVEL_APP_DIR "/../IsInstalledFolder"), checkout + QStringLiteral("build/IsInstalledFolder")));
  for (const char *file : {"scripts/run.sh", "scripts/build.sh", "build/IsInstalledFolder"})
    QFile::setPermissions(checkout + QLatin1String(file), QFile::permissions(checkout + QLatin1String(file)) | QFile::ExeOwner);
  const QString link = pc.Root() + QStringLiteral("brivel-link");
  ASSERT_TRUE(QFile::link(checkout, link));
  const QString test = pc.Root() + QStringLiteral("tests/Проверочная.brv");
  QDir().mkpath(QFileInfo(test).path());
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), test), 0);

  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first run" : "second run");
    const quint16 port = FreePort();
    const QString driver = pc.Root() + QStringLiteral("driver");
    QProcessEnvironment env = pc.Environment();
    env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
    env.insert(QStringLiteral("BRIVEL_DRIVER"), driver);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(pc.Home());
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(link + QStringLiteral("/scripts/run.sh"), {test});
    ASSERT_TRUE(run.waitForStarted());

    DriverLink program;
    ASSERT_TRUE(program.Connect(driver));
    if (first) {
      // Not installed yet: the installer comes first, then the Brivel it starts.
      ASSERT_TRUE(program.WaitState(QStringLiteral("caption"), [](const QString &c) { return c == u"Выбор языка"; }));
      ASSERT_EQ(program.Drive(QStringLiteral("click English")), u"ok");
      ASSERT_TRUE(program.WaitState(QStringLiteral("buttons"), [](const QString &b) { return b == u"Close"; }));
      ASSERT_EQ(program.Drive(QStringLiteral("click Close")), u"ok");
      program.Close();
    }
    const qint64 pid = pc.BrivelPid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Computer::ProgramOf(pid), pc.Folder() + QStringLiteral("Brivel"));
    DevTools tools(port);
    QString page;
    EXPECT_TRUE(WaitUntil(
        [&] {
          const QStringList pages = tools.Pages();
          return !pages.isEmpty() && (page = tools.Html(pages.last())).contains(QStringLiteral("Проверочная работа"));
        },
        60, [&] { return QStringLiteral("the main page ") + PageDigest(page); }))
        << "the test's start page";
    if (!first) {
      // Installed: the script started Brivel itself, which asks for no installer either.
      ASSERT_TRUE(program.WaitState(QStringLiteral("windows"), [](const QString &w) { return !w.isEmpty(); }));
      EXPECT_EQ(program.State(QStringLiteral("modal")), QStringLiteral("-"));
    }
    program.Close();
    pc.EndBrivel();
    // The second run's script became Brivel, which has ended already.
    ASSERT_TRUE(run.state() == QProcess::NotRunning || run.waitForFinished(60000)) << "run.sh ends with Brivel";
    const QString said = QString::fromUtf8(run.readAllStandardError());
    EXPECT_EQ(said.contains(QStringLiteral("not installed yet")), first) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("left out"))) << said.toStdString();
  }
  EXPECT_EQ(Setting(pc, QStringLiteral("AppPath")), pc.Folder().toLower());
}
