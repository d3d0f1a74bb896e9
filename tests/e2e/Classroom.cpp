// A classroom computer for end-to-end runs: a temporary copy of the program folder, the
// real Brivel (and Server) started from it on the offscreen platform, its pages read and
// clicked through the web engine's debugging port, its windows driven through its driver.
#include "Classroom.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QThread>
#include <csignal>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/AtomicFile.h"

// Keeps its child processes and their pages under one polling scheme: each wait asks again until a
// condition holds or a deadline passes, and a failed one says what was last seen. StartServer
// keeps its port, and a later StartBrivel hands that port on through the environment along with
// fresh debugging and driver addresses. StartBrivel also creates the page reader and fixes which
// page target is the main one, so page reads and clicks belong after it. Another target counts as
// the testing window, whose id is remembered between calls.
quint16 FreePort() {
  QTcpServer s;
  // Port 0 lets the system choose. The socket closes with s on return, which leaves the number for
  // the started program to bind.
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

::testing::AssertionResult WaitUntil(const std::function<bool()> &ok, int seconds, const std::function<QString()> &seen) {
  QDeadlineTimer deadline(seconds * 1000);
  // The condition is tried before the clock, so it runs at least once even with 0 seconds, and
  // once more after the last sleep.
  while (!ok()) {
    if (deadline.hasExpired()) {
      ::testing::AssertionResult failure = ::testing::AssertionFailure() << "not so after " << seconds << " s";
      if (seen) failure << ": " << seen().toStdString();
      return failure;
    }
    // Events of the test process itself must keep flowing here, or its own Qt objects would stand
    // still during the wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(50);
  }
  return ::testing::AssertionSuccess();
}

QString PageDigest(const QString &page) {
  if (page.isEmpty()) return QStringLiteral("no page");
  static const QRegularExpression link(QStringLiteral("href=['\"]http://www\\.([^'\"]*)['\"]"));
  static const QRegularExpression head(QStringLiteral("<head.*</head>"), QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  QStringList links;
  for (const QRegularExpressionMatch &m : link.globalMatch(page)) links << m.captured(1);
  // The head goes first, while its tags still mark it; stripping tags first would leave its title
  // and script text in the digest. Line breaks become spaces: "<p>One</p>", a new line and
  // "<p>Two</p>" give "One Two".
  const QString text = QString(page).remove(head).remove(tag).simplified();
  return u'"' + text.left(300) + (text.size() > 300 ? QStringLiteral("…\"") : QStringLiteral("\"")) + QStringLiteral(", links ") +
         (links.isEmpty() ? QStringLiteral("none") : links.join(u' '));
}

QString BrivelLock(const QString &runtime) {
  return runtime + QStringLiteral("/Brivel-") + QString::number(::getuid()) + QStringLiteral(".lock");
}

// Returns the process id written in the lock file once that process is alive, or 0 when time runs
// out. The lock is only read, never taken.
qint64 LockHolder(const QString &path, int seconds) {
  qint64 pid = 0;
  const bool live = static_cast<bool>(WaitUntil(
      [&] {
        QString host, app;
        QLockFile lock(path);
        // Signal 0 delivers nothing and only tests that the process exists, so a lock file left by
        // a dead process does not count.
        return lock.getLockInfo(&pid, &host, &app) && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
      },
      seconds));
  return live ? pid : 0;
}

// Expects a real process id. LockHolder's 0 must not be passed on, since kill with 0 signals the
// caller's whole process group.
bool EndProcess(qint64 pid) {
  ::kill(static_cast<pid_t>(pid), SIGKILL);
  return static_cast<bool>(WaitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, 20));
}

void CopyFolder(const QString &from, const QString &to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The rest of the path keeps its leading slash: from "/a/app", the file "/a/app/x/y" lands in
    // to + "/x/y". So from must not end in a slash.
    const QString target = to + path.mid(from.size());
    if (it.fileInfo().isDir()) QDir().mkpath(target);
    else QFile::copy(path, target);
  }
}

