// The end of the desktop session as the system signals it, turned into an event-loop call.
#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace SessionEnd {

namespace {
// A signal handler may only write to a descriptor; the notifier reads it on the loop, and
// a signal that came before the notifier waits in the socket.
int g_pipe[2] = {-1, -1};
bool g_ended = false;

void Signalled(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
}
}  // namespace

void Catch() {
  if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
  struct sigaction action = {};
  action.sa_handler = Signalled;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

namespace {
void Listen(std::function<void()> close, bool once) {
  Catch();
  if (g_pipe[1] < 0) return;
  auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  auto running = std::make_shared<bool>(false);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, once, running, close = std::move(close)] {
    char bytes[16];
    [[maybe_unused]] const ssize_t n = ::read(g_pipe[1], bytes, sizeof bytes);
    if (*running) return;
    if (once) notifier->setEnabled(false);
    g_ended = true;
    *running = true;
    close();
    *running = false;
  });
}
}  // namespace

void OnEnd(std::function<void()> close) { Listen(std::move(close), true); }

void OnEachEnd(std::function<void()> close) { Listen(std::move(close), false); }

bool Ended() { return g_ended; }

}  // namespace SessionEnd
