// The open commands: open a test, append another test to the open one, open a results
// file in the results viewer; tests through the standard dialog or the program's browser.
#include "editor/OpenFileM.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include "app/CommandPorts.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "model/AddTestM.h"
#include "model/OpenTestM.h"
#include "model/SaveChangesM.h"
#include "model/SaveTestDialogM.h"
#include "results/OpenRezultatM.h"

namespace {

// The test file picked in the standard dialog, ".brv" added to a name without an
// extension; empty when cancelled.
QString ChosenTest() {
  const QString path = Port<ModalWindows>::Get().OpenSaveDialog(0, QString(), SaveTestDialogM::TestFilter());
  return path.isEmpty() ? path : SaveTestDialogM::WithTestExtension(path);
}

}  // namespace

namespace OpenFileM {

void OpenTestDialog() {
  if (!SaveChangesM::AskSaveChanges()) return;
  ShellState &s = Shell();
  // A folder that is gone falls back to the program folder; an empty one is kept.
  if (!QFileInfo(s.DialogFolder).isDir()) s.DialogFolder = s.AppPath;
  if (s.TypDialog != 0) {
    const QString path = ChosenTest();
    if (!path.isEmpty()) OpenTestM::OpenTest(path);
    return;
  }
  s.FormMode = FileBrowserMode::OpenTest;
  Port<ModalWindows>::Get().FileBrowser();
}

void AddTestDialog() {
  ShellState &s = Shell();
  if (s.TypDialog != 0) {
    const QString path = ChosenTest();
    if (!path.isEmpty()) AddTestM::AddTest(path);
    return;
  }
  s.FormMode = FileBrowserMode::AddTest;
  Port<ModalWindows>::Get().FileBrowser();
}

void OpenResultDialog() {
  ShellState &s = Shell();
  s.FormMode = FileBrowserMode::ViewResults;
  Port<ModalWindows>::Get().FileBrowser();
  if (s.FormMode == FileBrowserMode::ViewResults) return;
  ResultsState &r = Results();
  if (OpenRezultatM::OpenRezultat(r.NameFileRez, 0) == 1) return;
  if (r.RezNoShowRez == 1 || r.RezNoOpenBezPW == 1) {
    s.FormMode = InputDialogMode::ResultsPassword;
    Port<ModalWindows>::Get().InputDialog();
    if (s.FormMode == InputDialogMode::ResultsPassword) return;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  s.FormMode = ResultsViewerMode::ResultsFile;
  Port<ViewerWindows>::Get().ShowViewer();
}

}  // namespace OpenFileM
