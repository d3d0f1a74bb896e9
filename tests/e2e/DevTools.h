// A small client of the web engine's remote debugging protocol, over a plain TCP socket
// with its own WebSocket framing: page targets, their document, and real mouse clicks.
#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <map>
#include <memory>

class DevTools {
 public:
  explicit DevTools(quint16 port);
  ~DevTools();

  // The ids of the page targets, newest first; empty while the engine does not answer.
  QStringList Pages();
  // The document of page `id` as the engine serialises it; empty on failure.
  QString Html(const QString &id);
  // Scrolls the first element of `selector` into view and clicks its middle with the
  // mouse; false when there is no such element.
  bool Click(const QString &id, const QString &selector);
  // The two halves of Click: the middle of the element, scrolled into view; a press and
  // release of the left button there.
  bool Locate(const QString &id, const QString &selector, double *x, double *y);
  bool ClickAt(const QString &id, double x, double y);
  // The value of the expression `expression` in page `id`, returned by value; undefined
  // when it could not be evaluated.
  QJsonValue Evaluate(const QString &id, const QString &expression);

 private:
  struct Connection;
  Connection *Open(const QString &id);
  // Sends a call and waits for its reply; its result, empty when none came.
  QJsonObject Call(Connection &c, const QString &method, const QJsonObject &params = {});
  // Sends a call without waiting for its reply; its id.
  int Post(Connection &c, const QString &method, const QJsonObject &params = {});

  quint16 port_;
  std::map<QString, std::unique_ptr<Connection>> connections_;
};
