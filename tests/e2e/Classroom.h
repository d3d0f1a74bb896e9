// A classroom computer for end-to-end runs: a temporary copy of the program folder, the
// real Brivel (and Server) started from it on the offscreen platform, its pages read and
// clicked through the web engine's debugging port, its windows driven through its driver.
#pragma once
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "DevTools.h"
#include "DriverLink.h"

class Classroom {
 public:
  Classroom();
  ~Classroom();

  // The program folder, with a trailing "/".
  QString Folder() const;
  // A path inside the program folder.
  QString File(const QString &name) const { return Folder() + name; }

  // Starts Server from the program folder's "Server" folder, on `port` or a free one, and
  // waits for its address file; a failure when it did not come up.
  ::testing::AssertionResult StartServer(quint16 port = 0);
  void StopServer();
  // The port of the server last started here, which Brivel is started with.
  quint16 ServerPort() const { return serverPort_; }
  // Starts Brivel with `arguments` (a test file path); network mode when `network`.
  // Returns once its driver answers and its start page (or home page) is up.
  ::testing::AssertionResult StartBrivel(const QStringList &arguments, bool network = false);
  // Ends Brivel at once.
  void KillBrivel();
  // Waits for Brivel to end by itself; its exit status, or -1 after a crash or when it did
  // not end within `seconds`.
  int BrivelEnded(int seconds = 60);
  bool BrivelRunning() const;

  // The driver: one command, its answer line.
  QString Drive(const QString &command) { return driver_.Drive(command); }
  // The value of `field` ("modal", "focus", "text", "message", "windows") of the state.
  QString State(const QString &field) { return driver_.State(field); }
  // Waits until `field` of the state satisfies `ok`; after a minute, a failure that gives
  // the state last seen.
  ::testing::AssertionResult WaitState(const QString &field, const std::function<bool(const QString &)> &ok) {
    return driver_.WaitState(field, ok);
  }
  ::testing::AssertionResult WaitModal(const QString &window) {
    return WaitState(QStringLiteral("modal"), [&](const QString &v) { return v == window; });
  }

  // Pages: the main window's view and the testing window's view.
  QString MainPage();
  // The testing window's page; empty while that window is not open.
  QString TestPage();
  // Waits until `page()` satisfies `ok`; after a minute, a failure that gives the page
  // last seen and the program's state.
  ::testing::AssertionResult WaitPage(bool testWindow, const std::function<bool(const QString &)> &ok);
  // Waits until `ok` holds; after `seconds`, a failure that gives what `seen` (when given)
  // finds then and the program's state.
  ::testing::AssertionResult Wait(const std::function<bool()> &ok, int seconds = 60,
                                  const std::function<QString()> &seen = nullptr);
  // A real mouse click on the link "http://www." + `codeAndParameter` of that view.
  bool Click(bool testWindow, const QString &codeAndParameter);

  DevTools &Tools() { return *tools_; }
  // The debugging target of the testing window's view; empty while it is not open.
  QString TestTargetId();
  // A program that starts Brivel, with its arguments before Brivel's path (as "unshare -m"),
  // for the starts after this call; its process becomes Brivel.
  void SetLauncher(const QStringList &launcher) { launcher_ = launcher; }
  // An environment variable for the programs started after this call.
  void SetEnvironment(const QString &name, const QString &value) { extra_.insert(name, value); }
  // An `xdg-open` first on PATH for the programs started after this call: it opens nothing
  // and writes its arguments, one a line, to the file whose path it returns.
  QString RecordOpener();
  // The process id of the running Brivel; 0 when none runs.
  qint64 BrivelPid() const { return BrivelRunning() ? brivel_.processId() : 0; }
  // The web engine's page processes of the running Brivel.
  QList<qint64> PageProcesses() const;

 private:
  QString TestTarget();

  QTemporaryDir dir_;
  QProcess brivel_;
  QProcess server_;
  quint16 debugPort_ = 0;
  quint16 serverPort_ = 0;
  QString driverPath_;
  DriverLink driver_;
  std::unique_ptr<DevTools> tools_;
  QString mainTarget_;
  QString testTarget_;
  QProcessEnvironment extra_;
  QStringList launcher_;
};

// "x,y,w,h;screen=…;view=…" of the driver's geometry command: the window, its screen's
// available area and its largest shown page view, all on the screen.
struct Placement {
  QRect window, screen, view;
  explicit Placement(const QString &answer);
};

// What the programs run with: the offscreen platform (the screen of DISPLAY when pictures
// are asked for with BRIVEL_SHOTS), the web engine without sandbox and GPU.
QProcessEnvironment ProgramEnvironment();
// Copies the folder `from` with all it holds to `to`.
void CopyFolder(const QString &from, const QString &to);
// A free TCP port on 127.0.0.1.
quint16 FreePort();
// Waits until `ok` holds, letting events run; after `seconds`, a failure that gives what
// `seen` (when given) finds then.
::testing::AssertionResult WaitUntil(const std::function<bool()> &ok, int seconds = 60,
                                     const std::function<QString()> &seen = nullptr);
// The text and the pseudo-links of `page`, short, for a failure's message.
QString PageDigest(const QString &page);
// Brivel's lock file in the runtime folder `runtime` (without a trailing "/").
QString BrivelLock(const QString &runtime);
// The live process that holds the lock file `path`, waited for up to `seconds`; 0 when none.
qint64 LockHolder(const QString &path, int seconds = 60);
// Ends process `pid` at once; false when it is still there after 20 s.
bool EndProcess(qint64 pid);
