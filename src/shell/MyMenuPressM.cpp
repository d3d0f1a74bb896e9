// The one place where the menu commands of the main program are carried out: each pair of
// menu and item maps to one action, reached from the drop-down, the hotkeys and the toolbar.
#include "shell/MyMenuPressM.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>
#include <array>

#include "app/CommandPorts.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "controls/frmMenu.h"
#include "controls/usrMenu.h"
#include "editor/OpenFileM.h"
#include "engine/NewWebKodM.h"
#include "engine/ShowWebM.h"
#include "engine/TestingWindow.h"
#include "model/OpenTestM.h"
#include "model/ProverkaTestaM.h"
#include "model/RazdelitNaBiletyM.h"
#include "model/SaveChangesM.h"
#include "model/SaveOptM.h"
#include "model/SaveTestDialogM.h"
#include "model/TagsM.h"
#include "platform/OpURL.h"
#include "platform/SettingsStore.h"
#include "results/AddFamiliiDialogM.h"
#include "results/SaveRezultatM.h"
#include "shell/NewJazykM.h"

namespace {

// Every item of a menu: the pair (menu, kAnyItem) passes the item on.
constexpr int kAnyItem = -1;

struct Command {
  int menu;
  int item;
  void (*action)(int item);
};

ShellState &S() { return Shell(); }
EditorCommands &EditorTools() { return Port<EditorCommands>::Get(); }
ParamsWindows &Params() { return Port<ParamsWindows>::Get(); }
ViewerWindows &Viewer() { return Port<ViewerWindows>::Get(); }
ModalWindows &Modal() { return Port<ModalWindows>::Get(); }

void InputDialog(int mode) {
  S().FormMode = mode;
  Modal().InputDialog();
}

void ParamDialog(int mode) {
  S().FormMode = mode;
  Modal().ParamDialog();
}

void QuestionList(int mode) {
  S().FormMode = mode;
  EditorTools().QuestionListDialog();
}

void ShowViewer(int mode) {
  S().FormMode = mode;
  Viewer().ShowViewer();
}

void FastLoad(int mode) {
  S().FormMode = mode;
  EditorTools().FastLoadWindow();
}

// The snippet TagsM.Tags(tag) in place of the selection of `box`, the caret `back` back.
void Insert(const char *box, int tag, int back) {
  Port<EditorWindow>::Get().InsertSnippet(QLatin1String(box), TagsM::Tags(tag), back);
}

void CloseMainWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmForma")) w->close();
}

void OpenHelp() { OpURL::OpURL(HelpIndexPath()); }

