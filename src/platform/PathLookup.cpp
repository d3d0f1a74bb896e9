// Paths written on Windows: backslashes become "/", and a file missing under its exact
// name is looked up without regard to case in the same folder.
#include "platform/PathLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString Join(const QString &folder, const QString &name) {
  if (folder.isEmpty() || folder.endsWith(u'/')) return folder + name;
  return folder + u'/' + name;
}
}  // namespace

namespace PathLookup {

QString FromWindows(const QString &path) {
  QString p = path;
  p.replace(u'\\', u'/');
  return p;
}

QString Resolve(const QString &path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  QString p = FromWindows(path);
  if (QFileInfo::exists(p)) return p;
  const QStringList parts = p.split(u'/');
  QString current = p.startsWith(u'/') ? QStringLiteral("/") : QString();
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString &part = parts[i];
    if (part.isEmpty()) continue;
    QString next = Join(current, part);
    if (!QFileInfo::exists(next)) {
      QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
      QString found;
      const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString &e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0) {
          found = e;
          break;
        }
      }
      if (found.isEmpty()) return path;
      next = Join(current, found);
    }
    current = next;
  }
  return current;
}

QString ExecutableFolder() { return FolderOfProgram(QCoreApplication::applicationFilePath()); }

QString FolderOfProgram(const QString &program) {
  QString exe = QFileInfo(program).canonicalFilePath();
  QString folder = QFileInfo(exe).absolutePath();
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace PathLookup
