// The time of day as the random generator's reseeds use it: seconds since midnight with
// their fraction, in single precision; tests can fix it.
#pragma once
#include <QString>

namespace Clock {
float SecondsSinceMidnight();
// That time as "HH:mm:ss", the whole seconds.
QString TimeOfDayText();
// Makes SecondsSinceMidnight return `seconds` until ReleaseForTesting.
void FixForTesting(float seconds);
void ReleaseForTesting();
}
