// The installed-folder rule that Brivel-Install writes and Brivel's start-up checks: the
// setting "AppPath" holds the program folder in lower case.
#include "common/InstalledFolder.h"

#include "platform/SettingsStore.h"

namespace InstalledFolder {

QString StoredForm(const QString &appPath) { return appPath.toLower(); }

bool IsInstalled(const QString &stored, const QString &appPath) { return stored == StoredForm(appPath); }

QString Stored() { return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("AppPath")); }

}  // namespace InstalledFolder
