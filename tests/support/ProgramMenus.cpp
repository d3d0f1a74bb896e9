// The menus as the running program has them: records, captions in Russian and the flags
// of start-up, and those of a test put into the editor.
#include "ProgramMenus.h"

#include "app/ShellState.h"
#include "shell/NewJazykM.h"
#include "shell/StartProgaM.h"

namespace ProgramMenus {

void AfterStartUp() {
  StartProgaM::FillMenuBar(15);
  NewJazykM::NewJazyk(0);
  for (int menu = 1; menu <= 9; ++menu) {
    MenuRecord &record = Shell().MenuBar[static_cast<size_t>(menu)];
    for (int item = 0; item <= record.LastIndex; ++item) record.Enabled[static_cast<size_t>(item)] = true;
  }
}

std::string Lines(const QStringList &texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

}  // namespace ProgramMenus
