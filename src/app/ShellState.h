// Program-wide state of the shell: language, paths, network mode and the words through
// which dialogs and the message box talk to their callers.
#pragma once
#include <QString>
#include <array>

#include "app/MenuRecord.h"

struct ShellState {
  int NmJazik = 0;  // 0 Russian, 1 English
  QString KodJazika = QStringLiteral("Ru");
  QString AppPath;  // program folder, trailing "/"
  QString PathSep = QStringLiteral("/");
  QString StylePath;  // AppPath + "Help/Style/"
  int NetworkRun = 0;
  QString ServerIP;
  int TwipsX = 15;
  int TwipsY = 15;
  QString DialogFolder;
  int TypDialog = 0;
  int TypShowFileINI = 0;

  // The one mode and result word of all dialogs.
  int FormMode = 0;
  // The visible page of the parameters dialog (0, 1, 2); it survives the dialog.
  int StranicaParam = 0;
  // The secondary window that receives pages and editor commands, or empty.
  QString ActiveFormName;
  // The message box protocol.
  QString MsgBoxText;
  int MsgBoxType = 0;

  // Every menu of the program, filled by the start-up and the language tables.
  std::array<MenuRecord, kMenuCount> MenuBar;
  // The owner kind of the bar whose drop-down is open (1 frmForma, 2 frmEditRez,
  // 3 frmLoadVopros, 4 frmRezultat, 5 frmLoadOtvety, 6 frmTest), the record it shows,
  // and whether a drop-down of a record other than 7 is open.
  int MenuOwner = 0;
  int PopupMenu = 0;
  bool MenuNotEdit = false;
};

// The one instance of the shell's state.
ShellState &Shell();
// Whether the interface is in Russian (NmJazik 0).
bool Russian();
// The local help index in the interface language: "Help_Ru.htm" or "Help_En.htm" in the
// program folder.
QString HelpIndexPath();
