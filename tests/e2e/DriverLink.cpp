// A client of a program's driver socket (BRIVEL_DRIVER): one command line, one answer.
#include "DriverLink.h"

#include <QLocalSocket>
#include <QStringList>

#include "Classroom.h"

DriverLink::DriverLink() = default;
DriverLink::~DriverLink() = default;

bool DriverLink::Connect(const QString &path) {
  socket_ = std::make_unique<QLocalSocket>();
  return WaitUntil([&] {
    socket_->connectToServer(path);
    return socket_->waitForConnected(500);
  });
}

void DriverLink::Close() { socket_.reset(); }

QString DriverLink::Drive(const QString &command) {
  if (!socket_) return QString();
  socket_->write((command + QLatin1Char('\n')).toUtf8());
  socket_->flush();
  while (!socket_->canReadLine())
    if (!socket_->waitForReadyRead(10000)) return QString();
  return QString::fromUtf8(socket_->readLine()).trimmed();
}

QString DriverLink::State(const QString &field) {
  const QStringList parts = Drive(QStringLiteral("state")).split(QLatin1Char(';'));
  for (const QString &p : parts)
    if (p.startsWith(field + QLatin1Char('='))) return p.mid(field.size() + 1);
  return QString();
}

bool DriverLink::WaitState(const QString &field, const std::function<bool(const QString &)> &ok) {
  return WaitUntil([&] { return ok(State(field)); });
}
