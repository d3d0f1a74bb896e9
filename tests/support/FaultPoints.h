// Runs a write through every step at which the safe writer can fail (AtomicFile's fault
// seam) and checks, step by step, that the write reports the failure as its writer does,
// that the old target is byte for byte as it was (or still absent) and that the target's
// folder holds no temporary file.
#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "platform/AtomicFile.h"

namespace FaultPoints {

struct Point {
  AtomicFile::Step step;
  int err;     // the errno the step fails with
  int number;  // FileError's number for it
  const char *what;
};

// The opening of the temporary file refused, the disk full while writing, the flush to
// disk failing, the rename over the target on a read-only disk and the flush of the
// folder failing after the rename.
const QList<Point> &Steps();

// The keyed message of a file that could not be saved, for FileError's number.
QString SaveMessage(const QString &path, int number);

// For each step: the fault is armed, `write` runs and answers whether the failure was
// reported; it may check more of its own. The fault is cleared after each step.
void ExpectEveryStepKeepsTheOldFile(const QString &target, const std::function<bool(const Point &)> &write);

}  // namespace FaultPoints
