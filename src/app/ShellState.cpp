// Program-wide state of the shell: language, paths, network mode and the words through
// which dialogs and the message box talk to their callers.
#include "app/ShellState.h"

ShellState &Shell() {
  static ShellState state;
  return state;
}

bool Russian() { return Shell().NmJazik == 0; }

QString HelpIndexPath() {
  const ShellState &s = Shell();
  return s.AppPath + (s.NmJazik == 1 ? QStringLiteral("Help_En.htm") : QStringLiteral("Help_Ru.htm"));
}
