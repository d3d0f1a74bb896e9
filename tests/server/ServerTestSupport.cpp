// What the server's tests share: a temporary program folder with the server in its
// "Server" folder, a class results file, the running server process and a pupil's client.
#include "ServerTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "common/ResultRows.h"
#include "platform/Cp1251.h"

namespace servertest {

// Builds the fixtures and carries the network traffic of the server tests. A test makes a
// ProgramTree, puts results files into it and gives the tree to a ServerProcess, which keeps a
// reference to it, so the tree must outlive the process. Start launches the server and polls until
// it accepts a connection. Each send function then opens one connection, reads a 12-byte greeting,
// writes its message and collects the answer until the server closes or the deadline passes. A
// failed exchange raises no error: it shows in the fields of the returned Exchange.
ResultsFileContent ClassFile(const QString &testName) {
  ResultsFileContent c;
  c.RezTypTesta = 0;
  c.RezNameShkoly = QStringLiteral("Гимназия №2");
  c.RezNomerKlassa = QStringLiteral("6");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Орлова Н.В.");
  c.RezNameTest = testName;
  c.RezParol = QStringLiteral("ключ");
  // In alphabetical order, with Петров as a placeholder, so a test can add a surname before,
  // between or after these rows, or replace the placeholder.
  c.Rows = {Row(QStringLiteral("Антонов"), QStringLiteral(" 4")), ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
            Row(QStringLiteral("Яковлева"))};
  c.RezNoShowRez = 1;
  c.RezNoOpenBezPW = 1;
  c.RezTestSdan = 55;
  return c;
}

// The last two cells are fixed, so equal arguments give equal rows and tests can compare whole
// lines.
QString Row(const QString &surname, const QString &grade) {
  const QString cell = ResultRows::Cell();
  return surname + cell + grade + cell + QStringLiteral("80") + cell + QStringLiteral("15.12.2026 / 10:00:00");
}

ResultsFileContent ReadBack(const QString &path) {
  ResultsFileContent c;
  // EXPECT, because an ASSERT cannot be used in a function that returns a value; after a failure
  // the test goes on with whatever was read.
  EXPECT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, c), 0);
  return c;
}

ProgramTree::ProgramTree() { QDir().mkpath(ServerFolder()); }

QString ProgramTree::AddResults(const QString &relative, const ResultsFileContent &content) {
  const QString path = Prog() + relative;
  // Makes the folders in between, so `relative` may name a file in a subfolder.
  QDir().mkpath(QFileInfo(path).absolutePath());
  EXPECT_EQ(ResultsFile::Write(path, content), 0) << path.toStdString();
  return path;
}

quint16 FreePort() {
  QTcpServer probe;
  // Port 0 lets the system choose. The listener closes on return, which leaves the port for the
  // server to bind.
  EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  return probe.serverPort();
}

// The port is chosen here and not at launch, so Port() is valid before Start, and a restart uses
// the same port unless SetPort changed it.
ServerProcess::ServerProcess(const ProgramTree &tree, const QStringList &extraEnv)
    : tree_(tree), extraEnv_(extraEnv), port_(FreePort()) {}

ServerProcess::~ServerProcess() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    // Waits until the process is gone, so it no longer uses the tree's folder when the tree is
    // destroyed after this object.
    process_.waitForFinished(30000);
  }
}

void ServerProcess::Launch() {
  const QString exe = tree_.ServerFolder() + QStringLiteral("Server");
  // Copied once for each tree: a restart runs the copy already there.
  if (!QFileInfo::exists(exe)) QFile::copy(QStringLiteral(BRIVEL_APP_DIR "/Server/Server"), exe);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
  env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
  env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(port_));
  env.insert(QStringLiteral("BRIVEL_SERVER_MESSAGES"), QStringLiteral("stderr"));
  // Applied after the fixed settings, so an entry can replace one of them. The split is at the
  // first '=': "A=b=c" sets A to "b=c".
  for (const QString &e : extraEnv_) {
    const qsizetype eq = e.indexOf(u'=');
    env.insert(e.left(eq), e.mid(eq + 1));
  }
  process_.setProcessEnvironment(env);
  process_.setWorkingDirectory(tree_.Root());
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  // The launcher's first element is the program and the others are its arguments; the server's
  // path comes last.
  if (launcher_.isEmpty()) process_.start(exe, {});
  else process_.start(launcher_.value(0), launcher_.mid(1) + QStringList{exe});
}

bool ServerProcess::Start() {
  Launch();
  if (!process_.waitForStarted(30000)) return false;
  const QString address = tree_.ServerFolder() + QStringLiteral("IP_adres.ini");
  QDeadlineTimer bound(120000);
  while (!bound.hasExpired()) {
    // A server that ended early fails the start at once instead of using up the two minutes.
    if (process_.state() == QProcess::NotRunning) return false;
    // The address file may be left from an earlier run in this tree, so it is not enough alone:
    // the connection below proves that the server listens.
    if (QFileInfo::exists(address)) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port_);
      if (probe.waitForConnected(2000)) {
        probe.abort();
        return true;
      }
    }
    QThread::msleep(20);
  }
  return false;
}

bool ServerProcess::RunToRefusal() {
  Launch();
  // A crash ends the process too; Crashed() and ExitCode() tell how it ended.
  return process_.waitForFinished(120000);
}

void ServerProcess::Kill() {
  process_.kill();
  // Waits for the end, so the same object can be started again right after.
  process_.waitForFinished(30000);
}

bool ServerProcess::EndSession() {
  process_.terminate();
  // On false the process may still be running; the destructor then kills it.
  return process_.waitForFinished(120000);
}

