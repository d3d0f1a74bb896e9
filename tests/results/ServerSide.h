// The results server's side of the exchange for tests of the client: a real listener on
// 127.0.0.1 that greets, gathers what it receives and answers when the test says so.
#pragma once
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

class ServerSide : public QObject {
 public:
  ServerSide();
  quint16 Port() const { return server_.serverPort(); }
  // A free port on which nobody listens.
  static quint16 DeadPort();

  // What the server sends on accepting, piece by piece; empty sends nothing.
  QList<QByteArray> greeting = {QByteArrayLiteral("BrivelSever|")};
  // Given everything received so far, the answer to send and close after; empty waits.
  std::function<QByteArray(const QByteArray &)> answer;
  QByteArray received;
  int connections = 0;

 private:
  QTcpServer server_;
  QPointer<QTcpSocket> peer_;
};
