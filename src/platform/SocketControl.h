// The TCP socket control of the programs: connect, listen, accept, send, receive, close,
// state and local address, with its events as signals; text on the wire is Windows-1251.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

class SocketControl : public QObject {
  Q_OBJECT
 public:
  // The states the control reports, numbered as the programs test them.
  enum class State {
    Closed = 0,
    Listening = 2,
    Connecting = 6,
    Connected = 7,
    Closing = 8,
    Failed = 9,
  };

  explicit SocketControl(QObject *parent = nullptr);
  ~SocketControl() override;

  // Starts connecting to `host` (a name or a dotted address); Connected or Error follows.
  void Connect(const QString &host, quint16 port);
  // Listens on `port` of `address`; false when that is impossible (ErrorText says why).
  bool Listen(quint16 port, const QHostAddress &address = QHostAddress::AnyIPv4);
  // Takes over the connection that `listener` announced with ConnectionRequest(requestId).
  // Accepting on the listener itself stops its listening. False when the request is gone.
  bool Accept(SocketControl &listener, int requestId);

  // Queues the text, encoded in Windows-1251, for sending; false when not connected.
  bool SendData(const QString &text);
  bool SendBytes(const QByteArray &bytes);
  // Takes everything received so far (decoded, or as bytes) out of the control.
  QString GetData();
  QByteArray GetBytes();
  qint64 BytesReceived() const;
  // Bytes that have arrived and are not taken yet: those the control holds and those the
  // system still holds for it, which DataArrival has not announced.
  qint64 BytesWaiting() const;

  // Closes the connection after the queued data has gone out, or stops listening.
  // Pending connection requests that were not accepted are refused.
  void Close();
  // Drops the connection at once, discarding unsent data.
  void Abort();

  State GetState() const;
  // The address of this end: of the connection when connected, else the computer's
  // first non-loopback IPv4 address (127.0.0.1 when it has none).
  QString LocalIP() const;
  quint16 LocalPort() const;
  QString RemoteHostIP() const;
  // The description of the last failure.
  QString ErrorText() const { return errorText_; }

  // The computer's first non-loopback IPv4 address of an interface that is up and
  // running, or 127.0.0.1.
  static QString ComputerIP();

 Q_SIGNALS:
  // A client asks to connect; a request not accepted within this event is refused.
  void ConnectionRequest(int requestId);
  void Connected();
  void DataArrival(qint64 bytesTotal);
  // The peer closed the connection.
  void PeerClosed();
  void Error(int number, const QString &description);
  // Every queued byte has been handed to the network.
  void SendComplete();

 private:
  void AttachSocket(QTcpSocket *socket);
  void DetachSocket();
  void OnNewConnections();
  void RefusePending();

  QTcpServer *server_ = nullptr;
  QPointer<QTcpSocket> socket_;
  QHash<int, QPointer<QTcpSocket>> pending_;
  int nextRequestId_ = 1;
  bool closing_ = false;
  QString errorText_;
};
