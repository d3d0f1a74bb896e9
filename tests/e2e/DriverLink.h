// A client of a program's driver socket (BRIVEL_DRIVER): one command line, one answer.
#pragma once
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QLocalSocket;

class DriverLink {
 public:
  DriverLink();
  ~DriverLink();
  // Connects to the socket at `path`, waiting for the program to listen; a failure after a
  // minute.
  ::testing::AssertionResult Connect(const QString &path);
  void Close();
  // One command, its answer line; empty when the program does not answer.
  QString Drive(const QString &command);
  // The value of `field` ("modal", "focus", "text", "message", "windows" …) of the state.
  QString State(const QString &field);
  // Waits until `field` of the state satisfies `ok`; after a minute, a failure that gives
  // the state last seen.
  ::testing::AssertionResult WaitState(const QString &field, const std::function<bool(const QString &)> &ok);

 private:
  std::unique_ptr<QLocalSocket> socket_;
  // Commands sent whose answers have not been read.
  int owed_ = 0;
};
