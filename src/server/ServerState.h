// Program-wide state of the results server: folder, language, tray, message box, the
// results files named since start and the tabs of the main window.
#pragma once
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class AppTimer;

namespace server {

class clsSaveRezultat;
class usrWinSock;

// The tray menu's record: texts, enabled flags and size of its four items.
struct TrayMenuRecord {
  std::array<QString, 4> Text;
  std::array<bool, 4> Enabled = {true, false, false, true};
  int Height = 1260;
  int HotKeyLeft = 1500;
  int Count = 3;
};

// One tab, usrPanel(i), with its page usrMyWeb1(i); the window shows what this holds.
struct ServerTab {
  int MeIndex = 0;
  QString Tag;   // key of its results file
  QString Text;  // caption
  QString ToolTipText;
  unsigned BackColor = 0xE0E0E0;
  bool NoClose = false;
  bool Loaded = false;
  QRect Place;      // the tab, pixels
  QRect PagePlace;  // its page, pixels
  bool PageVisible = false;
  QString Html;  // the page last loaded
  int HtmlLoads = 0;
  QStringList lstFio;  // rows received while the tab is open
  int PageDue = 0;     // results file whose new rows the page still lacks, 0 none
};

struct ServerState {
  QString AppPath;  // the server's folder, trailing "/"
  int NmJazik = 0;  // 0 Russian, 1 English
  bool HiddenFlag = false;
  QString TrayTip;
  TrayMenuRecord TrayMenu;
  QString MsgBoxText;
  int MsgBoxType = 0;

  // Results files named since start, 1 .. RezFileCount (element 0 unused), and their
  // row lists with the same index.
  std::vector<std::unique_ptr<clsSaveRezultat>> RezFiles;
  std::vector<std::unique_ptr<usrWinSock>> RowLists;
  int RezFileCount = 0;

  // Tabs 0 .. PanelCount; tab 0 is the splash tab.
  std::vector<ServerTab> Panels;
  QList<int> PanelClosed;
  int PanelCount = 0;
  int OpenPanelCount = 0;
  int ActivePanelIndex = 0;
  int PanelAreaWidth = 0;
  // Rebuilds the pages that lack rows; started by the first row of a burst. Owned by the
  // application, so it goes before the program's static state does.
  QPointer<AppTimer> tmrPage;
  // The program folder as last named and its real path, found once for all messages.
  QString RootFolder;
  QString RealRootFolder;
};

// The one instance of the server's state.
ServerState &Srv();
// Puts the server's state back to what the program starts with: no files, no tabs, and
// the page timer gone.
void ResetState();
// The program folder that holds the server's folder: its parent, trailing "/".
QString ProgramFolder();

}  // namespace server
