// What the installer's tests share: a temporary program folder and cleared per-user
// folders, recorders in place of the outside world, and reading the written files.
#pragma once
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "TestSupport.h"
#include "install/InstallState.h"

class InstallHome {
 public:
  // A program folder named `folderName` holding a template test, and empty user folders;
  // the desktop and Templates folders exist when asked.
  explicit InstallHome(const QString &folderName = QStringLiteral("Brivel"), bool userFolders = true);
  ~InstallHome();

  QString AppPath() const { return appPath_; }
  QString Setting(const QString &key) const;
  bool SettingsWritten() const;
  QString Desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
  QString Templates() const { return QStandardPaths::writableLocation(QStandardPaths::TemplatesLocation); }
  QString DataHome() const { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
  QString ConfigHome() const { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
  // Every file under the per-user folders, by path, with its content.
  QList<std::pair<QString, QByteArray>> Snapshot() const;

  QStringList opened;                          // addresses handed to the opener
  QList<std::pair<QString, QString>> started;  // programs started, with their folders
  QList<QStringList> startArguments;           // and with their arguments
  QStringList missing;                         // libraries the loader "cannot" load
  int twipsPerPixel = 15;

 private:
  QTemporaryDir programs_;
  QString appPath_;
};