const std::array kCommands = {
    // File.
    Command{0, 0, [](int) { if (SaveChangesM::AskSaveChanges()) ParamDialog(ParamDialogMode::NewTest); }},
    Command{0, 1, [](int) { OpenFileM::OpenTestDialog(); }},
    Command{0, 2, [](int) {
      InputDialog(InputDialogMode::EditPassword);
      // A collection is changed in its own dialog once the edit password was right.
      if (S().FormMode == CollectionDialogMode::OpenCollection && TheTest().TypTesta == TestType::Collection)
        Params().CollectionDialog();
    }},
    Command{0, 3, [](int) { SaveTestDialogM::Save(); }},
    Command{0, 4, [](int) { SaveTestDialogM::SaveAs(); }},
    Command{0, 6, [](int) {
      S().FormMode = 0;
      Viewer().HeaderDialog();
      if (S().FormMode == 0) return;
      Results().RezNoShowRez = TheTest().NoShowRez;
      Results().lstAlfavit.clear();
      ShowViewer(ResultsViewerMode::NewResultsFile);
    }},
    Command{0, 7, [](int) { OpenFileM::OpenResultDialog(); }},
    Command{0, 8, [](int) { Viewer().PassedTestsDialog(); }},
    Command{0, 10, [](int) { EditorTools().TogglePreview(); }},
    Command{0, 12, [](int) { if (SaveChangesM::AskSaveChanges()) OpenTestM::OpenTest(Model().NameFileTestLast); }},
    Command{0, 13, [](int) {
      S().FormMode = CollectionDialogMode::NewCollection;
      Params().CollectionDialog();
    }},
    Command{0, 15, [](int) { CloseMainWindow(); }},
    // Test.
    Command{1, 0, [](int) { ParamDialog(ParamDialogMode::OpenTest); }},
    Command{1, 1, [](int) { ProverkaTestaM::ProverkaTesta(1); }},
    Command{1, 2, [](int) { EditorTools().SearchDialog(); }},
    Command{1, 3, [](int) { QuestionList(0); }},
    Command{1, 4, [](int) { EditorTools().AddQuestion(); }},
    Command{1, 5, [](int) { EditorTools().DeleteQuestion(); }},
    Command{1, 6, [](int) { EditorTools().DeleteByKindDialog(); }},
    Command{1, 7, [](int) { EditorTools().CopyQuestion(); }},
    Command{1, 8, [](int) { QuestionList(1); }},
    Command{1, 9, [](int) { EditorTools().CopyAllQuestions(); }},
    Command{1, 10, [](int) {
      S().FormMode = 0;
      EditorTools().PrintDialog();
      if (S().FormMode != 0) ShowViewer(ResultsViewerMode::PrintableTest);
    }},
    Command{1, 11, [](int) { OpenFileM::AddTestDialog(); }},
    Command{1, 12, [](int) { FastLoad(0); }},
    Command{1, 13, [](int) { EditorTools().FastLoadAnswersWindow(); }},
    Command{1, 14, [](int) { FastLoad(1); }},
    Command{1, 15, [](int) { ShowViewer(ResultsViewerMode::WholeTest); }},
    Command{1, 16, [](int) { RazdelitNaBiletyM::RazdelitNaBilety(); }},
    Command{1, 17, [](int) {
      S().FormMode = FileBrowserMode::ReplaceParameters;
      Modal().FileBrowser();
    }},
    Command{1, 18, [](int) { EditorTools().CopyAnswersToAll(); }},
    Command{1, 19, [](int) { EditorTools().CopyScoresToAll(); }},
    // Edit, on the main window's edited box.
    Command{2, 0, [](int) { Insert("frmForma.Txt", 4, 5); }},
    Command{2, 1, [](int) { InputDialog(InputDialogMode::TextToEncode); }},
    Command{2, 2, [](int) { Insert("frmForma.Txt", 0, 6); }},
    Command{2, 3, [](int) { Insert("frmForma.Txt", 1, 6); }},
    Command{2, 4, [](int) { EditorTools().OpenImgVideoAudio(1); }},
    Command{2, 5, [](int) { EditorTools().OpenImgVideoAudio(2); }},
    Command{2, 6, [](int) { EditorTools().OpenImgVideoAudio(3); }},
    Command{2, 7, [](int) { EditorTools().InsertFileName(0); }},
    Command{2, 8, [](int) {
      S().FormMode = -1;
      EditorTools().ScoresDialog();
    }},
    // Settings.
    Command{3, 0, [](int) { Port<ShellDialogs>::Get().OptionsDialog(); }},
    Command{3, 1, [](int) { SaveOptM::OpenOptFile(); }},
    Command{3, 2, [](int) { SaveOptM::SaveOptFile(); }},
    Command{3, 4, [](int) { NewJazykM::NewJazyk(0); }},
    Command{3, 5, [](int) { NewJazykM::NewJazyk(1); }},
    Command{3, 7, [](int) { MyMenuPressM::ChangeFontSize(0, false); }},
    Command{3, 8, [](int) { MyMenuPressM::ChangeFontSize(1, false); }},
    Command{3, 9, [](int) { MyMenuPressM::ChangeFontSize(2, false); }},
    Command{3, 10, [](int) { MyMenuPressM::ChangeFontSize(3, false); }},
    Command{3, 11, [](int) { MyMenuPressM::ChangeFontSize(4, false); }},
    // Help. The maker's pages have no address here: its item opens the help index too.
    Command{4, 0, [](int) { QuestionList(2); }},
    Command{4, 1, [](int) { OpenHelp(); }},
    Command{4, 2, [](int) { OpenHelp(); }},
    Command{4, 3, [](int) { Port<ShellDialogs>::Get().AboutBox(); }},
    // The outcome editor, on its text box.
    Command{5, 0, [](int) { Insert("frmEditRez.txtText", 4, 5); }},
    Command{5, 1, [](int) { InputDialog(InputDialogMode::TextToEncode); }},
    Command{5, 2, [](int) { Insert("frmEditRez.txtText", 0, 6); }},
    Command{5, 3, [](int) { Insert("frmEditRez.txtText", 1, 6); }},
    Command{5, 4, [](int) { EditorTools().OpenImgVideoAudio(1); }},
    Command{5, 5, [](int) { EditorTools().OpenImgVideoAudio(2); }},
    Command{5, 6, [](int) { EditorTools().OpenImgVideoAudio(3); }},
    Command{5, 7, [](int) { EditorTools().InsertFileName(1); }},
    Command{5, 9, [](int) { Params().OutcomePreview(); }},
    Command{5, 11, [](int) { Params().CloseOutcomeEditor(); }},
    // The fast-load windows; the edit context menu arrives here as menu 6.
    Command{6, kAnyItem, [](int item) {
      const QString &form = S().ActiveFormName;
      if (form == QLatin1String("frmLoadVopros") || form == QLatin1String("frmLoadOtvety"))
        EditorTools().FastLoadMenu(form, item);
    }},
    // The results viewer.
    Command{8, 0, [](int) {
      InputDialog(InputDialogMode::ResultsPassword);
      if (S().FormMode != InputDialogMode::ResultsPassword) Viewer().MenuEnabled();
    }},
    Command{8, 1, [](int) { Viewer().MergeDialog(); }},
    Command{8, 2, [](int) {
      S().FormMode = 1;
      Viewer().HeaderDialog();
    }},
    Command{8, 3, [](int) { AddFamiliiDialogM::AddFamiliiDialog(); }},
    Command{8, 4, [](int) { SaveRezultatM::Save(); }},
    Command{8, 5, [](int) { SaveRezultatM::SaveRezultatAs(); }},
    Command{8, 6, [](int) { Viewer().SaveInHTML(); }},
    Command{8, 7, [](int) { Viewer().SaveExcelDialog(); }},
    Command{8, 9, [](int) { Viewer().CloseViewer(); }},
    // The testing window.
    Command{9, 0, [](int) { MyMenuPressM::ChangeFontSize(0, true); }},
    Command{9, 1, [](int) { MyMenuPressM::ChangeFontSize(1, true); }},
    Command{9, 2, [](int) { MyMenuPressM::ChangeFontSize(2, true); }},
    Command{9, 3, [](int) { MyMenuPressM::ChangeFontSize(3, true); }},
    Command{9, 4, [](int) { MyMenuPressM::ChangeFontSize(4, true); }},
    Command{9, 6, [](int) { ShowWebM::ShowWeb(); }},
    Command{9, 8, [](int) {
      if (TestingWindow *w = TestingWindow::Current()) w->CloseMe();
    }},
};

}  // namespace

