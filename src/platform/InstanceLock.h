// One running copy of a program per user: a lock file in the user's runtime folder,
// held while the program runs and given up when the process ends in any way.
#pragma once
#include <QString>
#include <memory>

class QLockFile;

class InstanceLock {
 public:
  // `program` names the lock: "<runtime>/<program>-<user id>.lock".
  explicit InstanceLock(const QString &program);
  ~InstanceLock();
  // True when this process now holds the lock; false when another copy runs.
  bool Acquire();
  QString Path() const { return path_; }
  // The id of the running process that holds the lock; 0 when none does.
  qint64 Holder() const;

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};
