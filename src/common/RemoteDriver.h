// The end-to-end driver every program speaks: with BRIVEL_DRIVER set to a local socket
// path, lines on it type keys, click buttons, report the windows and grab them.
#pragma once
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace RemoteDriver {
// A program's own commands: the answer line to `verb` with `rest`, or nothing when the
// verb is not one of them.
using Commands = std::function<std::optional<QString>(const QString &verb, const QString &rest)>;

// Listens on the socket that BRIVEL_DRIVER names (only the user who started the program
// can connect) and answers each line through Run. The variable is taken out of this
// process's environment, so a program it starts does not claim the same socket. Does
// nothing when the variable is not set.
void Listen(const Commands &own);

// Runs one command line: the program's own commands first, then the shared ones:
//   "state"            WindowState()
//   "type <text>"      the characters as key presses to the widget with the focus
//   "key <name>[+alt][+ctrl]" one key (Return, Escape, Up, Down, Home, End, Backspace,
//                      Tab, Space, a Latin letter, F1 to F12) to the widget with the focus, or
//                      the active window, with the text a keyboard gives with it
//   "clipboard <text>" the text as plain text on the clipboard, "\n" in it a line feed
//                      (LF only) and "\\" a backslash
//   "grab <window> <path>" the shown window of that name as painted, into a PNG picture
//   "grabscreen <path>" the whole screen as it shows, into a PNG picture
//   "toscreen <window> <n>" puts the shown window on screen n of the screens
//   "geometry <window>" the shown window's frame on the screen, the screen's available
//                      geometry and the window's largest page view on the screen:
//                      "x,y,w,h;screen=x,y,w,h;view=x,y,w,h"
QString Run(const QString &command, const Commands &own);

// The object's name, or its class name when it has none; "-" for none.
QString NameOf(const QObject *o);
// "active=…;modal=…;focus=…;windows=…;text=…": the active and modal windows, the widget
// with the focus, the shown windows and the focused text box's text as shown.
QString WindowState();
// A press and release of the left button at `at` of `w`, as a real click delivers them.
void PostClick(QWidget *w, const QPointF &at);
// The top-level window to act on: the modal one, else the active one; null when none.
QWidget *TopWindow();
}  // namespace RemoteDriver