namespace {
QRect RectOf(const QString &text) {
  const QStringList n = text.split(u',');
  // Four numbers are left, top, width and height: "10,20,300,200" is a 300 by 200 rectangle at
  // 10,20. Any other count gives a null rectangle.
  if (n.size() != 4) return QRect();
  return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}
}  // namespace

// Reads an answer such as "0,0,800,600;screen=0,0,1920,1080;view=0,60,800,540". The window comes
// first without a label; the labelled parts may follow in any order.
Placement::Placement(const QString &answer) {
  const QStringList parts = answer.split(u';');
  window = RectOf(parts.value(0));
  for (const QString &p : parts) {
    if (p.startsWith(QStringLiteral("screen="))) screen = RectOf(p.mid(7));
    if (p.startsWith(QStringLiteral("view="))) view = RectOf(p.mid(5));
  }
}

QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Pictures asked for (BRIVEL_SHOTS) on a screen, a virtual one as a rule, show the
  // windows as that screen paints them.
  const bool screen = qEnvironmentVariableIsSet("BRIVEL_SHOTS") && qEnvironmentVariableIsSet("DISPLAY");
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), screen ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
  env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
  return env;
}

Classroom::Classroom() {
  CopyFolder(QStringLiteral(BRIVEL_APP_DIR), dir_.path() + QStringLiteral("/Brivel"));
  // The installer's settings, so the program finds itself installed here.
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brivel/Brivel.ini");
  QDir().mkpath(QFileInfo(config).path());
  QFile ini(config);
  if (ini.open(QIODevice::WriteOnly)) ini.write("[INI]\nNmJazik=0\nAppPath=" + Folder().toLower().toUtf8() + "\nPlayWav=0\n");
  driverPath_ = dir_.path() + QStringLiteral("/driver");
}

Classroom::~Classroom() {
  // Both programs end here, before the members are destroyed and the folder they run from goes
  // with dir_.
  KillBrivel();
  StopServer();
}

QString Classroom::Folder() const { return dir_.path() + QStringLiteral("/Brivel/"); }

::testing::AssertionResult Classroom::StartServer(quint16 port) {
  // Port 0 asks for a free one; a given port lets a test bring the server back where clients
  // expect it.
  serverPort_ = port ? port : FreePort();
  QProcessEnvironment env = ProgramEnvironment();
  env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(serverPort_));
  server_.setProcessEnvironment(env);
  server_.setWorkingDirectory(File(QStringLiteral("Server")));
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A file left from an earlier run would satisfy the check below before this server has written
  // its own.
  QFile::remove(File(QStringLiteral("Server/IP_adres.ini")));
  server_.start(File(QStringLiteral("Server/Server")), {});
  if (!server_.waitForStarted()) return ::testing::AssertionFailure() << "Server did not start";
  // The server greets every connection once it listens.
  QString seen;
  return WaitUntil(
      [&] {
        if (!QFile::exists(File(QStringLiteral("Server/IP_adres.ini")))) {
          seen = QStringLiteral("no address file");
          return false;
        }
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), serverPort_);
        // One try may take 3 seconds, 1 to connect and 2 for the greeting, so the wait can overrun
        // its 60 seconds a little. The greeting is matched in exactly this spelling.
        const bool greets = s.waitForConnected(1000) && s.waitForReadyRead(2000) && s.readAll().startsWith("BrivelSever|");
        seen = QStringLiteral("no greeting on port ") + QString::number(serverPort_);
        return greets;
      },
      60, [&] { return seen; });
}

// Does nothing when no server runs. serverPort_ stays set, so a later StartBrivel still names the
// stopped server's port.
void Classroom::StopServer() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.kill();
  server_.waitForFinished();
}

