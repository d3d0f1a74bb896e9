// Shared set-up of the page tests: skin folder "/s/", test folder "/t/", the language
// switched, and the page skeleton pieces as the pages write them.
#include "PagesSetup.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ShellState.h"
#include "shell/NewJazykM.h"

void SetUpPages(int lang, int fontSize) {
  Shell().StylePath = QStringLiteral("/s/");
  TheTest().TestFolder = QStringLiteral("/t/");
  Engine().FontSize = fontSize;
  NewJazykM::NewJazyk(lang);
}

QString StyleBase() { return QStringLiteral("file:///s/"); }
QString TestBase() { return QStringLiteral("file:///t/"); }
QString Prologue() { return PageSkeleton::Prologue(); }
