// The first phase of the start-up: language, one running copy, the program's folders
// and network mode, the installed-folder check, the main window laid out over the
// screen with its toolbar, menus and language texts, the start-up note, tmrStart and the
// scene widget of the main view.
#include "shell/StartProgaM.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include "app/LanguageWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "common/InstalledFolder.h"
#include "controls/ScreenFit.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "platform/AppTimer.h"
#include "platform/InstanceLock.h"
#include "platform/NumberText.h"
#include "platform/PathLookup.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/WebView.h"
#include "shell/NewJazykM.h"
#include "shell/frmForma.h"

namespace StartProgaM {

int LanguageOf(const QString &setting) {
  const int n = NumberText::LeadingInt(setting);
  return n == 1 ? 1 : 0;
}

int NetworkRunRule(const QByteArray &fileSystemType, const QByteArray &environment) {
  if (environment == "1") return 1;
  if (environment == "0") return 0;
  static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
  return network.contains(fileSystemType.toLower()) ? 1 : 0;
}

Folders FoldersOf(const QString &folder) {
  Folders f;
  f.AppPath = folder;
  f.PathSep = QStringLiteral("/");
  if (!f.AppPath.endsWith(f.PathSep)) f.AppPath += f.PathSep;
  f.StylePath = f.AppPath + QStringLiteral("Help") + f.PathSep + QStringLiteral("Style") + f.PathSep;
  return f;
}

QString InstalledFolderMessage(const QString &stored, const QString &appPath) {
  if (InstalledFolder::IsInstalled(stored, appPath)) return QString();
  return QStringLiteral("Откройте файл «Brivel-Install»\r\nOpen the file «Brivel-Install»");
}

void FillMenuBar(int twipsY) {
  auto &m = Shell().MenuBar;
  struct Hot {
    int item;
    const char *text;
  };
  auto hot = [&](int r, std::initializer_list<Hot> list) {
    for (const Hot &h : list) m[r].HotKey[h.item] = QLatin1String(h.text);
  };
  auto on = [&](int r, std::initializer_list<int> items) {
    for (int i : items) m[r].Enabled[i] = true;
  };
  auto icon = [&](int r, std::initializer_list<std::pair<int, int>> list) {
    for (const auto &[item, k] : list) m[r].Icon[item] = k;
  };
  hot(0, {{0, "Ctrl+N"}, {1, "Ctrl+O"}, {3, "Ctrl+S"}, {7, "F6"}, {10, "F8"}, {15, "Alt+F4"}});
  on(0, {0, 1, 6, 7, 8, 12, 13, 15});
  icon(0, {{0, 2}, {1, 3}, {3, 4}, {10, 5}});
  hot(1, {{0, "Ctrl+P"}, {1, "F3"}, {3, "F4"}});
  icon(1, {{0, 6}, {4, 7}});
  hot(2, {{0, "Ctrl+T"}, {2, "Ctrl+U"}, {3, "Ctrl+D"}, {4, "Ctrl+I"}, {7, "Ctrl+F"}, {8, "F2"}});
  on(2, {4});
  icon(2, {{2, 9}, {3, 8}});
  hot(4, {{2, "F1"}});
  hot(5, {{0, "Ctrl+T"}, {2, "Ctrl+U"}, {3, "Ctrl+D"}, {4, "Ctrl+I"}, {7, "Ctrl+F"}, {9, "F8"}, {11, "Alt+F4"}});
  icon(5, {{2, 9}, {3, 8}, {9, 5}});
  hot(6, {{6, "Ctrl+T"}, {8, "Ctrl+U"}, {9, "Ctrl+D"}, {10, "Ctrl+I"}, {13, "Ctrl+F"}, {15, "Alt+F4"}});
  icon(6, {{8, 9}, {9, 8}});
  hot(8, {{2, "Ctrl+D"}, {4, "Ctrl+S"}, {7, "Ctrl+E"}, {9, "Alt+F4"}});
  icon(8, {{4, 4}});
  on(9, {0, 1, 2, 3, 4, 6, 8});
  const int heights[] = {313 * twipsY, 445 * twipsY, 203 * twipsY, 3720,         1395,
                         248 * twipsY, 335 * twipsY, 115 * twipsY, 215 * twipsY, 181 * twipsY};
  const int last[] = {15, 19, 8, 11, 3, 11, 15, 4, 9, 8};
  for (int r = 0; r < kMenuCount; ++r) {
    m[r].Height = heights[r];
    m[r].LastIndex = last[r];
  }
  m[4].Caption[0] = QStringLiteral("YouTube");
}

bool StartProga(frmForma &form) {
  ShellState &s = Shell();
  const QString app = QStringLiteral("Brivel"), ini = QStringLiteral("INI");
  s.NmJazik = LanguageOf(SettingsStore::GetSetting(app, ini, QStringLiteral("NmJazik")));

  static InstanceLock lock(QStringLiteral("Brivel"));
  if (!lock.Acquire()) {
    MsgBox::Show(
        s.NmJazik == 0
            ? QStringLiteral("Программа уже открыта. Если вы её закрыли, то завершите процесс в «Диспетчере задач».")
            : QStringLiteral("The program is already open. If you closed it, then complete the process in «Task manager»."),
        1);
    return false;
  }

  const Folders f = FoldersOf(PathLookup::ExecutableFolder());
  s.AppPath = f.AppPath;
  s.PathSep = f.PathSep;
  s.StylePath = f.StylePath;
  s.NetworkRun = NetworkRunRule(QStorageInfo(s.AppPath).fileSystemType(), qgetenv("BRIVEL_NETWORK"));
  TheTest().TestFolder = s.AppPath;

  const QString installed = InstalledFolderMessage(InstalledFolder::Stored(), s.AppPath);
  if (!installed.isEmpty()) {
    MsgBox::Show(installed, 1);
    // The session ended while the message was up: nothing has started that would stay.
    if (SessionEnd::Ended()) return false;
  }

  s.TwipsX = s.TwipsY = 15;
  // The screen less its panels, followed when it changes.
  const QRect screen = ScreenFit::AvailableOf(&form);
  form.LayOut(screen.size(), screen.topLeft());
  ScreenFit::Follow(&form, [&form](const QRect &r) { form.LayOut(r.size(), r.topLeft()); });
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  form.show();

  for (int i = 0; i <= 10; ++i) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    form.SetToolButtonEnabled(i, i <= 1 || i >= 9);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  form.Rezultat()->NoFocus = true;

  form.Menu()->NewKolMenu(1, 4);
  FillMenuBar(s.TwipsY);
  Port<LanguageWindows>::Install(&form);
  NewJazykM::NewJazyk(s.NmJazik);
  for (int i : {0, 3, 4}) form.Menu()->SetItemEnabled(i, true);

  form.ShowStartNote();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  form.StartTimer()->Start();
  // The view's scene widget in the timer's wait: the window, painted, is rebuilt for it
  // now, with nothing in front of it, and not when the first page comes.
  form.Web()->Browser()->MakeScene();
  return true;
}

}  // namespace StartProgaM
