// The installer's end-to-end driver: the shared commands, with the installer's state and
// clicks on its buttons, its check box and its close box.
#pragma once
#include <QString>

namespace install::InstallDriver {
// Listens on the socket that BRIVEL_DRIVER names; nothing when it is not set.
void StartFromEnvironment();
// One command line, its answer line: the shared commands of RemoteDriver::Run, and
//   "state"            the shared state, then the installer window's caption, its progress
//                      line, the check box ("-" hidden, else its value), the message box's
//                      lines and the captions of the shown buttons of the window acted on:
//                      "…;caption=…;progress=…;shortcut=…;message=…;buttons=a|b"
//   "click <caption>"  a press and release on the shown button with that caption
//   "check"            a press and release on the shown check box
//   "closebox"         a press and release on the close box of the window acted on
QString Run(const QString &command);
}  // namespace install::InstallDriver
