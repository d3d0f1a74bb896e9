// The TCP socket control of the programs: connect, listen, accept, send, receive, close,
// state and local address, with its events as signals; text on the wire is Windows-1251.
#include "platform/SocketControl.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/ioctl.h>

#include "platform/AppTimer.h"
#include "platform/Cp1251.h"

namespace {
// Room for a school's pupils finishing at the same moment while the computer is busy; the
// system caps it at its own limit.
constexpr int kListenBacklog = 4096;
constexpr int kLingerMs = 10000;
}  // namespace

SocketControl::SocketControl(QObject *parent) : QObject(parent) {}

SocketControl::~SocketControl() {
  RefusePending();
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    delete socket_;
  }
}

void SocketControl::AttachSocket(QTcpSocket *socket) {
  socket_ = socket;
  closing_ = false;
  socket->setParent(this);
  connect(socket, &QTcpSocket::connected, this, &SocketControl::Connected);
  connect(socket, &QTcpSocket::readyRead, this, [this] {
    if (socket_) Q_EMIT DataArrival(socket_->bytesAvailable());
  });
  connect(socket, &QTcpSocket::bytesWritten, this, [this] {
    if (socket_ && socket_->bytesToWrite() == 0) Q_EMIT SendComplete();
  });
  connect(socket, &QTcpSocket::disconnected, this, [this] {
    // Our own Close ends here too; only a close by the peer is an event.
    if (!closing_) Q_EMIT PeerClosed();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
    if (!socket_) return;
    if (e == QAbstractSocket::RemoteHostClosedError) return;  // reported as PeerClosed
    errorText_ = socket_->errorString();
    Q_EMIT Error(static_cast<int>(e), errorText_);
  });
}

void SocketControl::DetachSocket() {
  if (!socket_) return;
  QTcpSocket *s = socket_;
  socket_ = nullptr;
  s->disconnect(this);
  s->deleteLater();
}

void SocketControl::Connect(const QString &host, quint16 port) {
  Close();
  auto *socket = new QTcpSocket(this);
  AttachSocket(socket);
  socket->connectToHost(host, port);
}

bool SocketControl::Listen(quint16 port, const QHostAddress &address) {
  Close();
  server_ = new QTcpServer(this);
  server_->setListenBacklogSize(kListenBacklog);
  server_->setMaxPendingConnections(kListenBacklog);
  connect(server_, &QTcpServer::newConnection, this, &SocketControl::OnNewConnections);
  if (!server_->listen(address, port)) {
    errorText_ = server_->errorString();
    delete server_;
    server_ = nullptr;
    return false;
  }
  return true;
}

void SocketControl::OnNewConnections() {
  // Every connection the listener has taken is announced in this one event.
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket *s = server_->nextPendingConnection();
    if (!s) break;
    int id = nextRequestId_++;
    if (nextRequestId_ <= 0) nextRequestId_ = 1;
    s->setParent(this);
    pending_.insert(id, s);
    // A request nobody accepts at once is refused, so it cannot pile up.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
          QPointer<QTcpSocket> left = pending_.take(id);
          if (left) {
            left->abort();
            left->deleteLater();
          }
        },
        Qt::QueuedConnection);
    Q_EMIT ConnectionRequest(id);
  }
}

bool SocketControl::Accept(SocketControl &listener, int requestId) {
  QPointer<QTcpSocket> s = listener.pending_.take(requestId);
  if (!s) {
    errorText_ = QStringLiteral("The connection request is no longer pending.");
    return false;
  }
  if (&listener == this) {
    RefusePending();
    delete server_;
    server_ = nullptr;
  } else {
    Close();
  }
  AttachSocket(s);
  return true;
}

bool SocketControl::SendData(const QString &text) { return SendBytes(Cp1251::Encode(text)); }

bool SocketControl::SendBytes(const QByteArray &bytes) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  return socket_->write(bytes) == bytes.size();
}

QString SocketControl::GetData() { return Cp1251::Decode(GetBytes()); }

QByteArray SocketControl::GetBytes() {
  if (!socket_) return {};
  return socket_->readAll();
}

qint64 SocketControl::BytesReceived() const { return socket_ ? socket_->bytesAvailable() : 0; }

qint64 SocketControl::BytesWaiting() const {
  if (!socket_) return 0;
  int system = 0;
  const qintptr fd = socket_->socketDescriptor();
  if (fd < 0 || ::ioctl(static_cast<int>(fd), FIONREAD, &system) != 0) system = 0;
  return socket_->bytesAvailable() + system;
}

void SocketControl::RefusePending() {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (*it) {
      (*it)->abort();
      (*it)->deleteLater();
    }
  }
  pending_.clear();
}

void SocketControl::Close() {
  if (server_) {
    RefusePending();
    server_->close();
    delete server_;
    server_ = nullptr;
  }
  if (!socket_) return;
  QTcpSocket *s = socket_;
  socket_ = nullptr;
  s->disconnect(this);
  s->setParent(nullptr);
  // Nothing queued can reach a peer that never answered.
  const auto state = s->state();
  if (state == QAbstractSocket::UnconnectedState || state == QAbstractSocket::HostLookupState ||
      state == QAbstractSocket::ConnectingState) {
    s->abort();
    s->deleteLater();
    return;
  }
  // The socket lives on until its queued bytes are out, then deletes itself; a peer
  // that never takes them cannot keep it for ever.
  connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  // A connection cut short goes as well.
  connect(s, &QAbstractSocket::errorOccurred, s, &QObject::deleteLater);
  auto *linger = new AppTimer(
      QStringLiteral("SocketLinger"), kLingerMs, true,
      [s] {
        s->abort();
        s->deleteLater();
      },
      s);
  linger->Start();
  // What is queued goes to the system now, not after whatever work comes next.
  s->flush();
  s->disconnectFromHost();
}

void SocketControl::Abort() {
  if (socket_) {
    closing_ = true;
    socket_->abort();
    DetachSocket();
    closing_ = false;
  }
  if (server_) Close();
}

SocketControl::State SocketControl::GetState() const {
  if (server_ && server_->isListening()) return State::Listening;
  if (!socket_) return State::Closed;
  switch (socket_->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState: return State::Connecting;
    case QAbstractSocket::ConnectedState: return State::Connected;
    case QAbstractSocket::ClosingState: return State::Closing;
    default: return socket_->error() == QAbstractSocket::UnknownSocketError ? State::Closed : State::Failed;
  }
}

QString SocketControl::ComputerIP() {
  const auto interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface &ni : interfaces) {
    const auto flags = ni.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) || (flags & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry &e : ni.addressEntries()) {
      const QHostAddress a = e.ip();
      if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    }
  }
  return QStringLiteral("127.0.0.1");
}

QString SocketControl::LocalIP() const {
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
    QHostAddress a = socket_->localAddress();
    bool ok = false;
    quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
  }
  return ComputerIP();
}

quint16 SocketControl::LocalPort() const {
  if (server_ && server_->isListening()) return server_->serverPort();
  return socket_ ? socket_->localPort() : 0;
}

QString SocketControl::RemoteHostIP() const {
  if (!socket_) return {};
  QHostAddress a = socket_->peerAddress();
  bool ok = false;
  quint32 v4 = a.toIPv4Address(&ok);
  return ok ? QHostAddress(v4).toString() : a.toString();
}