::testing::AssertionResult Classroom::StartBrivel(const QStringList &arguments, bool network) {
  // A QProcess runs one program at a time, so an earlier run has to end before brivel_ can start
  // again.
  KillBrivel();
  debugPort_ = FreePort();
  QProcessEnvironment env = ProgramEnvironment();
  env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(debugPort_));
  env.insert(QStringLiteral("BRIVEL_NETWORK"), network ? QStringLiteral("1") : QStringLiteral("0"));
  env.insert(QStringLiteral("BRIVEL_DRIVER"), driverPath_);
  if (serverPort_) env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(serverPort_));
  // Inserted last, so that a test's own variables win over the ones set above.
  env.insert(extra_);
  brivel_.setProcessEnvironment(env);
  brivel_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // With a launcher, its first word becomes the program and Brivel's path an argument: {"nice",
  // "-n", "5"} runs nice -n 5 <path> and then the arguments.
  if (launcher_.isEmpty()) brivel_.start(File(QStringLiteral("Brivel")), arguments);
  else brivel_.start(launcher_.value(0), launcher_.mid(1) + QStringList{File(QStringLiteral("Brivel"))} + arguments);
  if (!brivel_.waitForStarted()) return ::testing::AssertionFailure() << "Brivel did not start";
  tools_ = std::make_unique<DevTools>(debugPort_);
  // Target ids belong to the run that ended; the remembered one would point at nothing in the new
  // engine.
  testTarget_.clear();
  if (auto connected = driver_.Connect(driverPath_); !connected) return connected;
  if (auto pages =
          Wait([&] { return !tools_->Pages().isEmpty(); }, 60, [] { return QStringLiteral("no page on the debugging port"); });
      !pages)
    return pages;
  // Taken while the main window's page is the one expected; from here on TestTarget treats any
  // other id as the testing window.
  mainTarget_ = tools_->Pages().last();
  return WaitPage(false, [](const QString &page) { return page.contains(QStringLiteral("http://www.")); });
}

// The driver connection closes even if the program has already ended by itself, so the next
// StartBrivel connects afresh.
void Classroom::KillBrivel() {
  driver_.Close();
  if (brivel_.state() == QProcess::NotRunning) return;
  brivel_.kill();
  brivel_.waitForFinished();
}

// Gives the exit code of a normal end. A crash and a program still running at the deadline both
// give -1; BrivelRunning tells them apart.
int Classroom::BrivelEnded(int seconds) {
  if (!brivel_.waitForFinished(seconds * 1000)) return -1;
  driver_.Close();
  return brivel_.exitStatus() == QProcess::NormalExit ? brivel_.exitCode() : -1;
}

bool Classroom::BrivelRunning() const { return brivel_.state() == QProcess::Running; }

QString Classroom::TestTarget() {
  for (const QString &id : tools_->Pages())
    if (id != mainTarget_) return id;
  return QString();
}

// Returns the remembered id without checking that its window still lives; TestPage does that check
// and renews the id.
QString Classroom::TestTargetId() {
  if (tools_ && testTarget_.isEmpty()) testTarget_ = TestTarget();
  return testTarget_;
}

QString Classroom::MainPage() { return tools_ ? tools_->Html(mainTarget_) : QString(); }

QString Classroom::TestPage() {
  if (!tools_) return QString();
  // The testing window's target while it lives; a new window has a new one.
  if (!testTarget_.isEmpty()) {
    const QString html = tools_->Html(testTarget_);
    // Empty HTML means the remembered target no longer answers, and the search below looks for a
    // new window.
    if (!html.isEmpty()) return html;
  }
  testTarget_ = TestTarget();
  return testTarget_.isEmpty() ? QString() : tools_->Html(testTarget_);
}

