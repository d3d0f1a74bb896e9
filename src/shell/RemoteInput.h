// Drives the running program from outside for end-to-end checks: with BRIVEL_DRIVER set
// to a local socket path, lines on it type keys, click buttons and report the windows.
#pragma once
#include <QString>

namespace RemoteInput {
// Listens on the socket that BRIVEL_DRIVER names (only the user who started the program
// can connect); does nothing when the variable is not set.
void StartFromEnvironment();
// Runs one command line and returns its answer line:
//   "state"            the windows: active, modal, focus and its text as shown, visible
//                      windows, the message box's text, the active window's menu titles
//   "type <text>"      the characters as key presses to the widget with the focus
//   "key <name>[+alt][+ctrl]" one key (Return, Escape, Up, Down, Home, End, Backspace,
//                      Tab, Space, a Latin letter, F1 to F12) to the widget with the focus,
//                      or to the active window
//   "click <caption>"  a press and release on the shown skinned button with that caption
//                      (or else the shown widget of that name) in the modal window, or
//                      else in the active window
//   "row <text>"       a click on the row showing that text in a list of that window
//   "tick <caption>"   a click on the check box with that caption in that window
//   "menu <caption>"   a click on that title of the active window's menu bar
//   "pick <caption>"   a click on the row of that caption in the open drop-down
//   "at <name> <x> <y>" a click at that point of the shown control of that object name
//   "choose <name> <i>" entry i of the shown drop-down list of that object name, chosen
//   "unbuilt"          the calls that reached windows the program does not have yet
//   "grab <window> <path>" the shown window of that name as painted, into a PNG picture
QString Run(const QString &command);
}
