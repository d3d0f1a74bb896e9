// The installer's globals, and the outside world it reaches (opener, program start, library
// loader, screen scale), which tests replace.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace install {

struct InstallGlobals {
  QString AppPath;
  QString PathSep = QStringLiteral("/");
  int NmJazik = 0;
  QString SystemFolder;
  QStringList MissingFiles;
  int MissingCount = -1;
  // The installer's own arguments (a test file to open), handed to Brivel when it starts.
  QStringList Arguments;
};
InstallGlobals &Globals();
// Fills AppPath and PathSep from the installer's folder.
void SetAppPath(const QString &folder);
// Fills Arguments from the installer's own: Brivel starts in the program folder, so a
// relative path is resolved against `startFolder`, the folder the installer started in.
void SetArguments(const QStringList &arguments, const QString &startFolder);
// "Бривель" (Russian) or "Brivel" (English) by language: the display name of the system.
QString DisplayName(int nmJazik);

struct Outside {
  // Opens a web address or a document outside (the shell's opener).
  std::function<void(const QString &)> Open;
  // Starts a program detached with `arguments`, with its folder as the working folder, and
  // returns half a second after it took Brivel's running-copy lock (its window comes up
  // then), once it has ended, or after 15 s.
  std::function<void(const QString &program, const QString &folder, const QStringList &arguments)> Start;
  // Whether the loader can load the shared library of that name.
  std::function<bool(const QString &soname)> Loads;
  // The twips per pixel of the screen.
  std::function<int()> TwipsPerPixel;
};
// The program's own outside world unless a test replaced it.
Outside &World();
// Puts the program's own outside world back.
void ResetWorld();

// Yields once to pending events other than user input.
void Yield();

}  // namespace install
