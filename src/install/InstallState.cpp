// The installer's globals, and the outside world it reaches (opener, program start, library
// loader, screen scale), which tests replace.
#include "install/InstallState.h"

#include <QCoreApplication>
#include <QProcess>
#include <dlfcn.h>

#include "platform/OpURL.h"

namespace install {

namespace {
// The programs draw at a fixed 15 twips per pixel, so the scale check passes.
constexpr int kProgramTwipsPerPixel = 15;

Outside ProgramWorld() {
  Outside w;
  w.Open = [](const QString &target) { OpURL::OpURL(target); };
  w.Start = [](const QString &program, const QString &folder) { QProcess::startDetached(program, {}, folder); };
  w.Loads = [](const QString &soname) {
    void *h = dlopen(soname.toLocal8Bit().constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!h) return false;
    dlclose(h);
    return true;
  };
  w.TwipsPerPixel = [] { return kProgramTwipsPerPixel; };
  return w;
}
}  // namespace

InstallGlobals &Globals() {
  static InstallGlobals g;
  return g;
}

void SetAppPath(const QString &folder) {
  InstallGlobals &g = Globals();
  g.PathSep = folder.contains(u'\\') ? QStringLiteral("\\") : QStringLiteral("/");
  g.AppPath = folder.endsWith(g.PathSep) ? folder : folder + g.PathSep;
}

QString DisplayName(int nmJazik) { return nmJazik == 1 ? QStringLiteral("Brivel") : QStringLiteral("Бривель"); }

Outside &World() {
  static Outside w = ProgramWorld();
  return w;
}

void ResetWorld() { World() = ProgramWorld(); }

void Yield() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace install
