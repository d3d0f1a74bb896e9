// Helpers shared by the tests: fixture paths, temporary folders and file contents.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString Fixture(const QString &name) { return QStringLiteral(BRIVEL_FIXTURES "/") + name; }

QString ScreenshotPath(const QString &name) {
  // mkpath also succeeds when the folder is already there, so each call may repeat it.
  QDir().mkpath(QStringLiteral(BRIVEL_SCREENSHOTS));
  return QStringLiteral(BRIVEL_SCREENSHOTS "/") + name;
}

// An empty result can't tell an unreadable file from one with no bytes.
QByteArray ReadBytes(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A folder that can't be made shows up as the failed open, so mkpath's own result isn't needed. An
// existing file is replaced whole.
bool WriteBytes(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/brivel-XXXXXX")) {}

// QTemporaryDir gives its path without a closing slash; File() relies on the one added here.
QString TempFolder::Path() const { return dir_.path() + u'/'; }

QString TempFolder::File(const QString &name) const { return Path() + name; }

void TempFolder::AddSubjectLists() const {
  // Copied as raw bytes, so the lists keep their encoding and line ends.
  for (const char *name : {"Predmety.txt", "Subject.txt"})
    WriteBytes(File(QString::fromLatin1(name)),
               ReadBytes(QStringLiteral(BRIVEL_SOURCE_DIR "/data/") + QString::fromLatin1(name)));
}

void UseTemporaryHome(const QString &root) {
  for (const char *sub : {"home", "config", "data", "runtime", "cache"}) QDir(root).mkpath(QString::fromLatin1(sub));
  // The XDG rules want a runtime folder open to its owner alone, while mkpath leaves the
  // permissions to the umask.
  QFile::setPermissions(root + QStringLiteral("/runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The variables hold for the whole process and its later children, so this has to run before
  // anything looks up these folders.
  qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
}
