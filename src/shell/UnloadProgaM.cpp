// The shutdown of the main program: the closing question (or, with unsaved changes of
// the test, the question whether to save them) and the settings written on leaving.
#include "shell/UnloadProgaM.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "model/SaveChangesM.h"
#include "platform/SettingsStore.h"

namespace UnloadProgaM {

int UnloadProga() {
  const ShellState &s = Shell();
  if (Model().TestModified) {
    // The save question replaces the closing question: its Yes and No both close.
    if (!SaveChangesM::AskSaveChanges()) return 1;
  } else {
    MsgBox::Show(s.NmJazik == 0 ? QStringLiteral("Закрыть программу?") : QStringLiteral("Close the program?"), -2);
    if (Shell().MsgBoxType == 7) return 1;
  }
  auto save = [](const char *key, const QString &value) {
    SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key), value);
  };
  save("Dialog", s.DialogFolder);
  save("TypShowFileINI", QString::number(s.TypShowFileINI));
  save("FontSize", QString::number(Engine().FontSize));
  save("TypVvodaOtv", QString::number(Engine().TypVvodaOtv));
  if (!TheTest().NameFileTest.isEmpty()) save("NameFileTest", TheTest().NameFileTest);
  return 0;
}

}  // namespace UnloadProgaM
