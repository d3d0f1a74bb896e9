// Start-up of the results server: one instance per user, its folder and language, the
// window state of the last run, the main window, the icon and the first pages.
#include "server/MainM.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <memory>

#include "platform/AtomicFile.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"
#include "platform/PathLookup.h"
#include "platform/SettingsStore.h"
#include "server/NewJazykM.h"
#include "server/ServerState.h"
#include "server/ServerView.h"
#include "server/Tray.h"
#include "server/frmForma.h"
#include "server/frmMsgBox.h"

namespace server::MainM {

namespace {
std::unique_ptr<QLockFile> g_lock;
std::unique_ptr<frmForma> g_window;

using EventQueue::Yield;

bool FirstInstance() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  g_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Brivel-Server.lock"));
  // A running server holds its lock for days: only a dead owner makes it stale.
  g_lock->setStaleLockTime(0);
  return g_lock->tryLock(0);
}
}  // namespace

void ReadServerIni() {
  QByteArray content;
  Srv().HiddenFlag = false;
  if (TextFile::Read(Srv().AppPath + QStringLiteral("Server.ini"), &content, 4096) != 0) return;
  const QList<QByteArray> lines = TextFile::Lines(content);
  if (!lines.isEmpty() && NumberText::LeadingNumber(lines.first()) == 1.0) Srv().HiddenFlag = true;
}

void ResetPanels() {
  ServerState &s = Srv();
  s.Panels.assign(1, ServerTab());
  s.Panels[0].Loaded = true;
  s.Panels[0].PageVisible = true;
  s.PanelClosed = {0};
  s.PanelCount = 0;
  s.OpenPanelCount = 0;
  s.ActivePanelIndex = 0;
}

void ReadLanguage() { Srv().NmJazik = std::max(0, SettingsStore::StoredLanguage()); }

int Main() {
  ServerState &s = Srv();
  // Every message of the start-up, a refusal's too, speaks the stored language.
  ReadLanguage();
  if (!FirstInstance()) {
    s.MsgBoxText = SettingsStore::InStoredLanguage(QStringLiteral("Эта программа уже запущена."),
                                                   QStringLiteral("This program is already running."));
    s.MsgBoxType = 1;
    ShowMsgBox(nullptr);
    return kRefused;
  }
  s.AppPath = PathLookup::ExecutableFolder();
  // A server killed while writing leaves its temporary files behind.
  AtomicFile::RemoveStaleTemporaries(ProgramFolder(), true);
  ReadServerIni();
  ResetPanels();
  Yield();

  g_window = std::make_unique<frmForma>();
  if (!g_window->Form_Load()) {
    g_window.reset();
    return kRefused;
  }
  Tray::TrayAdd(s.TrayTip);
  if (QScreen *screen = QGuiApplication::primaryScreen()) g_window->Place(screen->geometry());
  NewJazykM::NewJazyk();
  g_window->show();
  s.Panels[0].NoClose = true;
  Port<ServerView>::Get().Sync();
  Yield();
  s.TrayMenu.Enabled[0] = Tray::Present();
  s.TrayMenu.Enabled[1] = false;
  s.TrayMenu.Enabled[2] = false;
  s.TrayMenu.Enabled[3] = true;
  s.TrayMenu.Height = 1260;
  s.TrayMenu.HotKeyLeft = 1500;
  s.TrayMenu.Count = 3;
  return 0;
}

void Unload() {
  Tray::TrayDelete();
  g_window.reset();
}

}  // namespace server::MainM
