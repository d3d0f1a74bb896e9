// The per-user settings store: text values by application, section and key, kept in
// $XDG_CONFIG_HOME/Brivel/<application>.ini, one INI group per section.
#include "platform/SettingsStore.h"

#include <QSettings>

namespace SettingsStore {

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &fallback) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), app);
  s.beginGroup(section);
  QVariant v = s.value(key);
  return v.isValid() ? v.toString() : fallback;
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), app);
  s.beginGroup(section);
  s.setValue(key, value);
  s.endGroup();
  s.sync();
}

}  // namespace SettingsStore
