// The question asked before the open test is replaced or the program closes while the
// test holds unsaved changes: save them, discard them, or go back.
#include "model/SaveChangesM.h"

#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "model/SaveTestDialogM.h"

namespace SaveChangesM {

QString Question() {
  const QString &title = TheTest().NameTest;
  if (Shell().NmJazik == 1)
    return title.isEmpty() ? QStringLiteral("The test has been changed. Save the changes?")
                           : QStringLiteral("The test «") + title + QStringLiteral("» has been changed. Save the changes?");
  return title.isEmpty() ? QStringLiteral("Тест изменён. Сохранить изменения?")
                         : QStringLiteral("Тест «") + title + QStringLiteral("» изменён. Сохранить изменения?");
}

bool AskSaveChanges() {
  if (!Model().TestModified) return true;
  switch (MsgBox::Show(Question(), 3)) {
    case 6: SaveTestDialogM::Save(); return !Model().TestModified;
    case 7: return true;
    default: return false;
  }
}

}  // namespace SaveChangesM
