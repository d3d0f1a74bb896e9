// A test's time limit in hours and minutes, as the displays write it.
#include "app/TimeLimit.h"

namespace TimeLimit {

QString TwoDigits(int n) { return (QStringLiteral("0") + QString::number(n)).right(2); }

QString Text(int hours, int minutes) { return TwoDigits(hours) + u':' + TwoDigits(minutes) + QStringLiteral(":00"); }

}  // namespace TimeLimit
