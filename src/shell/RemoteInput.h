// Drives the running program from outside for end-to-end checks: with BRIVEL_DRIVER set
// to a local socket path, lines on it type keys, click buttons and report the windows.
#pragma once
#include <QString>

namespace RemoteInput {
// Listens on the socket that BRIVEL_DRIVER names (only the user who started the program
// can connect); does nothing when the variable is not set.
void StartFromEnvironment();
// Runs one command line and returns its answer line: the shared commands of
// RemoteDriver::Run, with these of the main program:
//   "state"            the shared state, then the message box's text and the active
//                      window's menu titles: "…;message=…;bar=…"
//   "click <caption>"  a press and release on the shown skinned button with that caption
//                      (or else the shown widget of that name, focused when a click gives
//                      it the focus) in the modal window, or else in the active window
//   "row <text>"       a click on the row showing that text in a list of that window,
//                      which takes the focus
//   "rows"             the rows of the shown lists of that window, "|" between them
//   "tick <caption>"   a click on the check box with that caption in that window
//   "menu <caption>"   a click on that title of the active window's menu bar
//   "pick <caption>"   a click on the row of that caption in the open drop-down
//   "at <name> <x> <y>" a click at that point of the shown control of that object name
//   "choose <name> <i>" entry i of the shown drop-down list of that object name, chosen
//   "context <name> <x> <y>" a right click at that point of the shown control of that
//                      object name, for its context menu
//   "popup <name>"     a click on the item of the open popup menu with that text or
//                      shortcut ("Ctrl+V")
//   "unbuilt"          the calls that reached windows the program does not have yet
// With no modal and no active window, "that window" is the shown testing window or else
// the main window, which the command activates as a click on it would.
QString Run(const QString &command);
}
