// Tells whether the program folder of a Brivel program file is the installed one, by the
// rule and the settings that Brivel's own start-up reads. Exit status 0 installed, 1 not.
// Usage: IsInstalledFolder <path of Brivel, links allowed>
#include <QCoreApplication>
#include <QFileInfo>

#include "common/InstalledFolder.h"
#include "platform/PathLookup.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2 || !QFileInfo(args[1]).isFile()) {
    qWarning("usage: IsInstalledFolder <path of Brivel>");
    return 2;
  }
  return InstalledFolder::IsInstalled(InstalledFolder::Stored(), PathLookup::FolderOfProgram(args[1])) ? 0 : 1;
}