namespace MyMenuPressM {

bool CanChoose(int menu, int item) {
  if (menu < 0 || menu >= kMenuCount || item < 0 || item >= MenuRecord::kItems) return false;
  frmMenu::ApplyEnablingRules(menu);
  const MenuRecord &record = S().MenuBar[static_cast<size_t>(menu)];
  const auto i = static_cast<size_t>(item);
  if (item > record.LastIndex || record.Caption[i].isEmpty() || !record.Enabled[i]) return false;
  // The main window's menus also need their title enabled on its bar.
  if (menu <= 4)
    if (usrMenu *bar = usrMenu::OfOwner(1)) return bar->ItemEnabled(menu);
  return true;
}

void MyMenuPress(int menu, int item) {
  if (!CanChoose(menu, item)) return;
  const int dispatched = menu == 7 ? 6 : menu;
  for (const Command &c : kCommands) {
    if (c.menu != dispatched || (c.item != kAnyItem && c.item != item)) continue;
    c.action(item);
    return;
  }
}

void ChangeFontSize(int size, bool fromTestingWindow) {
  if (size < 0 || size > 4) return;
  auto &bar = S().MenuBar;
  EngineState &e = Engine();
  const int old = qBound(0, e.FontSize, 4);
  bar[3].Icon[7 + static_cast<size_t>(old)] = 0;
  bar[9].Icon[static_cast<size_t>(old)] = 0;
  e.FontSize = size;
  bar[3].Icon[7 + static_cast<size_t>(size)] = 1;
  bar[9].Icon[static_cast<size_t>(size)] = 1;
  NewWebKodM::NewWebKod();
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("FontSize"), QString::number(size));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (fromTestingWindow || PageViews::Main().IsVisible()) ShowWebM::ShowWeb();
}

}  // namespace MyMenuPressM

int ProgramMenuCommands::CurOtvet() const { return Port<EditorCommands>::Get().CurOtvet(); }

bool ProgramMenuCommands::HasSelection(const QString &formName) const {
  return Port<EditorCommands>::Get().HasSelection(formName);
}
