// The library check of the installer: which shared libraries that Brivel and Server need
// the loader cannot load, and the folder the system's libraries come from.
#include "install/FoundFileM.h"

#include <QFileInfo>
#include <cstdlib>
#include <dlfcn.h>

#include "install/InstallState.h"

namespace install::FoundFileM {

const QStringList &LstDll() {
  static const QStringList names = {
#include "LstDll.inc"
  };
  return names;
}

QString SystemLibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void *>(&std::abort), &info) == 0 || !info.dli_fname) return QString();
  QString folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
  const QString sep = Globals().PathSep;
  return folder.endsWith(sep) ? folder : folder + sep;
}

void FindMissingFiles() {
  InstallGlobals &g = Globals();
  g.SystemFolder = SystemLibraryFolder();
  g.MissingFiles.clear();
  for (const QString &name : LstDll()) {
    if (!World().Loads(name)) g.MissingFiles << name;
  }
  g.MissingCount = static_cast<int>(g.MissingFiles.size()) - 1;
  Yield();
}

}  // namespace install::FoundFileM