QByteArray ServerProcess::Errors() {
  // Reading empties the process's buffer, so the text is gathered here and each call returns all
  // of it so far.
  errors_ += process_.readAllStandardError();
  return errors_;
}

QByteArray SaveRez(const QString &path, const QString &row) {
  return Cp1251::Encode(QStringLiteral("SaveRez|") + path + u'|' + row);
}

namespace {
// Longer than any exchange takes, however loaded the machine.
constexpr int kExchangeBoundMs = 60000;
// A piece that follows the one before within this time cannot have let the server's
// pause (200 ms, a timer that may run a little early) run out.
constexpr qint64 kPaceMs = 150;

// False when the connection fails or fewer than 12 bytes come before the close or the bound; what
// did arrive stays in x.greeting.
bool Greeted(QTcpSocket &s, quint16 port, const QDeadlineTimer &bound, Exchange &x) {
  s.connectToHost(QHostAddress::LocalHost, port);
  if (!s.waitForConnected(static_cast<int>(bound.remainingTime()))) return false;
  s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // Room in the system for a whole message, so one call hands it over.
  s.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 1 << 20);
  while (x.greeting.size() < 12 && !bound.hasExpired() && s.state() == QAbstractSocket::ConnectedState) {
    // waitForReadyRead waits for new data, so it is skipped when bytes are already buffered. The
    // short wait lets the loop check the bound again.
    if (!s.bytesAvailable()) s.waitForReadyRead(500);
    x.greeting += s.readAll();
  }
  return x.greeting.size() >= 12;
}

// Writes through the system call itself: Qt's buffer would hand a long message over in
// several calls, and this process could be held up between them.
bool WriteFd(int fd, const char *data, qsizetype size) {
  while (size > 0) {
    // The call may take only part of the data, and the loop goes on with the rest. MSG_NOSIGNAL
    // turns a write to a closed connection into an error instead of a signal that would end the
    // test program.
    const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // Qt's sockets do not block, so a full send buffer shows up as EAGAIN; poll waits for room.
    if (n < 0 && errno == EAGAIN) {
      ::pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 1000);
      continue;
    }
    if (n <= 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

void ReadAnswer(QTcpSocket &s, const QDeadlineTimer &bound, Exchange &x) {
  while (!bound.hasExpired() && s.state() == QAbstractSocket::ConnectedState) {
    if (!s.bytesAvailable()) s.waitForReadyRead(500);
    x.answer += s.readAll();
  }
  // Takes the bytes that came together with the close, after the loop has seen the state change.
  x.answer += s.readAll();
  x.closedByServer = s.state() != QAbstractSocket::ConnectedState;
}
// Reads from `fd` until the peer closes, `want` bytes are in, or the bound runs out.
void ReadFd(int fd, QByteArray &into, qsizetype want, const QDeadlineTimer &bound, bool *closed) {
  char buffer[4096];
  while (into.size() < want && !bound.hasExpired()) {
    ::pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    // Zero is an orderly close and a negative value an error such as a reset; both count as
    // closed.
    if (n <= 0) {
      if (closed) *closed = true;
      return;
    }
    // One read may bring more than is still wanted: `want` ends the loop but does not cap the
    // size.
    into.append(buffer, n);
  }
}

bool WriteNow(QTcpSocket &s, const char *data, qsizetype size) {
  return WriteFd(static_cast<int>(s.socketDescriptor()), data, size);
}
}  // namespace

Exchange SendWithGap(quint16 port, const QByteArray &first, const QByteArray &rest, int gapMs) {
  Exchange x;
  // The gap is added to the bound, so a long pause takes nothing from the time for the answer.
  QDeadlineTimer bound(kExchangeBoundMs + gapMs);
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return x;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 0) {
    ReadFd(fd, x.greeting, 12, bound, nullptr);
    if (WriteFd(fd, first.constData(), first.size())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
      if (!rest.isEmpty()) WriteFd(fd, rest.constData(), rest.size());
      // With no size to reach, the reading ends at the close or at the bound.
      ReadFd(fd, x.answer, std::numeric_limits<qsizetype>::max(), bound, &x.closedByServer);
    }
  }
  ::close(fd);
  return x;
}

Exchange Send(quint16 port, const QByteArray &message) {
  Exchange x;
  QTcpSocket s;
  QDeadlineTimer bound(kExchangeBoundMs);
  if (!Greeted(s, port, bound, x)) return x;
  // A server that refuses the message may close before it is all sent.
  WriteNow(s, message.constData(), message.size());
  ReadAnswer(s, bound, x);
  return x;
}

Exchange SendInPieces(quint16 port, const QByteArray &message, int pieces) {
  Exchange x;
  QTcpSocket s;
  QDeadlineTimer bound(kExchangeBoundMs);
  if (!Greeted(s, port, bound, x)) return x;
  // Rounded up, so there are at most `pieces` writes: 10 bytes in 4 pieces go as 3, 3, 3 and 1,
  // while in 6 pieces the step is 2 and five writes are enough.
  const qsizetype step = (message.size() + pieces - 1) / pieces;
  QElapsedTimer clock;
  clock.start();
  qint64 previousStart = 0;
  for (qsizetype at = 0; at < message.size(); at += step) {
    if (at > 0) QThread::msleep(20);  // long enough for the server to read the piece before
    const qint64 start = clock.elapsed();
    // A failed write ends the sending, but the answer is still read below, since the server may
    // have replied before it closed.
    if (!WriteNow(s, message.constData() + at, std::min(step, message.size() - at))) break;
    // From before the previous write to after this one: never shorter than the gap.
    if (at > 0 && clock.elapsed() - previousStart >= kPaceMs) x.keptPace = false;
    previousStart = start;
  }
  ReadAnswer(s, bound, x);
  return x;
}

}  // namespace servertest
