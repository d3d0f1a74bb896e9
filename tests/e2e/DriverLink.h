// A client of a program's driver socket (BRIVEL_DRIVER): one command line, one answer.
#pragma once
#include <QString>
#include <functional>
#include <memory>

class QLocalSocket;

class DriverLink {
 public:
  DriverLink();
  ~DriverLink();
  // Connects to the socket at `path`, waiting for the program to listen; false after a minute.
  bool Connect(const QString &path);
  void Close();
  // One command, its answer line; empty when the program does not answer.
  QString Drive(const QString &command);
  // The value of `field` ("modal", "focus", "text", "message", "windows" …) of the state.
  QString State(const QString &field);
  // Waits until `field` of the state satisfies `ok`; false after a minute.
  bool WaitState(const QString &field, const std::function<bool(const QString &)> &ok);

 private:
  std::unique_ptr<QLocalSocket> socket_;
};
