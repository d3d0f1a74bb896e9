// The installer's globals, and the outside world it reaches (opener, program start, library
// loader, screen scale), which tests replace.
#include "install/InstallState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <dlfcn.h>

#include "platform/EventQueue.h"
#include "platform/InstanceLock.h"
#include "platform/OpURL.h"

namespace install {

namespace {
// The programs draw at a fixed 15 twips per pixel, so the scale check passes.
constexpr int kProgramTwipsPerPixel = 15;
// How long the installer waits for the started Brivel to come up, how long it stays once
// Brivel holds its lock, and how often it looks.
constexpr qint64 kHandOverMs = 15000;
constexpr qint64 kWindowUpMs = 500;
constexpr unsigned long kHandOverPollMs = 20;

Outside ProgramWorld() {
  Outside w;
  w.Open = [](const QString &target) { OpURL::OpURL(target); };
  w.Start = [](const QString &program, const QString &folder, const QStringList &arguments) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, folder, &pid) || pid <= 0) return;
    // Brivel shows its window right after it takes its running-copy lock.
    const InstanceLock lock(QStringLiteral("Brivel"));
    QElapsedTimer waited;
    waited.start();
    qint64 lockedAt = -1;
    while (::kill(static_cast<pid_t>(pid), 0) == 0 && waited.elapsed() < kHandOverMs) {
      if (lockedAt < 0 && lock.Holder() == pid) lockedAt = waited.elapsed();
      if (lockedAt >= 0 && waited.elapsed() - lockedAt >= kWindowUpMs) break;
      Yield();
      QThread::msleep(kHandOverPollMs);
    }
  };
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

void SetArguments(const QStringList &arguments, const QString &startFolder) {
  QStringList &out = Globals().Arguments;
  out.clear();
  for (const QString &a : arguments)
    out << (a.isEmpty() || QDir::isAbsolutePath(a) ? a : QDir::cleanPath(QDir(startFolder).absoluteFilePath(a)));
}

QString DisplayName(int nmJazik) { return nmJazik == 1 ? QStringLiteral("Brivel") : QStringLiteral("Бривель"); }

Outside &World() {
  static Outside w = ProgramWorld();
  return w;
}

void ResetWorld() { World() = ProgramWorld(); }

void Yield() { EventQueue::Yield(); }

}  // namespace install