::testing::AssertionResult Classroom::WaitPage(bool testWindow, const std::function<bool(const QString &)> &ok) {
  QString page;
  // The assignment keeps the page last read, so a failure describes the very page that was
  // refused.
  return Wait([&] { return ok(page = testWindow ? TestPage() : MainPage()); }, 60,
              [&] {
                const QString targets = tools_ ? QString::number(tools_->Pages().size()) : QStringLiteral("no");
                return (testWindow ? QStringLiteral("the testing window's page ") : QStringLiteral("the main page ")) +
                       PageDigest(page) + QStringLiteral(" (") + targets + QStringLiteral(" page targets)");
              });
}

::testing::AssertionResult Classroom::Wait(const std::function<bool()> &ok, int seconds, const std::function<QString()> &seen) {
  // The program's state is asked for only on failure, since WaitUntil calls this function at the
  // deadline alone.
  return WaitUntil(ok, seconds, [&] {
    const QString program = BrivelRunning() ? Drive(QStringLiteral("state")) : QStringLiteral("not running");
    return (seen ? seen() + QStringLiteral("; ") : QString()) + QStringLiteral("Brivel: ") + program;
  });
}

QList<qint64> Classroom::PageProcesses() const {
  // The engine's helpers descend from the program. Its page processes are the helpers
  // started as renderers or, where the engine runs its zygote, the children that the
  // zygote forks, with the zygote's command line.
  QMap<qint64, qint64> parents;
  QSet<qint64> zygotes, renderers;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    const QByteArray stat = ReadBytes(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
    // The name in parentheses may itself hold spaces or parentheses, so the split starts after the
    // last one: "51 (my app) S 50 1" gives "S", the state, and "50", the parent.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // One that has ended but is not yet reaped is gone.
    if (fields.size() < 2 || fields[0] == "Z") continue;
    parents.insert(pid, fields[1].toLongLong());
    const QByteArray command = ReadBytes(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
    if (command.contains("--type=zygote")) zygotes << pid;
    if (command.contains("--type=renderer")) renderers << pid;
  }
  // Say program 10 starts zygote 50, which forks 51. Only 51 has a zygote as parent, so 51 is
  // counted and 50 is not.
  for (const qint64 pid : std::as_const(zygotes))
    if (zygotes.contains(parents.value(pid))) renderers << pid;
  const qint64 brivel = BrivelPid();
  QList<qint64> pages;
  for (const qint64 pid : std::as_const(renderers)) {
    // Climbs from the parent upwards, as 51, 50, 10. An unknown process has parent 0, which ends
    // the climb just as process 1 does.
    for (qint64 up = parents.value(pid); up > 1; up = parents.value(up))
      if (up == brivel) {
        pages << pid;
        break;
      }
  }
  return pages;
}

QString Classroom::RecordOpener() {
  const QString folder = File(QStringLiteral("../opener"));
  const QString record = folder + QStringLiteral("/opened.txt");
  QDir().mkpath(folder);
  QFile script(folder + QStringLiteral("/xdg-open"));
  if (script.open(QIODevice::WriteOnly)) {
    // The record is replaced whole, so that a reader never sees it half written.
    script.write(QStringLiteral("#!/bin/sh\n{ cat '%1' 2>/dev/null; printf '%s\\n' \"$@\"; } > '%1.$$' && "
                                "mv -f '%1.$$' '%1'\n")
                     .arg(record)
                     .toUtf8());
    // Linux refuses to execute a file that is still open for writing, so the script is closed
    // first.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  SetEnvironment(QStringLiteral("PATH"), folder + u':' + qEnvironmentVariable("PATH"));
  return record;
}

// The link must match whole, code and parameter together. Returns false when there is no target to
// click, which also keeps tools_ untouched before the first start. After a testing window is
// replaced, read TestPage first so that the click goes to the new one.
bool Classroom::Click(bool testWindow, const QString &codeAndParameter) {
  const QString id = testWindow ? TestTargetId() : mainTarget_;
  return !id.isEmpty() && tools_->Click(id, QStringLiteral("a[href='http://www.") + codeAndParameter + QStringLiteral("']"));
}
