// Where a clicked link of a page goes: the pseudo-link dispatcher of the testing engine,
// installed at start-up; without one a click does nothing.
#include "app/WebLinks.h"

namespace {
std::function<void(const QString &)> &Current() {
  static std::function<void(const QString &)> f;
  return f;
}
}  // namespace

namespace WebLinks {
void SetDispatcher(std::function<void(const QString &)> dispatcher) { Current() = std::move(dispatcher); }
void Dispatch(const QString &address) {
  if (Current()) Current()(address);
}
}  // namespace WebLinks
