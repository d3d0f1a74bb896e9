// One running copy of a program per user: a lock file in the user's runtime folder,
// held while the program runs and given up when the process ends in any way.
#include "platform/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <csignal>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &program) {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  path_ = folder + u'/' + program + u'-' + QString::number(::getuid()) + QStringLiteral(".lock");
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::Acquire() {
  lock_ = std::make_unique<QLockFile>(path_);
  // A lock left by a process that ended without unlocking is taken over.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return true;
  if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile()) return lock_->tryLock(0);
  return false;
}

qint64 InstanceLock::Holder() const {
  QLockFile file(path_);
  qint64 pid = 0;
  QString host, application;
  if (!file.getLockInfo(&pid, &host, &application) || pid <= 0) return 0;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 ? pid : 0;
}
