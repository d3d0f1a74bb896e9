// A classroom computer for end-to-end runs: a temporary copy of the program folder, the
// real Brivel (and Server) started from it on the offscreen platform, its pages read and
// clicked through the web engine's debugging port, its windows driven through its driver.
#include "Classroom.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QLocalSocket>
#include <QTcpServer>
#include <QThread>
#include <csignal>
#include <unistd.h>

#include "platform/AtomicFile.h"

quint16 FreePort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

bool WaitUntil(const std::function<bool()> &ok, int seconds) {
  QDeadlineTimer deadline(seconds * 1000);
  while (!ok()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(50);
  }
  return true;
}

QString BrivelLock(const QString &runtime) {
  return runtime + QStringLiteral("/Brivel-") + QString::number(::getuid()) + QStringLiteral(".lock");
}

qint64 LockHolder(const QString &path, int seconds) {
  qint64 pid = 0;
  const bool live = WaitUntil([&] {
    QString host, app;
    QLockFile lock(path);
    return lock.getLockInfo(&pid, &host, &app) && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
  }, seconds);
  return live ? pid : 0;
}

bool EndProcess(qint64 pid) {
  ::kill(static_cast<pid_t>(pid), SIGKILL);
  return WaitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, 20);
}

void CopyFolder(const QString &from, const QString &to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + path.mid(from.size());
    if (it.fileInfo().isDir()) QDir().mkpath(target);
    else QFile::copy(path, target);
  }
}

namespace {
QRect RectOf(const QString &text) {
  const QStringList n = text.split(u',');
  if (n.size() != 4) return QRect();
  return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}
}  // namespace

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
  if (ini.open(QIODevice::WriteOnly))
    ini.write("[INI]\nNmJazik=0\nAppPath=" + Folder().toLower().toUtf8() + "\nPlayWav=0\n");
  driverPath_ = dir_.path() + QStringLiteral("/driver");
}

Classroom::~Classroom() {
  KillBrivel();
  StopServer();
}

QString Classroom::Folder() const { return dir_.path() + QStringLiteral("/Brivel/"); }

bool Classroom::StartServer() {
  serverPort_ = FreePort();
  QProcessEnvironment env = ProgramEnvironment();
  env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(serverPort_));
  server_.setProcessEnvironment(env);
  server_.setWorkingDirectory(File(QStringLiteral("Server")));
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QFile::remove(File(QStringLiteral("Server/IP_adres.ini")));
  server_.start(File(QStringLiteral("Server/Server")), {});
  if (!server_.waitForStarted()) return false;
  // The server greets every connection once it listens.
  return WaitUntil([&] {
    if (!QFile::exists(File(QStringLiteral("Server/IP_adres.ini")))) return false;
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), serverPort_);
    return s.waitForConnected(1000) && s.waitForReadyRead(2000) && s.readAll().startsWith("BrivelSever|");
  });
}

void Classroom::StopServer() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.kill();
  server_.waitForFinished();
}

bool Classroom::StartBrivel(const QStringList &arguments, bool network) {
  KillBrivel();
  debugPort_ = FreePort();
  QProcessEnvironment env = ProgramEnvironment();
  env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(debugPort_));
  env.insert(QStringLiteral("BRIVEL_NETWORK"), network ? QStringLiteral("1") : QStringLiteral("0"));
  env.insert(QStringLiteral("BRIVEL_DRIVER"), driverPath_);
  if (serverPort_) env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(serverPort_));
  env.insert(extra_);
  brivel_.setProcessEnvironment(env);
  brivel_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  brivel_.start(File(QStringLiteral("Brivel")), arguments);
  if (!brivel_.waitForStarted()) return false;
  tools_ = std::make_unique<DevTools>(debugPort_);
  testTarget_.clear();
  if (!driver_.Connect(driverPath_)) return false;
  if (!WaitUntil([&] { return !tools_->Pages().isEmpty(); })) return false;
  mainTarget_ = tools_->Pages().last();
  return WaitPage(false, [](const QString &page) { return page.contains(QStringLiteral("http://www.")); });
}

void Classroom::KillBrivel() {
  driver_.Close();
  if (brivel_.state() == QProcess::NotRunning) return;
  brivel_.kill();
  brivel_.waitForFinished();
}

bool Classroom::BrivelRunning() const { return brivel_.state() == QProcess::Running; }

QString Classroom::TestTarget() {
  for (const QString &id : tools_->Pages())
    if (id != mainTarget_) return id;
  return QString();
}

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
    if (!html.isEmpty()) return html;
  }
  testTarget_ = TestTarget();
  return testTarget_.isEmpty() ? QString() : tools_->Html(testTarget_);
}

bool Classroom::WaitPage(bool testWindow, const std::function<bool(const QString &)> &ok) {
  return WaitUntil([&] { return ok(testWindow ? TestPage() : MainPage()); });
}

bool Classroom::Click(bool testWindow, const QString &codeAndParameter) {
  const QString id = testWindow ? TestTargetId() : mainTarget_;
  return !id.isEmpty() && tools_->Click(id, QStringLiteral("a[href='http://www.") + codeAndParameter + QStringLiteral("']"));
}
