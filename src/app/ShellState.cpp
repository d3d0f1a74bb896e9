// Program-wide state of the shell: language, paths, network mode and the words through
// which dialogs and the message box talk to their callers.
#include "app/ShellState.h"

ShellState &Shell() {
  static ShellState state;
  return state;
}
