// The results server's side of the exchange for tests of the client: a real listener on
// 127.0.0.1 that greets, gathers what it receives and answers when the test says so.
#include "ServerSide.h"

#include <QHostAddress>
#include <QTimer>

ServerSide::ServerSide() {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    peer_ = server_.nextPendingConnection();
    ++connections;
    // Pieces go out apart, so the client sees them arrive one by one.
    for (qsizetype i = 0; i < greeting.size(); ++i) {
      QTimer::singleShot(static_cast<int>(50 * i), this, [this, piece = greeting[i]] {
        if (peer_) peer_->write(piece);
      });
    }
    connect(peer_, &QTcpSocket::readyRead, this, [this] {
      received += peer_->readAll();
      const QByteArray reply = answer ? answer(received) : QByteArray();
      if (reply.isEmpty()) return;
      peer_->write(reply);
      peer_->disconnectFromHost();
    });
  });
}

quint16 ServerSide::DeadPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}
