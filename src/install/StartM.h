// The end of the installation: the default settings of the main program, the test file
// type and its launcher entry for the desktop, the shortcut, and the start of Brivel.
#pragma once
#include <QByteArray>
#include <QString>

namespace install::StartM {

inline constexpr char kMimeType[] = "application/x-brivel-test";
inline constexpr char kDesktopId[] = "brivel.desktop";
inline constexpr char kProgramIcon[] = "brivel";
inline constexpr char kTypeIcon[] = "application-x-brivel-test";

// One argument of a launcher's Exec line as the desktop-entry rules write it: in quotes
// only when it holds a reserved character (or is empty).
QString QuoteExecArgument(const QString &argument);
// The Exec line that opens a test file with `program`. A literal "%" in the program's
// path is written "%%" by the rules, and the desktop's loader looks for the program under
// that unexpanded name, so such a path is handed to env, which runs it without a shell.
QString OpenCommand(const QString &program);
// The path under which launchers are to start `program`: the program itself, or, when its
// path needs quoting (launchers that split the Exec line at blanks cannot take it), our
// symbolic link to it in the data folder, where that path needs none.
QString LaunchablePath(const QString &program);
// Whether `file` is a launcher that an install of this program wrote.
bool OurShortcut(const QString &file);
// A value of a desktop-entry key as the file holds it (backslash, line ends escaped).
QString EscapeValue(const QString &value);
// The launcher entry that opens test files with `program`, started in `folder`.
QByteArray DesktopEntry(const QString &displayName, const QString &openCommand, const QString &folder);
// The shared-mime-info description of the test file type, commented in the chosen language.
QByteArray MimeXml(int nmJazik, const QString &extension);
// `list` (a mimeapps.list) with our entry as the default for test files, every other line kept.
QByteArray MergeMimeApps(const QByteArray &list);
// Writes `content` atomically unless the file already holds it; 0 or an error number.
int WriteIfChanged(const QString &path, const QByteArray &content, bool *written = nullptr);

// Registers the file type: its description, the launcher entry with `openCommand`, the
// default in mimeapps.list, the icons, and the template in the Templates folder.
void RegisterFileType(const QString &displayName, const QString &openCommand, const QString &extension, const QString &iconPath);
// Makes the launcher `displayName`.desktop in the special folder by number (0 desktop,
// 1 and 2 the applications menu, 3 autostart), executable and marked trusted; it shows
// the program's icon from the theme. It replaces the launcher that an earlier install in
// the other language left there.
void CreateShortcut(int folderNumber, const QString &displayName, const QString &targetPath, const QString &workingFolder,
                    const QString &subfolder);
// Settings, file type, the shortcut when `shortcut`, and the start of Brivel.
void FinishInstall(bool shortcut);

}  // namespace install::StartM
