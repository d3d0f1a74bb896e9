// The server's end of the results exchange on the network: every connection is accepted
// and greeted at once, its message read until the sender pauses with a whole message,
// then answered and closed.
#include "server/ResultsConnections.h"

#include <algorithm>
#include <sys/resource.h>

#include "platform/AppTimer.h"
#include "server/ResultsExchange.h"

namespace server {

struct ResultsConnections::Connection {
  std::unique_ptr<SocketControl> socket;
  QByteArray message;
  std::unique_ptr<AppTimer> pause;
  std::unique_ptr<AppTimer> idle;
};

ResultsConnections::ResultsConnections(Handler handler, QObject *parent) : QObject(parent), handler_(std::move(handler)) {
  connect(&WinSock, &SocketControl::ConnectionRequest, this, &ResultsConnections::OnConnectionRequest);
}

ResultsConnections::~ResultsConnections() = default;

bool ResultsConnections::Listen(quint16 port, QString *error) {
  // A classroom of connections at once needs a descriptor each: take what the system allows.
  struct rlimit files {};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }
  if (WinSock.Listen(port, QHostAddress::AnyIPv4)) return true;
  if (error) *error = WinSock.ErrorText();
  return false;
}

QString ResultsConnections::LocalIP() const { return WinSock.LocalIP(); }

quint16 ResultsConnections::LocalPort() const { return WinSock.LocalPort(); }

quint16 ResultsConnections::PortFromEnvironment() {
  bool ok = false;
  int port = qEnvironmentVariableIntValue("BRIVEL_SERVER_PORT", &ok);
  return ok && port > 0 && port < 65536 ? static_cast<quint16>(port) : 10566;
}

int ResultsConnections::IdleMsFromEnvironment() {
  bool ok = false;
  int ms = qEnvironmentVariableIntValue("BRIVEL_SERVER_IDLE_MS", &ok);
  return ok && ms > 0 ? ms : kIdleMs;
}

void ResultsConnections::OnConnectionRequest(int requestId) {
  auto c = std::make_unique<Connection>();
  c->socket = std::make_unique<SocketControl>();
  if (!c->socket->Accept(WinSock, requestId)) {
    Q_EMIT AcceptFailed(c->socket->ErrorText());
    return;
  }
  Connection *raw = c.get();
  c->pause = std::make_unique<AppTimer>(QStringLiteral("tmrPause"), kPauseMs, true, [this, raw] { Complete(raw); });
  c->idle = std::make_unique<AppTimer>(QStringLiteral("tmrIdle"), idleMs_, true, [this, raw] { Idle(raw); });
  connect(c->socket.get(), &SocketControl::DataArrival, this, [this, raw] { OnData(raw); });
  // A peer that leaves before its message is whole is not recorded.
  connect(c->socket.get(), &SocketControl::PeerClosed, this, [this, raw] { Drop(raw); });
  connect(c->socket.get(), &SocketControl::Error, this, [this, raw] { Drop(raw); });
  connections_.push_back(std::move(c));
  raw->socket->SendData(QStringLiteral("BrivelSever|"));
  raw->idle->Start();
}

void ResultsConnections::OnData(Connection *c) {
  QByteArray bytes = c->socket->GetBytes();
  if (c->message.size() + bytes.size() > kMessageCap) {
    // Too long to be a result row: nothing of it is used.
    Drop(c);
    return;
  }
  c->message += bytes;
  c->idle->Start();
  c->pause->Start();
}

void ResultsConnections::Complete(Connection *c) {
  // Bytes already here mean the sender did not pause: the server was held up (by the
  // file work of another message, say) and has not read them yet.
  if (c->socket->BytesWaiting() > 0) {
    c->pause->Start();
    return;
  }
  // A row cut short by the network goes on after a longer pause: wait for the rest.
  if (!ResultsExchange::Ends(c->message)) return;
  Take(c);
}

void ResultsConnections::Idle(Connection *c) {
  // Bytes not read yet are no silence: the server was held up.
  if (c->socket->BytesWaiting() > 0) {
    c->idle->Start();
    return;
  }
  // A row that never became whole is answered with its refusal; silence is dropped.
  if (ResultsExchange::IsSaveRez(c->message)) Take(c);
  else Drop(c);
}

void ResultsConnections::Take(Connection *c) {
  c->pause->Stop();
  c->idle->Stop();
  c->socket->disconnect(this);
  ready_.push_back(c);
  Work();
}

void ResultsConnections::Work() {
  if (working_) return;
  working_ = true;
  while (!ready_.empty()) {
    Connection *c = ready_.front();
    ready_.pop_front();
    QByteArray answer = handler_(c->message);
    if (!answer.isEmpty()) c->socket->SendBytes(answer);
    c->socket->Close();
    Drop(c);
  }
  working_ = false;
}

void ResultsConnections::Drop(Connection *c) {
  auto it = std::find_if(connections_.begin(), connections_.end(), [c](const auto &p) { return p.get() == c; });
  if (it == connections_.end()) return;
  if (std::find(ready_.begin(), ready_.end(), c) != ready_.end()) return;
  std::unique_ptr<Connection> gone = std::move(*it);
  connections_.erase(it);
  gone->pause->Stop();
  gone->idle->Stop();
  gone->socket->disconnect(this);
  gone->socket->Close();
  // Timers and sockets may be in the middle of their own signal: free them later.
  gone->socket.release()->deleteLater();
  gone->pause.release()->deleteLater();
  gone->idle.release()->deleteLater();
}

}  // namespace server
