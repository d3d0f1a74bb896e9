// The server's end of the results exchange on the network: every connection is accepted
// and greeted at once, its message read until the sender pauses with a whole message,
// then answered and closed.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/SocketControl.h"

class AppTimer;

namespace server {

class ResultsConnections : public QObject {
  Q_OBJECT
 public:
  // What the exchange needs: the answer to a whole message, empty for none.
  using Handler = std::function<QByteArray(const QByteArray &message)>;

  static constexpr int kMessageCap = 64 * 1024;
  static constexpr int kPauseMs = 200;
  static constexpr int kIdleMs = 10000;

  explicit ResultsConnections(Handler handler, QObject *parent = nullptr);
  ~ResultsConnections() override;

  // Listens on every IPv4 address; false with the reason in `error` when impossible.
  bool Listen(quint16 port, QString *error);
  // The address that clients are told to use.
  QString LocalIP() const;
  quint16 LocalPort() const;
  // Connections that are open now.
  int OpenCount() const { return static_cast<int>(connections_.size()); }
  // The idle time-out, 10 s unless changed (tests shorten it).
  void SetIdleMs(int ms) { idleMs_ = ms; }

  // The port of the environment variable BRIVEL_SERVER_PORT, else 10566.
  static quint16 PortFromEnvironment();
  // The idle time-out of BRIVEL_SERVER_IDLE_MS, else 10 s.
  static int IdleMsFromEnvironment();

 Q_SIGNALS:
  // An accept failed; the description of the error.
  void AcceptFailed(const QString &description);

 private:
  struct Connection;
  void OnConnectionRequest(int requestId);
  void OnData(Connection *c);
  void Complete(Connection *c);
  void Idle(Connection *c);
  void Take(Connection *c);
  void Drop(Connection *c);
  void Work();

  Handler handler_;
  SocketControl WinSock;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::deque<Connection *> ready_;
  bool working_ = false;
  int idleMs_ = kIdleMs;
};

}  // namespace server
