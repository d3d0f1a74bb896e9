// What the server's tests share: a temporary program folder with the server in its
// "Server" folder, a class results file, the running server process and a pupil's client.
#include "ServerTestSupport.h"

#include "platform/Cp1251.h"
#include "results/ResultRows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

namespace servertest {

ResultsFileContent ClassFile(const QString &testName) {
  ResultsFileContent c;
  c.RezTypTesta = 0;
  c.RezNameShkoly = QStringLiteral("Гимназия №2");
  c.RezNomerKlassa = QStringLiteral("6");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Орлова Н.В.");
  c.RezNameTest = testName;
  c.RezParol = QStringLiteral("ключ");
  c.Rows = {Row(QStringLiteral("Антонов"), QStringLiteral(" 4")), ResultRows::Placeholder(QStringLiteral("Петров"), 0),
            Row(QStringLiteral("Яковлева"))};
  c.RezNoShowRez = 1;
  c.RezNoOpenBezPW = 1;
  c.RezTestSdan = 55;
  return c;
}

QString Row(const QString &surname, const QString &grade) {
  const QString cell = ResultRows::Cell();
  return surname + cell + grade + cell + QStringLiteral("80") + cell + QStringLiteral("15.12.2026 / 10:00:00");
}

ProgramTree::ProgramTree() { QDir().mkpath(ServerFolder()); }

QString ProgramTree::AddResults(const QString &relative, const ResultsFileContent &content) {
  const QString path = Prog() + relative;
  QDir().mkpath(QFileInfo(path).absolutePath());
  EXPECT_EQ(ResultsFile::Write(path, content), 0) << path.toStdString();
  return path;
}

quint16 FreePort() {
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  return probe.serverPort();
}

ServerProcess::ServerProcess(const ProgramTree &tree, const QStringList &extraEnv)
    : tree_(tree), extraEnv_(extraEnv), port_(FreePort()) {}

ServerProcess::~ServerProcess() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(30000);
  }
}

void ServerProcess::Launch() {
  const QString exe = tree_.ServerFolder() + QStringLiteral("Server");
  if (!QFileInfo::exists(exe)) QFile::copy(QStringLiteral(BRIVEL_APP_DIR "/Server/Server"), exe);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
  env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
  env.insert(QStringLiteral("BRIVEL_SERVER_PORT"), QString::number(port_));
  env.insert(QStringLiteral("BRIVEL_SERVER_MESSAGES"), QStringLiteral("stderr"));
  for (const QString &e : extraEnv_) {
    const qsizetype eq = e.indexOf(u'=');
    env.insert(e.left(eq), e.mid(eq + 1));
  }
  process_.setProcessEnvironment(env);
  process_.setWorkingDirectory(tree_.Root());
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(exe, {});
}

bool ServerProcess::Start() {
  Launch();
  if (!process_.waitForStarted(30000)) return false;
  const QString address = tree_.ServerFolder() + QStringLiteral("IP_adres.ini");
  QDeadlineTimer bound(60000);
  while (!bound.hasExpired()) {
    if (process_.state() == QProcess::NotRunning) return false;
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
  return process_.waitForFinished(60000);
}

QByteArray ServerProcess::Errors() {
  errors_ += process_.readAllStandardError();
  return errors_;
}

QByteArray SaveRez(const QString &path, const QString &row) {
  return Cp1251::Encode(QStringLiteral("SaveRez|") + path + u'|' + row);
}

Exchange Send(quint16 port, const QByteArray &message, int pieces) {
  Exchange x;
  QTcpSocket s;
  s.connectToHost(QHostAddress::LocalHost, port);
  if (!s.waitForConnected(10000)) return x;
  s.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QDeadlineTimer bound(20000);
  for (;;) {
    x.greeting += s.readAll();
    if (x.greeting.size() >= 12 || bound.hasExpired() || s.state() != QAbstractSocket::ConnectedState) break;
    s.waitForReadyRead(500);
  }
  const qsizetype step = pieces > 1 ? (message.size() + pieces - 1) / pieces : message.size();
  for (qsizetype at = 0; at < message.size(); at += step) {
    s.write(message.mid(at, step));
    s.waitForBytesWritten(5000);
    // A short gap, well inside the server's pause, so each piece is its own segment.
    if (at + step < message.size()) QThread::msleep(40);
  }
  while (!bound.hasExpired()) {
    x.answer += s.readAll();
    if (s.state() != QAbstractSocket::ConnectedState) break;
    s.waitForReadyRead(500);
  }
  x.answer += s.readAll();
  x.closedByServer = s.state() != QAbstractSocket::ConnectedState;
  return x;
}

}  // namespace servertest
