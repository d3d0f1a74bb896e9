// Timers of the windows and the run behind one small class: a Qt timer in the program,
// and in tests a timer that fires only when the test says so.
#include "platform/AppTimer.h"

namespace {
bool g_manual = false;
QList<AppTimer *> &Running() {
  static QList<AppTimer *> list;
  return list;
}
}  // namespace

AppTimer::AppTimer(QString name, int intervalMs, bool singleShot, std::function<void()> handler, QObject *parent)
    : QObject(parent), name_(std::move(name)), interval_(intervalMs), singleShot_(singleShot), handler_(std::move(handler)) {
  timer_.setSingleShot(singleShot);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (singleShot_) Stop();
    if (handler_) handler_();
  });
}

AppTimer::~AppTimer() { Running().removeAll(this); }

void AppTimer::Start() {
  active_ = true;
  Running().removeAll(this);
  Running().append(this);
  if (!g_manual) timer_.start(interval_);
}

void AppTimer::Stop() {
  active_ = false;
  Running().removeAll(this);
  timer_.stop();
}

void AppTimer::SetInterval(int ms) {
  interval_ = ms;
  if (active_ && !g_manual) timer_.start(interval_);
}

void AppTimer::Fire() {
  if (singleShot_) Stop();
  if (handler_) handler_();
}

void AppTimer::SetManualMode(bool manual) { g_manual = manual; }
bool AppTimer::ManualMode() { return g_manual; }
QList<AppTimer *> AppTimer::Active() { return Running(); }

bool AppTimer::FireByName(const QString &name) {
  for (AppTimer *t : Running()) {
    if (t->name_ == name) {
      t->Fire();
      return true;
    }
  }
  return false;
}
