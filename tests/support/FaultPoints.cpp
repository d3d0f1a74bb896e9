// Runs a write through every step at which the safe writer can fail and checks that the
// failure is reported, the old target kept and no temporary file left.
#include "FaultPoints.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace FaultPoints {

// SaveMessage depends on the third column: the refused open and the read-only disk carry 75, while
// the full disk (61) and both flush failures (57) share its general wording.
const QList<Point> &Steps() {
  static const QList<Point> steps = {{AtomicFile::Step::Open, EACCES, 75, "open refused"},
                                     {AtomicFile::Step::Write, ENOSPC, 61, "disk full"},
                                     {AtomicFile::Step::Sync, EIO, 57, "flush failed"},
                                     {AtomicFile::Step::Rename, EROFS, 75, "read-only disk"},
                                     {AtomicFile::Step::FolderSync, EIO, 57, "folder flush failed"}};
  return steps;
}

QString SaveMessage(const QString &path, int number) {
  return QStringLiteral("Файл «") + path +
         (number == 75 ? QStringLiteral("» защищён от записи.") : QStringLiteral("» сохранить не возможно."));
}

namespace {
// Hidden and system entries are listed too, so a leftover with a dot name shows up; sorting by
// name lets two listings be compared directly.
QStringList Entries(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
}  // namespace

void ExpectEveryStepKeepsTheOldFile(const QString &target, const std::function<bool(const Point &)> &write) {
  const QString folder = QFileInfo(target).absolutePath();
  for (const Point &p : Steps()) {
    SCOPED_TRACE(p.what);
    // The state is taken afresh for each step, so a step is judged against what the one before it
    // left.
    const bool existed = QFileInfo::exists(target);
    const QByteArray before = ReadBytes(target);
    const QStringList entries = Entries(folder);
    AtomicFile::InjectFault(p.step, p.err);
    const bool reported = write(p);
    AtomicFile::ClearFault();
    EXPECT_TRUE(reported) << "the failure is reported";
    EXPECT_EQ(QFileInfo::exists(target), existed);
    // This also holds for FolderSync, which fails after the rename: by then the writer must have
    // put the old content back.
    EXPECT_EQ(ReadBytes(target), before) << "the old file is kept byte for byte";
    EXPECT_EQ(Entries(folder), entries) << "no temporary file is left";
  }
}

}  // namespace FaultPoints
