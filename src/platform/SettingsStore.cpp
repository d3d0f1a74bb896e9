// The per-user settings store: text values by application, section and key, kept in
// $XDG_CONFIG_HOME/Brivel/<application>.ini, one INI group per section.
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/NumberText.h"

namespace SettingsStore {

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &fallback) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), app);
  s.beginGroup(section);
  QVariant v = s.value(key);
  return v.isValid() ? v.toString() : fallback;
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), app);
  // The store writes a new file in place of the old one (and refuses one the account may
  // not write); it would give the owner the writing of a read-only file root wrote, and
  // root would take the file from its owner.
  const QByteArray name = QFile::encodeName(s.fileName());
  struct stat before {};
  const bool existed = ::stat(name.constData(), &before) == 0;
  s.beginGroup(section);
  s.setValue(key, value);
  s.endGroup();
  s.sync();
  struct stat after {};
  if (!existed || s.status() != QSettings::NoError || ::stat(name.constData(), &after) != 0) return;
  if (after.st_uid != before.st_uid || after.st_gid != before.st_gid) ::chown(name.constData(), before.st_uid, before.st_gid);
  if ((after.st_mode & 07777) != (before.st_mode & 07777)) ::chmod(name.constData(), before.st_mode & 07777);
}

int StoredLanguage() {
  const QString stored = GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NmJazik"));
  if (stored.isNull()) return -1;
  return NumberText::LeadingInt(stored) == 1 ? 1 : 0;
}

QString InStoredLanguage(const QString &russian, const QString &english) {
  switch (StoredLanguage()) {
    case 0: return russian;
    case 1: return english;
    default: return russian + QStringLiteral("\r\n\r\n") + english;
  }
}

}  // namespace SettingsStore
