// A client of a program's driver socket (BRIVEL_DRIVER): one command line, one answer.
#include "DriverLink.h"

#include <QLocalSocket>
#include <QStringList>

#include "Classroom.h"

DriverLink::DriverLink() = default;
DriverLink::~DriverLink() = default;

::testing::AssertionResult DriverLink::Connect(const QString &path) {
  socket_ = std::make_unique<QLocalSocket>();
  owed_ = 0;
  return WaitUntil(
      [&] {
        socket_->connectToServer(path);
        return socket_->waitForConnected(500);
      },
      60, [&] { return QStringLiteral("no driver at ") + path + QStringLiteral(": ") + socket_->errorString(); });
}

void DriverLink::Close() { socket_.reset(); }

QString DriverLink::Drive(const QString &command) {
  if (!socket_) return QString();
  socket_->write((command + QLatin1Char('\n')).toUtf8());
  socket_->flush();
  // Answers come in the order of the commands: one that came too late for its command is
  // passed over here, so no command takes another's answer.
  ++owed_;
  while (owed_ > 0) {
    while (!socket_->canReadLine())
      if (!socket_->waitForReadyRead(10000)) return QString();
    const QString answer = QString::fromUtf8(socket_->readLine()).trimmed();
    if (--owed_ == 0) return answer;
  }
  return QString();
}

namespace {
QString Field(const QString &state, const QString &field) {
  for (const QString &p : state.split(QLatin1Char(';')))
    if (p.startsWith(field + QLatin1Char('='))) return p.mid(field.size() + 1);
  return QString();
}
}  // namespace

QString DriverLink::State(const QString &field) { return Field(Drive(QStringLiteral("state")), field); }

::testing::AssertionResult DriverLink::WaitState(const QString &field, const std::function<bool(const QString &)> &ok) {
  QString state;
  return WaitUntil([&] { return ok(Field(state = Drive(QStringLiteral("state")), field)); }, 60,
                   [&] {
                     return state.isEmpty()
                                ? QStringLiteral("the program does not answer")
                                : field + QStringLiteral(" is \"") + Field(state, field) + QStringLiteral("\" in ") + state;
                   });
}
