// The time of day as the random generator's reseeds use it: seconds since midnight with
// their fraction, in single precision; tests can fix it.
#include "platform/Clock.h"

#include <QTime>
#include <optional>

namespace {
std::optional<float> g_fixed;
}

namespace Clock {

float SecondsSinceMidnight() {
  if (g_fixed) return *g_fixed;
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

QString TimeOfDayText() {
  const int ms = static_cast<int>(static_cast<double>(SecondsSinceMidnight()) * 1000.0);
  return QTime::fromMSecsSinceStartOfDay(qBound(0, ms, 86399999)).toString(QStringLiteral("HH:mm:ss"));
}

void FixForTesting(float seconds) { g_fixed = seconds; }
void ReleaseForTesting() { g_fixed.reset(); }

}  // namespace Clock
