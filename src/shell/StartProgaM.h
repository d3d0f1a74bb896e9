// The first phase of the start-up: language, one running copy, the program's folders
// and network mode, the installed-folder check, the main window laid out over the
// screen with its toolbar, menus and language texts, the start-up note, tmrStart and the
// scene widget of the main view.
#pragma once
#include <QByteArray>
#include <QString>

class frmForma;

namespace StartProgaM {
// The stored "NmJazik" as the language: 0 or 1; anything else gives 0.
int LanguageOf(const QString &setting);
// Network mode: 1 when the program folder lies on a network file system, or when
// BRIVEL_NETWORK is "1"; "0" forces it off.
int NetworkRunRule(const QByteArray &fileSystemType, const QByteArray &environment);
// The folder globals for the program folder `folder`.
struct Folders {
  QString AppPath, PathSep, StylePath;
};
Folders FoldersOf(const QString &folder);
// The text shown when the stored "AppPath" differs from the lower-case program folder;
// empty when they agree.
QString InstalledFolderMessage(const QString &stored, const QString &appPath);
// The first contents of the ten menu records (hotkeys, flags, icons, heights, last index).
void FillMenuBar(int twipsY);
// Runs the first phase on `form`; false when another copy runs (its message was shown
// and nothing else was touched).
bool StartProga(frmForma &form);
}
