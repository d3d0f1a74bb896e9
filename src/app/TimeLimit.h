// A test's time limit in hours and minutes, as the displays write it. The numbers are kept
// whole, however large: the displays show the last two digits of each.
#pragma once
#include <QString>

namespace TimeLimit {
// True when the test has a limit (hours + minutes > 0), added in a width that cannot
// overflow.
constexpr bool IsSet(qint64 hours, qint64 minutes) { return hours + minutes > 0; }
// The last two characters of "0" followed by `n`: 5 gives "05", 123 gives "23".
QString TwoDigits(int n);
// The limit as "hh:mm:00": 1 hour 5 minutes "01:05:00", 123 hours 5 minutes "23:05:00".
QString Text(int hours, int minutes);
}  // namespace TimeLimit
