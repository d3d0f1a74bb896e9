// What the file browser does in other parts of the program before they exist: adding a
// test, rewriting parameters of marked files, handing a folder to the collection dialog.
#include "shell/FileBrowserSteps.h"

#include "shell/ShellState.h"

namespace {
FileBrowserSteps g_default;
FileBrowserSteps *g_current = &g_default;
}  // namespace

void FileBrowserSteps::AddTest(const QString &) {}
bool FileBrowserSteps::ReplaceParameters(const QString &) { return false; }
QString FileBrowserSteps::CollectionCaption() {
  return Shell().NmJazik == 0 ? QStringLiteral("Выбор папки") : QStringLiteral("Selecting a folder");
}
void FileBrowserSteps::NewPapka() {}
void FileBrowserSteps::AddFile(const QString &) {}

FileBrowserSteps &BrowserSteps() { return *g_current; }
void SetBrowserSteps(FileBrowserSteps *steps) { g_current = steps ? steps : &g_default; }
