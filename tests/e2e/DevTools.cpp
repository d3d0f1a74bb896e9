// A small client of the web engine's remote debugging protocol, over a plain TCP socket
// with its own WebSocket framing: page targets, their document, and real mouse clicks.
#include "DevTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtEndian>

namespace {
constexpr int kWaitMs = 10000;

// One HTTP GET to the engine; the body, or empty.
QByteArray Get(quint16 port, const QByteArray &path) {
  QTcpSocket s;
  s.connectToHost(QStringLiteral("127.0.0.1"), port);
  if (!s.waitForConnected(kWaitMs)) return {};
  s.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  // The engine keeps the connection open: the body ends after its Content-Length.
  QByteArray reply;
  for (;;) {
    const qsizetype body = reply.indexOf("\r\n\r\n");
    if (body >= 0) {
      const QByteArray head = reply.left(body).toLower();
      const qsizetype at = head.indexOf("content-length:");
      const qsizetype length = at < 0 ? -1 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
      if (length >= 0 && reply.size() - body - 4 >= length) return reply.mid(body + 4, length);
    }
    if (!s.waitForReadyRead(kWaitMs)) {
      reply += s.readAll();
      return body < 0 ? QByteArray() : reply.mid(body + 4);
    }
    reply += s.readAll();
  }
}
}  // namespace

struct DevTools::Connection {
  QTcpSocket socket;
  QByteArray buffer;
  int nextId = 0;

  bool Read(qsizetype n) {
    // Bytes that arrived while events ran are already waiting: waiting for more would
    // stall until the time-out when the reply is among them.
    while (buffer.size() < n) {
      if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kWaitMs)) return false;
      buffer += socket.readAll();
    }
    return true;
  }
  void Send(const QByteArray &payload) {
    QByteArray frame;
    frame.append(char(0x81));
    const qsizetype n = payload.size();
    if (n < 126) {
      frame.append(char(0x80 | n));
    } else if (n < 65536) {
      frame.append(char(0x80 | 126));
      frame.append(char((n >> 8) & 0xFF)).append(char(n & 0xFF));
    } else {
      frame.append(char(0x80 | 127));
      for (int i = 7; i >= 0; --i) frame.append(char((quint64(n) >> (8 * i)) & 0xFF));
    }
    const quint32 mask = QRandomGenerator::global()->generate();
    const char m[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    frame.append(m, 4);
    for (qsizetype i = 0; i < n; ++i) frame.append(char(payload[i] ^ m[i % 4]));
    socket.write(frame);
    socket.flush();
  }
  // One whole message, fragments joined; empty when the engine went silent. Nothing is
  // taken from the buffer until the whole message is there, so a message cut off by the
  // time-out cannot put the stream out of step; the caller drops the connection anyway.
  QByteArray Message() {
    QByteArray message;
    qsizetype at = 0;
    for (bool fin = false; !fin;) {
      if (!Read(at + 2)) return {};
      fin = buffer[at] & 0x80;
      quint64 n = quint8(buffer[at + 1]) & 0x7F;
      qsizetype head = 2;
      if (n == 126) {
        if (!Read(at + 4)) return {};
        n = qFromBigEndian<quint16>(buffer.constData() + at + 2);
        head = 4;
      } else if (n == 127) {
        if (!Read(at + 10)) return {};
        n = qFromBigEndian<quint64>(buffer.constData() + at + 2);
        head = 10;
      }
      const auto length = static_cast<qsizetype>(n);
      if (!Read(at + head + length)) return {};
      message += buffer.mid(at + head, length);
      at += head + length;
    }
    buffer.remove(0, at);
    return message;
  }
};

DevTools::DevTools(quint16 port) : port_(port) {}
DevTools::~DevTools() = default;

QStringList DevTools::Pages() {
  QStringList ids;
  const QJsonArray targets = QJsonDocument::fromJson(Get(port_, "/json")).array();
  for (const QJsonValue &t : targets)
    if (t[QStringLiteral("type")].toString() == u"page") ids << t[QStringLiteral("id")].toString();
  return ids;
}

