// The per-user settings store: text values by application, section and key, kept in
// $XDG_CONFIG_HOME/Brivel/<application>.ini, one INI group per section.
#include "platform/SettingsStore.h"

#include <QSettings>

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
  s.beginGroup(section);
  s.setValue(key, value);
  s.endGroup();
  s.sync();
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
