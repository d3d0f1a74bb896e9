// Drops the placeholder row of the pupil whose result has just arrived.
#pragma once
#include <QString>

namespace server::FoundFIOm {
// The first row of results file k whose whole surname is that of `row` (case ignored) is
// removed when it is a placeholder; a real result stays.
struct Dropped {
  int index = -1;  // where the placeholder stood, -1 when none was removed
  QString row;
};
Dropped FoundFIO(int k, const QString &row);
}