DevTools::Connection *DevTools::Open(const QString &id) {
  auto &slot = connections_[id];
  if (slot && slot->socket.state() == QAbstractSocket::ConnectedState) return slot.get();
  // Kept only once the engine has switched protocols: a handshake that timed out would
  // answer later, and its reply would be read as a message.
  slot.reset();
  auto c = std::make_unique<Connection>();
  c->socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
  if (!c->socket.waitForConnected(kWaitMs)) return nullptr;
  const QByteArray key = QByteArray::number(QRandomGenerator::global()->generate64()).toBase64();
  c->socket.write("GET /devtools/page/" + id.toLatin1() +
                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                  "Connection: Upgrade\r\nSec-WebSocket-Key: " +
                  key + "\r\nSec-WebSocket-Version: 13\r\n\r\n");
  while (!c->buffer.contains("\r\n\r\n")) {
    if (c->socket.bytesAvailable() == 0 && !c->socket.waitForReadyRead(kWaitMs)) return nullptr;
    c->buffer += c->socket.readAll();
  }
  if (!c->buffer.startsWith("HTTP/1.1 101")) return nullptr;
  c->buffer.remove(0, c->buffer.indexOf("\r\n\r\n") + 4);
  slot = std::move(c);
  return slot.get();
}

int DevTools::Post(Connection &c, const QString &method, const QJsonObject &params) {
  const int id = ++c.nextId;
  QJsonObject call{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
  c.Send(QJsonDocument(call).toJson(QJsonDocument::Compact));
  return id;
}

QJsonObject DevTools::Call(Connection &c, const QString &method, const QJsonObject &params) {
  const int id = Post(c, method, params);
  // Replies to posted calls that come late are passed over by their id.
  for (;;) {
    const QByteArray m = c.Message();
    if (m.isEmpty()) {
      // A reply that did not come in time may still come: Open() replaces the dropped connection.
      c.socket.abort();
      return {};
    }
    const QJsonObject reply = QJsonDocument::fromJson(m).object();
    if (reply[QStringLiteral("id")].toInt() == id) return reply[QStringLiteral("result")].toObject();
  }
}

QString DevTools::Html(const QString &id) {
  Connection *c = Open(id);
  if (!c) return {};
  const int root = Call(*c, QStringLiteral("DOM.getDocument"))[QStringLiteral("root")][QStringLiteral("nodeId")].toInt();
  if (!root) return {};
  return Call(*c, QStringLiteral("DOM.getOuterHTML"), {{QStringLiteral("nodeId"), root}})[QStringLiteral("outerHTML")].toString();
}

QJsonValue DevTools::Evaluate(const QString &id, const QString &expression) {
  Connection *c = Open(id);
  if (!c) return QJsonValue(QJsonValue::Undefined);
  const QJsonObject reply = Call(*c, QStringLiteral("Runtime.evaluate"),
                                 {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}});
  if (reply.contains(QStringLiteral("exceptionDetails"))) return QJsonValue(QJsonValue::Undefined);
  return reply[QStringLiteral("result")][QStringLiteral("value")];
}

bool DevTools::Locate(const QString &id, const QString &selector, double *x, double *y) {
  Connection *c = Open(id);
  if (!c) return false;
  const int root = Call(*c, QStringLiteral("DOM.getDocument"))[QStringLiteral("root")][QStringLiteral("nodeId")].toInt();
  const int node = Call(*c, QStringLiteral("DOM.querySelector"),
                        {{QStringLiteral("nodeId"), root}, {QStringLiteral("selector"), selector}})[QStringLiteral("nodeId")]
                       .toInt();
  if (!node) return false;
  Call(*c, QStringLiteral("DOM.scrollIntoViewIfNeeded"), {{QStringLiteral("nodeId"), node}});
  const QJsonArray quad = Call(*c, QStringLiteral("DOM.getBoxModel"),
                               {{QStringLiteral("nodeId"), node}})[QStringLiteral("model")][QStringLiteral("border")]
                              .toArray();
  if (quad.size() < 8) return false;
  *x = (quad[0].toDouble() + quad[4].toDouble()) / 2;
  *y = (quad[1].toDouble() + quad[5].toDouble()) / 2;
  return true;
}

bool DevTools::ClickAt(const QString &id, double x, double y) {
  Connection *c = Open(id);
  if (!c) return false;
  const auto event = [&](const char *type) {
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("button"), QStringLiteral("left")},
                       {QStringLiteral("clickCount"), 1}};
  };
  Call(*c, QStringLiteral("Input.dispatchMouseEvent"), event("mousePressed"));
  // The release is answered only once the program has handled the click, and a click that
  // opens a modal window (a dialog of the run) holds that until the window closes: the
  // caller waits for what the click does instead.
  Post(*c, QStringLiteral("Input.dispatchMouseEvent"), event("mouseReleased"));
  return true;
}

bool DevTools::Click(const QString &id, const QString &selector) {
  double x = 0, y = 0;
  return Locate(id, selector, &x, &y) && ClickAt(id, x, y);
}
