// The programs as a fresh machine starts them: as root without the harness's sandbox
// variable, the server ended by the session while its message box is open, each program
// ended by the session at once while a message of its start-up is shown, the long pages'
// files of a killed Brivel cleared by the next start, and a web engine that cannot start.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

#include "Classroom.h"
#include "DevTools.h"
#include "DriverLink.h"
#include "TestSupport.h"

namespace {

const QString kSandboxLine = QStringLiteral("running as root, the web views run without the web engine's sandbox.");

// A program of the classroom's folder started as a fresh machine starts it, its error
// output kept in a file (what it starts inherits that file).
class FreshStart {
 public:
  FreshStart(Classroom &room, const QString &program, const QString &scratchName, const QProcessEnvironment &extra = {},
             const QStringList &wrapper = {})
      : errors_(room.File(scratchName + QStringLiteral(".errors"))) {
    QProcessEnvironment env = ProgramEnvironment();
    env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    env.insert(QStringLiteral("BRIVEL_NETWORK"), QStringLiteral("0"));
    env.insert(extra);
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(QFileInfo(room.File(program)).path());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(errors_);
    if (wrapper.isEmpty()) process_.start(room.File(program), {});
    else process_.start(wrapper.first(), wrapper.mid(1) + QStringList{room.File(program)});
    started_ = process_.waitForStarted();
  }
  ~FreshStart() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }
  bool Started() const { return started_; }
  qint64 Pid() const { return process_.processId(); }
  QProcess &Process() { return process_; }
  QString Errors() const { return QString::fromUtf8(ReadBytes(errors_)); }
  int SandboxLines() const { return static_cast<int>(Errors().count(kSandboxLine)); }
  // Waits for the end; the exit status, or -1 after a crash or when it did not end.
  int Ended(int seconds = 60) {
    if (!process_.waitForFinished(seconds * 1000)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

 private:
  QString errors_;
  QProcess process_;
  bool started_ = false;
};

QProcessEnvironment With(std::initializer_list<std::pair<const char *, QString>> values) {
  QProcessEnvironment env;
  for (const auto &[name, value] : values) env.insert(QLatin1String(name), value);
  return env;
}

// Waits for a page of the engine behind `port` that satisfies `ok`.
bool PageShown(quint16 port, const std::function<bool(const QString &)> &ok) {
  DevTools tools(port);
  return WaitUntil([&] {
    const QStringList pages = tools.Pages();
    return !pages.isEmpty() && ok(tools.Html(pages.last()));
  });
}

bool HomePage(const QString &html) { return html.contains(QStringLiteral("http://www.")); }

// The server on `port` greets a client.
bool Greets(quint16 port) {
  return WaitUntil([&] {
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    return s.waitForConnected(1000) && s.waitForReadyRead(2000) && s.readAll().startsWith("BrivelSever|");
  });
}

// Waits until process `pid` uses no processor time for a while: it waits for its user.
bool Idle(qint64 pid) {
  auto ticks = [pid] {
    const QByteArray stat = ReadBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 13 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
  };
  qint64 last = -2;
  int still = 0;
  return WaitUntil([&] {
    const qint64 now = ticks();
    still = now == last ? still + 1 : 0;
    last = now;
    QThread::msleep(100);
    return now >= 0 && still >= 10;
  });
}

}  // namespace

TEST(AtHomeOnTheDesktop, AsRootEveryProgramRunsWithoutTheEngineSandboxAndSaysSoOnce) {
  if (::geteuid() != 0) GTEST_SKIP() << "the test runs as another account than root";
  Classroom room;
  {
    const quint16 port = FreePort();
    FreshStart brivel(room, QStringLiteral("Brivel"), QStringLiteral("brivel"),
                      With({{"QTWEBENGINE_REMOTE_DEBUGGING", QString::number(port)}}));
    ASSERT_TRUE(brivel.Started());
    EXPECT_TRUE(PageShown(port, HomePage)) << brivel.Errors().toStdString();
    EXPECT_EQ(brivel.SandboxLines(), 1) << brivel.Errors().toStdString();
    EXPECT_TRUE(brivel.Errors().startsWith(QStringLiteral("Brivel: ") + kSandboxLine));
  }
  {
    const quint16 port = FreePort();
    FreshStart server(room, QStringLiteral("Server/Server"), QStringLiteral("server"),
                      With({{"BRIVEL_SERVER_PORT", QString::number(port)}}));
    ASSERT_TRUE(server.Started());
    EXPECT_TRUE(Greets(port)) << server.Errors().toStdString();
    EXPECT_EQ(server.SandboxLines(), 1) << server.Errors().toStdString();
    ::kill(static_cast<pid_t>(server.Pid()), SIGTERM);
    EXPECT_EQ(server.Ended(), 0) << server.Errors().toStdString();
  }
  {
    const quint16 port = FreePort();
    const QString driver = room.File(QStringLiteral("install-driver"));
    FreshStart installer(room, QStringLiteral("Brivel-Install"), QStringLiteral("installer"),
                         With({{"BRIVEL_DRIVER", driver}, {"QTWEBENGINE_REMOTE_DEBUGGING", QString::number(port)}}));
    ASSERT_TRUE(installer.Started());
    DriverLink link;
    ASSERT_TRUE(link.Connect(driver));
    ASSERT_TRUE(link.WaitState(QStringLiteral("caption"), [](const QString &c) { return c == u"Выбор языка"; }));
    ASSERT_EQ(link.Drive(QStringLiteral("key Escape")), u"ok");
    link.Close();
    EXPECT_EQ(installer.Ended(), 0);
    const qint64 pid = LockHolder(BrivelLock(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    ASSERT_GT(pid, 0) << "the installer started Brivel";
    EXPECT_TRUE(PageShown(port, HomePage)) << installer.Errors().toStdString();
    EXPECT_EQ(installer.SandboxLines(), 1) << "Brivel says it; the installer has no web view\n"
                                           << installer.Errors().toStdString();
    EndProcess(pid);
  }
}

TEST(AtHomeOnTheDesktop, AnotherAccountKeepsTheSandboxAndSaysNothing) {
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (::geteuid() != 0 || setpriv.isEmpty()) GTEST_SKIP() << "no way to start a program as another account here";
  Classroom room;
  // Everything the other account reads and writes is open to it, and the folders above.
  const QString root = QDir(room.Folder()).absolutePath();
  for (const QString &folder :
       {root, qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_DATA_HOME")}) {
    ASSERT_TRUE(folder.startsWith(QDir::tempPath() + u'/')) << folder.toStdString() << " is not a test's folder";
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a+rwX"), folder});
    // Only the test's own folders below the temporary folder, never that folder itself.
    for (QDir up(folder); up.cdUp() && up.absolutePath().startsWith(QDir::tempPath() + u'/');)
      QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("o+rx"), up.absolutePath()});
  }
  const QString runtime = root + QStringLiteral("/runtime-nobody");
  QDir().mkpath(runtime);
  QProcess::execute(QStringLiteral("chown"), {QStringLiteral("65534:65534"), runtime});
  const quint16 port = FreePort();
  FreshStart brivel(
      room, QStringLiteral("Brivel"), QStringLiteral("nobody"),
      // The engine's own note on a sandbox turned off shows where the user's rules ask for it.
      With({{"QTWEBENGINE_REMOTE_DEBUGGING", QString::number(port)},
            {"XDG_RUNTIME_DIR", runtime},
            {"QT_LOGGING_RULES", QStringLiteral("default.info=true")}}),
      {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")});
  ASSERT_TRUE(brivel.Started());
  const bool shown = PageShown(port, HomePage);
  const QString errors = brivel.Errors();
  // Whether the engine's sandbox can run for another account is the machine's matter.
  if (!shown && (errors.contains(QStringLiteral("No usable sandbox")) ||
                 errors.contains(QStringLiteral("Failed to move to new namespace"))))
    GTEST_SKIP() << "the engine's sandbox cannot run for another account on this machine: " << errors.toStdString();
  EXPECT_TRUE(shown) << errors.toStdString();
  EXPECT_EQ(brivel.SandboxLines(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains(QStringLiteral("Sandboxing disabled"))) << errors.toStdString();
}

TEST(AtHomeOnTheDesktop, TheSessionsEndClosesTheServerWhileItsMessageBoxIsOpen) {
  Classroom room;
  // Another program holds the port: the server says so in its message box and waits.
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
  QFile::remove(room.File(QStringLiteral("Server/IP_adres.ini")));
  FreshStart server(room, QStringLiteral("Server/Server"), QStringLiteral("server"),
                    With({{"BRIVEL_SERVER_PORT", QString::number(taken.serverPort())}}));
  ASSERT_TRUE(server.Started());
  ASSERT_TRUE(Idle(server.Pid())) << "the message box waits";
  ASSERT_EQ(server.Process().state(), QProcess::Running) << server.Errors().toStdString();
  ::kill(static_cast<pid_t>(server.Pid()), SIGTERM);
  EXPECT_EQ(server.Ended(10), 0) << server.Errors().toStdString();
  EXPECT_FALSE(QFile::exists(room.File(QStringLiteral("Server/IP_adres.ini")))) << "nothing is published";
}

namespace {

// A program started to a message of its start-up, or to its first screen.
struct StartMessage {
  const char *what, *program;
  std::function<::testing::AssertionResult()> before;
  std::function<void()> after;
  std::vector<std::pair<const char *, QString>> environment;
  // What the program's driver shows: the start of the message's text, "frmNewKnopki" for
  // the window of the skin pictures, "-" for the installer's first screen; empty: the
  // program has no driver and waits for its user.
  QString message;
  int status;  // -1: the signal's own end
};

::testing::AssertionResult NothingBefore() { return ::testing::AssertionSuccess(); }

// Starts the program of `c` up to its message, sends `signal` and waits for the end: within
// a generous bound, with the status its button gives; the time is printed.
void EndsAtOnce(Classroom &room, const StartMessage &c, int signal) {
  const std::string what = std::string(c.what) + (signal == SIGTERM ? ", SIGTERM" : ", SIGHUP");
  SCOPED_TRACE(what);
  ASSERT_TRUE(c.before());
  QFile::remove(room.File(QStringLiteral("Server/IP_adres.ini")));
  const QString driver = room.File(QStringLiteral("start-driver"));
  QProcessEnvironment env = With({{"BRIVEL_DRIVER", driver}, {"BRIVEL_SERVER_PORT", QString::number(FreePort())}});
  for (const auto &[name, value] : c.environment) env.insert(QLatin1String(name), value);
  FreshStart run(room, QLatin1String(c.program), QStringLiteral("start-message"), env);
  ASSERT_TRUE(run.Started());
  if (c.message.isEmpty()) {
    ASSERT_TRUE(Idle(run.Pid())) << "the message box waits";
  } else {
    DriverLink link;
    ASSERT_TRUE(link.Connect(driver));
    const auto blankless = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    if (c.message == u"-") {
      ASSERT_TRUE(link.WaitState(QStringLiteral("caption"), [](const QString &v) { return v == u"Выбор языка"; }));
    } else if (c.message == u"frmNewKnopki") {
      // The window that writes the skin pictures, waiting with Repeat and Close.
      ASSERT_TRUE(link.WaitState(QStringLiteral("modal"), [](const QString &v) { return v == u"frmNewKnopki"; }));
      ASSERT_TRUE(Idle(run.Pid()));
    } else {
      ASSERT_TRUE(link.WaitState(QStringLiteral("message"),
                                 [&](const QString &m) { return blankless(m).startsWith(blankless(c.message)); }));
    }
    link.Close();
  }
  ASSERT_EQ(run.Process().state(), QProcess::Running) << run.Errors().toStdString();
  QElapsedTimer took;
  took.start();
  ASSERT_EQ(::kill(static_cast<pid_t>(run.Pid()), signal), 0);
  const bool ended = run.Process().waitForFinished(30000);
  const qint64 ms = took.elapsed();
  std::cout << "[ time ] " << what << ": " << (ended ? std::to_string(ms) + " ms" : std::string("still running")) << std::endl;
  EXPECT_TRUE(ended) << run.Errors().toStdString();
  if (c.status < 0) {
    EXPECT_EQ(run.Process().exitStatus(), QProcess::CrashExit);
  } else {
    EXPECT_EQ(run.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.Process().exitCode(), c.status);
  }
  c.after();
}

// The session's end (SIGTERM or SIGHUP) while Brivel shows a message of its start-up that
// its button ends the program with, or its word that it is not installed here: it ends at
// once, as the button would end it. The wait is generous; the times are printed.
void BrivelEndsAtOnceWhileItsStartUpMessageIsShown(int signal) {
  Classroom room;
  const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brivel/Brivel.ini");
  const QByteArray installed = ReadBytes(settings);
  ASSERT_TRUE(installed.contains("AppPath="));
  const QString style = room.File(QStringLiteral("Help/Style"));
  const StartMessage cases[] = {
      {"Brivel, a second copy",
       "Brivel",
       [&] { return room.StartBrivel({}); },
       [&] { room.KillBrivel(); },
       {},
       QStringLiteral("Программа уже открыта."),
       0},
      {"Brivel, not installed here",
       "Brivel",
       [&] {
         QByteArray other = installed;
         other.replace("AppPath=", "AppPath=/elsewhere");
         return WriteBytes(settings, other) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
       },
       [&] { WriteBytes(settings, installed); },
       {},
       QStringLiteral("Откройте файл «Brivel-Install»"),
       0},
      {"Brivel, a web engine that cannot start",
       "Brivel",
       NothingBefore,
       [] {},
       {{"QTWEBENGINEPROCESS_PATH", room.File(QStringLiteral("no-such-helper"))}},
       QStringLiteral("Веб-движок не запускается"),
       1},
      {"Brivel, network mode without the server's address",
       "Brivel",
       NothingBefore,
       [] {},
       {{"BRIVEL_NETWORK", QStringLiteral("1")}},
       QStringLiteral("Откройте файл «"),
       0},
      {"Brivel, a skin folder that cannot be written",
       "Brivel",
       [&] {
         QDir(style).removeRecursively();
         return WriteBytes(style, "not a folder") ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
       },
       [&] {
         QFile::remove(style);
         QDir().mkpath(style);
       },
       {},
       QStringLiteral("frmNewKnopki"),
       0},
  };
  for (const StartMessage &c : cases) EndsAtOnce(room, c, signal);
}

}  // namespace

TEST(AtHomeOnTheDesktop, BrivelEndsAtOnceOnSigtermWhileItsStartUpMessageIsShown) {
  BrivelEndsAtOnceWhileItsStartUpMessageIsShown(SIGTERM);
}

TEST(AtHomeOnTheDesktop, BrivelEndsAtOnceOnSighupWhileItsStartUpMessageIsShown) {
  BrivelEndsAtOnceWhileItsStartUpMessageIsShown(SIGHUP);
}

// The same for the server's refusals at its start (a second copy, its port taken, a web
// engine that cannot start, which ends before the server catches the signals). The
// installer refuses nothing on this platform (its screen scale is fixed): it ends at once
// at its start.
TEST(AtHomeOnTheDesktop, TheServerAndTheInstallerEndAtOnceWhileTheirStartUpIsShown) {
  Classroom room;
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
  const StartMessage cases[] = {
      {"Server, a second copy",
       "Server/Server",
       [&] { return room.StartServer(); },
       [&] { room.StopServer(); },
       {},
       QString(),
       0},
      {"Server, its port taken",
       "Server/Server",
       NothingBefore,
       [] {},
       {{"BRIVEL_SERVER_PORT", QString::number(taken.serverPort())}},
       QString(),
       0},
      {"Server, a web engine that cannot start",
       "Server/Server",
       NothingBefore,
       [] {},
       {{"QTWEBENGINEPROCESS_PATH", room.File(QStringLiteral("no-such-helper"))}},
       QString(),
       -1},
      {"the installer at its start", "Brivel-Install", NothingBefore, [] {}, {}, QStringLiteral("-"), -1},
  };
  for (const int signal : {SIGTERM, SIGHUP})
    for (const StartMessage &c : cases) EndsAtOnce(room, c, signal);
  EXPECT_EQ(LockHolder(BrivelLock(qEnvironmentVariable("XDG_RUNTIME_DIR")), 0), 0) << "the installer started nothing";
}

TEST(AtHomeOnTheDesktop, TheNextStartClearsTheLongPagesOfAKilledBrivelAndNothingElse) {
  Classroom room;
  ASSERT_TRUE(room.StartBrivel({}));
  const qint64 killed = LockHolder(BrivelLock(qEnvironmentVariable("XDG_RUNTIME_DIR")));
  ASSERT_GT(killed, 0);
  room.KillBrivel();
  // What the killed program left: its long page, beside files that are not its pages.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/';
  const QString page = runtime + QStringLiteral("brivel-page-%1-Q3ae9Z.html").arg(killed);
  const QStringList others = {runtime + QStringLiteral("brivel-page-notes.html"),
                              runtime + QStringLiteral("my-page-%1-Q3ae9Z.html").arg(killed)};
  for (const QString &file : others + QStringList{page}) ASSERT_TRUE(WriteBytes(file, QByteArray(2 << 20, 'x')));

  ASSERT_TRUE(room.StartBrivel({}));
  EXPECT_FALSE(QFile::exists(page));
  for (const QString &file : others) EXPECT_EQ(ReadBytes(file).size(), 2 << 20) << file.toStdString();
}

// Whatever keeps the web engine from starting, checked before the first page or seen
// when its first page process cannot start: our message in the stored language (both
// while none is stored), in the programs' message boxes too, and status 1, never an abort
// or an empty page.
TEST(AtHomeOnTheDesktop, AWebEngineThatCannotStartGivesOurMessageAndStatusOne) {
  Classroom room;
  const QString missing = room.File(QStringLiteral("no-such-helper"));
  const QString broken = room.File(QStringLiteral("broken-helper"));
  ASSERT_TRUE(WriteBytes(broken, "#!/no/such/interpreter\n"));
  QFile::setPermissions(broken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString empty = room.File(QStringLiteral("no-resources"));
  QDir().mkpath(empty);
  const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brivel/Brivel.ini");
  const QByteArray installed = ReadBytes(settings);
  ASSERT_TRUE(installed.contains("NmJazik=0\n"));
  const struct {
    const char *variable;
    QString value, russian, english;
    std::vector<const char *> languages;  // stored values; null: none stored
  } causes[] = {
      {"QTWEBENGINEPROCESS_PATH",
       missing,
       QStringLiteral("Веб-движок не запускается: нет программы «") + missing + QStringLiteral("»."),
       QStringLiteral("The web engine cannot start: the program «") + missing + QStringLiteral("» is missing."),
       {"0", "1", nullptr}},
      {"QTWEBENGINEPROCESS_PATH",
       broken,
       QStringLiteral("Веб-движок не запускается: его программа «") + broken + QStringLiteral("» не работает."),
       QStringLiteral("The web engine cannot start: its program «") + broken + QStringLiteral("» does not run."),
       {"0", "1"}},
      {"QTWEBENGINE_RESOURCES_PATH",
       empty,
       QStringLiteral("Веб-движок не запускается: нет его файла «qtwebengine_resources.pak» (искали в «") + empty +
           QStringLiteral("»)."),
       QStringLiteral("The web engine cannot start: its file «qtwebengine_resources.pak» is missing (looked in «") + empty +
           QStringLiteral("»)."),
       {"1"}},
  };
  for (const auto &cause : causes) {
    for (const char *language : cause.languages) {
      QByteArray stored = installed;
      stored.replace("NmJazik=0\n", language ? QByteArray("NmJazik=") + language + '\n' : QByteArray());
      ASSERT_TRUE(WriteBytes(settings, stored));
      const QString message = !language          ? cause.russian + QStringLiteral("\r\n\r\n") + cause.english
                              : *language == '1' ? cause.english
                                                 : cause.russian;
      for (const char *program : {"Brivel", "Server/Server"}) {
        SCOPED_TRACE(std::string(program) + " with " + cause.value.toStdString() + ", language " +
                     (language ? language : "none"));
        const QString messages = room.File(QStringLiteral("messages.txt"));
        QFile::remove(messages);
        FreshStart run(room, QLatin1String(program), QStringLiteral("no-engine"),
                       With({{cause.variable, cause.value},
                             {"BRIVEL_SERVER_PORT", QString::number(FreePort())},
                             {"BRIVEL_SERVER_MESSAGES", QStringLiteral("stderr")},
                             {"BRIVEL_MSGBOX_ANSWER", QStringLiteral("6")},
                             {"BRIVEL_MSGBOX_TRACE", messages}}));
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(run.Ended(), 1) << run.Errors().toStdString();
        const QString errors = run.Errors();
        EXPECT_TRUE(errors.contains(message + u'\n')) << errors.toStdString();
        EXPECT_EQ(errors.contains(cause.english), language == nullptr || *language == '1') << errors.toStdString();
        EXPECT_EQ(errors.contains(cause.russian), language == nullptr || *language == '0') << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("Aborted"))) << errors.toStdString();
        if (QLatin1String(program) == u"Brivel") {
          EXPECT_EQ(QString::fromUtf8(ReadBytes(messages)), QStringLiteral("1|") + message + u'\n') << "in the message box";
        }
      }
    }
  }
  ASSERT_TRUE(WriteBytes(settings, installed));
}
