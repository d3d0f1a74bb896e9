// What the installer's tests share: a temporary program folder and cleared per-user
// folders, recorders in place of the outside world, and reading the written files.
#include "InstallHome.h"

#include <QDirIterator>
#include <QFile>
#include <cstdlib>

InstallHome::InstallHome(const QString &folderName, bool userFolders)
    : programs_(QDir::tempPath() + QStringLiteral("/brivel-install-XXXXXX")) {
  // An unset variable reads as an empty string, which QDir would take for the current folder; the
  // check below aborts the run before that could be removed.
  for (const QString &folder : {QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")),
                                QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")), QString::fromLocal8Bit(qgetenv("HOME"))}) {
    // Only the temporary folders that the test program made are ever cleared.
    if (!folder.contains(QStringLiteral("/brivel-test-"))) std::abort();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
  }
  if (userFolders) {
    QDir().mkpath(Desktop());
    QDir().mkpath(Templates());
  }
  // The name may hold a slash: "100%/Brivel" makes two levels, since mkpath creates the missing
  // parents too.
  const QString folder = programs_.path() + u'/' + folderName;
  QDir().mkpath(folder + QStringLiteral("/Install"));
  WriteBytes(folder + QStringLiteral("/Test.brv"), "[brivel5]\r\n");
  WriteBytes(folder + QStringLiteral("/Install/brivel.png"), "program icon");
  WriteBytes(folder + QStringLiteral("/Install/application-x-brivel-test.png"), "type icon");
  // The globals are reset before SetAppPath, because a reset after it would wipe the folder just
  // stored.
  install::Globals() = install::InstallGlobals();
  install::SetAppPath(folder);
  // Taken back from the globals instead of from `folder`, because the tests append file names
  // straight to it and rely on its closing slash.
  appPath_ = install::Globals().AppPath;
  install::Outside &w = install::World();
  w.Open = [this](const QString &a) { opened << a; };
  w.Start = [this](const QString &p, const QString &f, const QStringList &a) {
    // Both lists grow together, so one index names the same start in each.
    started.append({p, f});
    startArguments.append(a);
  };
  w.Loads = [this](const QString &name) { return !missing.contains(name); };
  w.TwipsPerPixel = [this] { return twipsPerPixel; };
}

// The recorders capture `this`, so they must leave the global World before the object is gone.
InstallHome::~InstallHome() { install::ResetWorld(); }

QString InstallHome::Setting(const QString &key) const {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel"));
  // The default tells a key that was never written from one written with an empty value.
  return s.value(QStringLiteral("INI/") + key, QStringLiteral("<unset>")).toString();
}

bool InstallHome::SettingsWritten() const { return QFile::exists(ConfigHome() + QStringLiteral("/Brivel/Brivel.ini")); }

QList<std::pair<QString, QByteArray>> InstallHome::Snapshot() const {
  QList<std::pair<QString, QByteArray>> files;
  for (const QString &root : {ConfigHome(), DataHome(), Desktop(), Templates()}) {
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files.append({path, ReadBytes(path)});
    }
  }
  // Sorted by path, so that two snapshots compare equal whatever order the folders are listed in.
  std::sort(files.begin(), files.end());
  return files;
}
