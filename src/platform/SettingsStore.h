// The per-user settings store: text values by application, section and key, kept in
// $XDG_CONFIG_HOME/Brivel/<application>.ini, one INI group per section.
#pragma once
#include <QString>

namespace SettingsStore {
// The stored value, or `fallback` when the key was never written.
QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &fallback = QString());
// Stores the value at once, so another program of the system reads it.
void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
// The interface language that the programs of the system share, as they read it: 1 English,
// 0 Russian (any other stored value too), -1 while none was ever stored.
int StoredLanguage();
// A message in the stored language; both, Russian first, while no language is stored.
QString InStoredLanguage(const QString &russian, const QString &english);
}
