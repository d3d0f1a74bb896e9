// The installed-folder rule that Brivel-Install writes and Brivel's start-up checks: the
// setting "AppPath" holds the program folder in lower case.
#pragma once
#include <QString>

namespace InstalledFolder {
// The value the installer stores for the program folder `appPath` (trailing "/" included).
QString StoredForm(const QString &appPath);
// Whether the stored value names `appPath` as the installed folder.
bool IsInstalled(const QString &stored, const QString &appPath);
// The stored value, read from the settings as the programs read it.
QString Stored();
}  // namespace InstalledFolder
