// The Save and Save as commands: Save writes to the test's own file, Save as asks for a
// name (the title proposed) and adds ".brv" to a name without an extension.
#include "model/SaveTestDialogM.h"

#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/PoiskTochkiM.h"
#include "model/SaveTestM.h"

namespace SaveTestDialogM {

QString ProposedName() {
  const OpenTest &t = TheTest();
  if (!t.NameFileTest.isEmpty()) return t.NameFileTest.mid(t.NameFileTest.lastIndexOf(Shell().PathSep) + 1);
  for (QChar c : QStringLiteral("\\/*?\":<>|"))
    if (t.NameTest.contains(c)) return QString();
  return t.NameTest;
}

void Save() {
  const QString &name = TheTest().NameFileTest;
  if (!name.isEmpty()) SaveTestM::SaveTest(name);
  else SaveAs();
}

QString TestFilter() { return QStringLiteral("Tests (*.brv)") + QChar(0) + QStringLiteral("*.brv"); }

QString WithTestExtension(const QString &path) {
  return PoiskTochkiM::PoiskTochki(path) == 0 ? path + QStringLiteral(".brv") : path;
}

void SaveAs() {
  const QString path = Port<ModalWindows>::Get().OpenSaveDialog(1, ProposedName(), TestFilter());
  if (path.isEmpty()) return;
  SaveTestM::SaveTest(WithTestExtension(path));
}

}  // namespace SaveTestDialogM
