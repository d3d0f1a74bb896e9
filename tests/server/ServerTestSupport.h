// What the server's tests share: a temporary program folder with the server in its
// "Server" folder, a class results file, the running server process and a pupil's client.
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

#include "TestSupport.h"
#include "common/ResultsFile.h"

namespace servertest {

// A results file of a class: header, two pupils with results and a listed pupil without.
ResultsFileContent ClassFile(const QString &testName = QStringLiteral("Дроби"));
// A result row of a training test for `surname`.
QString Row(const QString &surname, const QString &grade = QStringLiteral(" 5"));
// The results file at `path` read in the open mode; a failure of the case when it cannot be.
ResultsFileContent ReadBack(const QString &path);

// A program folder in a temporary place: "<root>/prog/" with "Server/" in it.
class ProgramTree {
 public:
  ProgramTree();
  QString Root() const { return temp_.Path(); }  // holds prog/ and what lies outside it
  QString Prog() const { return temp_.Path() + QStringLiteral("prog/"); }
  QString ServerFolder() const { return Prog() + QStringLiteral("Server/"); }
  // Writes a results file at `relative` inside the program folder; its full path.
  QString AddResults(const QString &relative, const ResultsFileContent &content);

 private:
  TempFolder temp_;
};

// The built server copied into a program folder and running there on a free port.
class ServerProcess {
 public:
  // `extraEnv`: "NAME=value" entries added to the server's environment.
  explicit ServerProcess(const ProgramTree &tree, const QStringList &extraEnv = {});
  ~ServerProcess();
  // Starts the server; true once it listens and has published its address.
  bool Start();
  // Starts a server that is meant to refuse to run; true when it ended by itself.
  bool RunToRefusal();
  // Ends the server at once, as a power cut or a killed process would (SIGKILL).
  void Kill();
  // Asks the server to end as the end of a desktop session does (SIGTERM) and waits for it;
  // true when it ended by itself within the bound.
  bool EndSession();
  bool Crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
  quint16 Port() const { return port_; }
  qint64 Pid() const { return process_.processId(); }
  QByteArray Errors();
  int ExitCode() const { return process_.exitCode(); }
  void SetPort(quint16 port) { port_ = port; }
  // A program that starts the server, with its arguments before the server's path (as
  // "setpriv --reuid=…"), for the starts after this call.
  void SetLauncher(const QStringList &launcher) { launcher_ = launcher; }

 private:
  void Launch();
  const ProgramTree &tree_;
  QStringList extraEnv_;
  QStringList launcher_;
  quint16 port_ = 0;
  QProcess process_;
  QByteArray errors_;
};

// A free loopback port.
quint16 FreePort();

// One exchange as a pupil's computer does it: connect, read the greeting, send `message`,
// then read until the server closes.
struct Exchange {
  QByteArray greeting;
  QByteArray answer;
  bool closedByServer = false;
  // Sent in pieces: every piece followed the one before well inside the server's pause,
  // so the server had no reason to take any of them for the whole message.
  bool keptPace = true;
};
// The message goes to the system in one call, so its delivery waits on nothing in here.
Exchange Send(quint16 port, const QByteArray &message);
// The message in `pieces` writes a short moment apart, each its own segment.
Exchange SendInPieces(quint16 port, const QByteArray &message, int pieces);
// An exchange over a plain system socket, safe from any thread: `first`, then after
// `gapMs` the `rest` (nothing when empty), then read until the server closes.
Exchange SendWithGap(quint16 port, const QByteArray &first, const QByteArray &rest, int gapMs);
// The message that records `row` in `path`.
QByteArray SaveRez(const QString &path, const QString &row);

}  // namespace servertest
