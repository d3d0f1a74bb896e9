// The server's connection handling in this process, its timers fired by hand: a message
// ends only when its sender paused, not when the server was too busy to read on time.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include "ServerTestSupport.h"
#include "platform/AppTimer.h"
#include "server/ResultsConnections.h"

using namespace servertest;

namespace {
bool PauseRunning() {
  for (AppTimer *t : AppTimer::Active())
    if (t->Name() == QStringLiteral("tmrPause")) return true;
  return false;
}

// Runs events until `done`, within a bound far beyond what it takes.
template <typename Done>
bool RunUntil(Done done) {
  QDeadlineTimer bound(30000);
  while (!done() && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Bytes this end has sent that the other end's system has not yet acknowledged.
int Unacknowledged(QTcpSocket &s) {
  int n = -1;
  ::ioctl(static_cast<int>(s.socketDescriptor()), SIOCOUTQ, &n);
  return n;
}
}  // namespace

TEST(ServerConnections, BytesWaitingWhenThePauseRunsOutBelongToTheMessage) {
  QList<QByteArray> handled;
  server::ResultsConnections connections([&](const QByteArray &m) {
    handled.append(m);
    return QByteArrayLiteral("OK|");
  });
  const quint16 port = FreePort();
  ASSERT_TRUE(connections.Listen(port, nullptr));

  QTcpSocket pupil;
  pupil.connectToHost(QHostAddress::LocalHost, port);
  QByteArray got;
  ASSERT_TRUE(RunUntil([&] { return (got += pupil.readAll()).size() >= 12; }));
  pupil.setSocketOption(QAbstractSocket::LowDelayOption, 1);

  const QByteArray message = SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Борисов")));
  pupil.write(message.left(message.size() - 3));
  pupil.flush();
  ASSERT_TRUE(RunUntil(PauseRunning)) << "the first piece was read";
  // The rest arrives while the server is busy elsewhere: it is in the server's system
  // buffer, unread, when the pause runs out.
  pupil.write(message.right(3));
  pupil.flush();
  QDeadlineTimer acked(30000);
  while (Unacknowledged(pupil) != 0 && !acked.hasExpired()) QThread::msleep(5);
  ASSERT_EQ(Unacknowledged(pupil), 0);
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrPause")));
  EXPECT_TRUE(handled.isEmpty()) << "the message was cut: " << handled.value(0).toStdString();

  // Once the rest is read, the pause ends the message whole.
  ASSERT_TRUE(RunUntil([&] {
    AppTimer::FireByName(QStringLiteral("tmrPause"));
    return !handled.isEmpty();
  }));
  EXPECT_EQ(handled, QList<QByteArray>{message});
  ASSERT_TRUE(RunUntil([&] { return pupil.state() != QAbstractSocket::ConnectedState; }));
  EXPECT_EQ(got + pupil.readAll(), QByteArray("BrivelSever|OK|"));
}
