// The library check of the installer: which shared libraries that Brivel and Server need
// the loader cannot load, and the folder the system's libraries come from.
#pragma once
#include <QStringList>

namespace install::FoundFileM {
// The sonames to check, collected from the programs' own links when they were built.
const QStringList &LstDll();
// The folder the loader took the C library from, with PathSep appended.
QString SystemLibraryFolder();
// Fills SystemFolder, MissingFiles and MissingCount.
void FindMissingFiles();
}
