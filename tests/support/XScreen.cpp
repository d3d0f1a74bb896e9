/*
 * Brings up a private Xvfb server, with openbox on it when asked, and ends both again.
 * StartTestScreen picks the kind from the environment and builds an XScreen, whose constructor
 * learns the display number through a pipe and sets display_ only as its last step, so an empty
 * Display() stands for a failure at any stage. It must run before QApplication, which reads
 * DISPLAY and QT_QPA_PLATFORM as it is built.
 */
#include "XScreen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Starts `argv` with stdin, stdout and stderr on /dev/null and `keep` (when not -1) as
// descriptor 3; the child is killed when the test program ends.
pid_t Spawn(const std::vector<QByteArray> &argv, int keep = -1) {
  // Built before the fork, since allocating memory in the child isn't async-signal-safe. The
  // pointers borrow the bytes of `argv`.
  std::vector<char *> args;
  for (const QByteArray &a : argv) args.push_back(const_cast<char *>(a.constData()));
  args.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe calls until exec.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before prctl took effect would never trigger the signal, so the child
  // checks that it still has the same one.
  if (::getppid() != parent) ::_exit(127);
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0) {
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
  }
  // The copy made by dup2 lacks the close-on-exec flag, so it survives exec while the pipe's own
  // descriptors close.
  if (keep >= 0 && ::dup2(keep, 3) < 0) ::_exit(127);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

void End(pid_t &pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // Up to 100 waits of 20 ms, about two seconds, before SIGKILL.
  for (int i = 0; i < 100; ++i) {
    // Nonzero is either the child just reaped or an error because none is left; both end the wait.
    if (::waitpid(pid, nullptr, WNOHANG) != 0) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

// Reaps a child that has ended; later calls then get an error from waitpid and still answer false.
bool Running(pid_t pid) { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }

}  // namespace

XScreen::XScreen(bool windowManager) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return;
  // The server picks a free display and writes its number to descriptor 3.
  server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, pipe[1]);
  ::close(pipe[1]);
  QByteArray number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // One read may bring only part of the number, so the newline marks its end: "99\n" becomes
  // ":99".
  while (server_ > 0 && !number.endsWith('\n') && std::chrono::steady_clock::now() < deadline) {
    pollfd p{pipe[0], POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) {
      if (!Running(server_)) break;
      continue;
    }
    char buffer[16];
    const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
    // End of file comes once the server is gone, because the parent has closed its own writing
    // end.
    if (n <= 0) break;
    number.append(buffer, n);
  }
  ::close(pipe[0]);
  if (!number.endsWith('\n')) return;
  const QString display = u':' + QString::fromLatin1(number).trimmed();
  if (!windowManager) {
    display_ = display;
    return;
  }
  // openbox runs its start-up command once it manages the screen.
  QTemporaryDir dir;
  if (!dir.isValid()) return;
  const QString ready = dir.path() + QStringLiteral("/ready");
  // The child inherits DISPLAY at the fork, so it is changed just around Spawn. A null value means
  // it was unset, unlike an empty one.
  const QByteArray saved = qgetenv("DISPLAY");
  qputenv("DISPLAY", display.toLatin1());
  manager_ = Spawn({"openbox", "--sm-disable", "--startup", "touch " + QFile::encodeName(ready)});
  if (saved.isNull()) qunsetenv("DISPLAY");
  else qputenv("DISPLAY", saved);
  const auto managed = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!QFile::exists(ready) && Running(manager_) && std::chrono::steady_clock::now() < managed)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (QFile::exists(ready)) display_ = display;
}

XScreen::~XScreen() {
  // The manager goes first, while the server it is connected to still runs.
  End(manager_);
  End(server_);
}

XScreen *StartTestScreen() {
  const QByteArray name = qgetenv("BRIVEL_TEST_SCREEN");
  if (name.isEmpty()) return nullptr;
  if (name != "bare-x" && name != "openbox") {
    std::fprintf(stderr, "BRIVEL_TEST_SCREEN is \"%s\": \"bare-x\" or \"openbox\"\n", name.constData());
    std::exit(2);
  }
  auto *screen = new XScreen(name == "openbox");
  if (screen->Display().isEmpty()) {
    std::fprintf(stderr, "no X screen came up for BRIVEL_TEST_SCREEN=%s\n", name.constData());
    // std::exit doesn't destroy heap objects, so the processes are ended by hand first.
    delete screen;
    std::exit(2);
  }
  qputenv("DISPLAY", screen->Display().toLatin1());
  qputenv("QT_QPA_PLATFORM", "xcb");
  return screen;
}
