// The socket control over real loopback connections: connecting, accepting, text in
// Windows-1251 both ways, closing after the last byte, the peer's close and a busy port.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/SocketControl.h"

namespace {
// Runs the event loop until `done` holds; the bound only ends a broken test.
bool RunUntil(const std::function<bool()> &done) {
  // Twenty seconds is far more than a loopback exchange needs, so a passing test ends on its
  // condition and not on the clock.
  QDeadlineTimer bound(20000);
  while (!done()) {
    // The caller's ASSERT_TRUE turns this false into a failure of that test, where a plain loop
    // would hang.
    if (bound.hasExpired()) return false;
    // The socket signals are delivered in here, so the handlers the tests connect run on this
    // thread, between two checks of the condition, and need no locking.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A listener on an ephemeral loopback port that accepts every request into a control
// of its own.
struct Listener {
  // Declared before `accepted`, so the accepted controls are destroyed first and the listener
  // last.
  SocketControl control;
  std::vector<std::unique_ptr<SocketControl>> accepted;
  // Port 0 lets the system pick a free port, so tests running at once do not collide; Port() tells
  // which one it was. The handler keeps `this`, so a Listener must stay where it was built.
  Listener() {
    EXPECT_TRUE(control.Listen(0, QHostAddress::LocalHost)) << control.ErrorText().toStdString();
    QObject::connect(&control, &SocketControl::ConnectionRequest, [this](int id) {
      auto c = std::make_unique<SocketControl>();
      // The request is accepted inside the signal's handler, with the id the signal brought.
      EXPECT_TRUE(c->Accept(control, id));
      accepted.push_back(std::move(c));
    });
  }
  quint16 Port() const { return control.LocalPort(); }
};
}  // namespace

TEST(SocketControl, ExchangesWindows1251TextBothWays) {
  Listener server;
  ASSERT_EQ(server.control.GetState(), SocketControl::State::Listening);
  SocketControl client;
  bool connected = false;
  QObject::connect(&client, &SocketControl::Connected, [&] { connected = true; });
  client.Connect(QStringLiteral("127.0.0.1"), server.Port());
  // The two ends learn of the connection separately, so both are waited for: the client may report
  // Connected before the server's handler has filled `accepted`.
  ASSERT_TRUE(RunUntil([&] { return connected && server.accepted.size() == 1; }));
  SocketControl &peer = *server.accepted[0];
  EXPECT_EQ(peer.GetState(), SocketControl::State::Connected);
  EXPECT_EQ(peer.RemoteHostIP(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(client.LocalIP(), QStringLiteral("127.0.0.1"));

  QByteArray atServer;
  // TCP keeps no message borders, so one text may arrive in several pieces; they are gathered
  // until the expected length is there.
  QObject::connect(&peer, &SocketControl::DataArrival, [&] { atServer += peer.GetBytes(); });
  ASSERT_TRUE(client.SendData(QStringLiteral("SaveRez|Петров|Ё€")));
  // One byte for each character: 8 for the first field with its bar, 6 for the surname, 1 for the
  // second bar and 2 for the last letters, 17 in all. In UTF-8 the same text would take 26.
  const QByteArray expected("SaveRez|\xCF\xE5\xF2\xF0\xEE\xE2|\xA8\x88");
  ASSERT_TRUE(RunUntil([&] { return atServer.size() >= expected.size(); }));
  EXPECT_EQ(atServer, expected);

  QString atClient;
  QObject::connect(&client, &SocketControl::DataArrival, [&] { atClient += client.GetData(); });
  ASSERT_TRUE(peer.SendData(QStringLiteral("Иванов|")));
  ASSERT_TRUE(RunUntil([&] { return atClient.size() >= 7; }));
  EXPECT_EQ(atClient, QStringLiteral("Иванов|"));
}

TEST(SocketControl, CloseDeliversEverythingQueuedThenThePeerSeesTheClose) {
  Listener server;
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, server.Port());
  ASSERT_TRUE(RunUntil([&] { return server.accepted.size() == 1; }));
  SocketControl &peer = *server.accepted[0];
  // 300 KiB are handed over in one call, and Close follows before the event loop has run again.
  const QByteArray big(300 * 1024, 'x');
  ASSERT_TRUE(peer.SendBytes(big));
  peer.Close();
  // The state turns to Closed at once, though the queued bytes are still to go out; from here on a
  // send is refused.
  EXPECT_EQ(peer.GetState(), SocketControl::State::Closed);
  EXPECT_FALSE(peer.SendData(QStringLiteral("late")));
  QByteArray got;
  ASSERT_TRUE(RunUntil([&] {
    // Reading in each turn empties the receiving side while the rest is still being sent.
    got += raw.readAll();
    return raw.state() == QAbstractSocket::UnconnectedState;
  }));
  // Takes what came between the last read in the loop and the moment the socket was seen
  // unconnected.
  got += raw.readAll();
  EXPECT_EQ(got.size(), big.size());
}

TEST(SocketControl, ReportsThePeersCloseAndKeepsListening) {
  Listener server;
  // The second round connects after the first peer has left, which shows that the end of an
  // accepted connection does not end the listening.
  for (int round = 0; round < 2; ++round) {
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(RunUntil([&] { return server.accepted.size() == size_t(round + 1); }));
    bool closed = false;
    // Connected after the accept and before the raw socket lets go, so the signal cannot be
    // missed.
    QObject::connect(server.accepted.back().get(), &SocketControl::PeerClosed, [&] { closed = true; });
    raw.disconnectFromHost();
    ASSERT_TRUE(RunUntil([&] { return closed; }));
  }
  EXPECT_EQ(server.control.GetState(), SocketControl::State::Listening);
}

TEST(SocketControl, BusyPortAndRefusedConnectionAreReported) {
  Listener first;
  SocketControl second;
  EXPECT_FALSE(second.Listen(first.Port(), QHostAddress::LocalHost));
  EXPECT_FALSE(second.ErrorText().isEmpty());
  EXPECT_EQ(second.GetState(), SocketControl::State::Closed);

  // A port that was free a moment ago: the probe takes it from the system and releases it when its
  // scope ends, so no one listens there and the connection is refused.
  quint16 freed = 0;
  {
    SocketControl probe;
    ASSERT_TRUE(probe.Listen(0, QHostAddress::LocalHost));
    freed = probe.LocalPort();
  }
  SocketControl client;
  bool failed = false;
  QObject::connect(&client, &SocketControl::Error, [&](int, const QString &text) { failed = !text.isEmpty(); });
  client.Connect(QStringLiteral("127.0.0.1"), freed);
  ASSERT_TRUE(RunUntil([&] { return failed; }));
  EXPECT_NE(client.GetState(), SocketControl::State::Connected);
}

TEST(SocketControl, AcceptingOnTheListenerItselfStopsListening) {
  SocketControl control;
  ASSERT_TRUE(control.Listen(0, QHostAddress::LocalHost));
  const quint16 port = control.LocalPort();
  // Here the listener hands the request to itself: the same control turns from listening into the
  // connected end.
  QObject::connect(&control, &SocketControl::ConnectionRequest, [&](int id) { EXPECT_TRUE(control.Accept(control, id)); });
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(RunUntil([&] { return control.GetState() == SocketControl::State::Connected; }));
  QTcpSocket other;
  // With the listening over, a second client finds the port shut, which its own error confirms.
  other.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(RunUntil([&] { return other.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(other.error(), QAbstractSocket::ConnectionRefusedError);
}
