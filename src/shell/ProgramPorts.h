// The program's own implementations of the ports through which lower floors reach the
// run, the pages, the results and the shell, and the one call that installs them all.
// Where a port also reaches the main window, the class here leaves those methods to the
// main window's steps (MainWindowSteps); its BeforeWindow completes it with steps that do
// nothing, for the time before the main window exists.
#pragma once
#include "app/CommandPorts.h"
#include "app/LinkTargets.h"
#include "app/ModelScreens.h"
#include "app/StartupSteps.h"
#include "app/VvodSteps.h"
#include "engine/RunResults.h"
#include "shell/FileBrowserSteps.h"

// Page links and the refresh: the run, the testing window, the results, outside addresses.
class ProgramLinks : public LinkTargets {
 public:
  void NextMove(int step) override;
  void NextPressed() override;
  void SetCurrentQuestion() override;
  void SetNavButtonEnabled(int button, bool enabled) override;
  void AcceptAnswer() override;
  void EndTest() override;
  void RefreshEndPage() override;
  void ShowVopros() override;
  void ShowAllQuestionsPage() override;
  void ShowTestWindow() override;
  void SetQuestionChoiceButtonVisible(bool visible) override;
  void ShowResultButton() override;
  void HideKeyPanel() override;
  void Show1WoprosSOtv() override;
  bool VvodFIO() override;
  void AddRezultat() override;
  void FindAnswersToCheck(const QString &link) override;
  void MarkAnswer(bool correct) override;
  // "back" of the check page only.
  void ShowTablicaRez() override;
  void ShowResultsViewer(const QString &ownerForm) override;
  void OpenTestDialog() override;
  void OpenOutside(const QString &address) override;

  class BeforeWindow;
};

class ProgramLinks::BeforeWindow final : public ProgramLinks, public PortStandIn {
 public:
  void PlaceMainViewForStartPage() override {}
};

// The pages and model steps that the test-file commands show and run.
class ProgramScreens : public ModelScreens {
 public:
  void Yield() override;
  void ShowTextPage(int page, const QString &text) override;
  void ShowHomePage() override;
  void ShowStartPage() override;
  void LoadLetterTables(int kodirovkaTexta) override;
  void NewTest(int mode) override;
  void SelectEditQuestion() override;
  void OpenOutcomeEditor() override;
  void NewWebKod() override;
  void ShowSelBiletWpr() override;
  void ShowWeb() override;
  void SetNavButtonEnabled(int index, bool enabled) override;

  class BeforeWindow;
};

class ProgramScreens::BeforeWindow final : public ProgramScreens, public PortStandIn {
 public:
  void LeaveEditor() override {}
  void ShowCaption(const QString &) override {}
  void ShowTestOpened(const QString &, bool) override {}
  void ShowResultsButton(bool) override {}
  void QuestionsAppended(int, bool) override {}
  void SetWaitCursor(bool) override {}
};

// The end of a run: surname, outcome, answer sheet and row.
class ProgramRunResults : public RunResults {
 public:
  bool VvodFIO() override;
  QString ShowItogTesta() override;
  void SaveAnswerSheet() override;
  void AddRezultat() override;
};

// The start-up's end of the program and its command line.
class ProgramStartup : public StartupSteps {
 public:
  void EndProgram() override;
  QString CommandLine() const override;
  void ResetWindowState() override;

  class BeforeWindow;
};

class ProgramStartup::BeforeWindow final : public ProgramStartup, public PortStandIn {
 public:
  void ProverkaKnopok() override {}
  void ShowMainView() override {}
  void HideStartNote() override {}
};

// The input dialog's coding of text into references, the parameters dialog's page and
// the rename of a pupil in the open results header dialog.
class ProgramVvod : public VvodSteps {
 public:
  // The header dialog's selection; empty while it is not open.
  QString SelectedPupil() override;
  void ZamenaFIO(const QString &surname) override;
  void TextTag(const QString &text) override;
  QString TextToEncode() override;
  void SetFirstParamPage() override;
};

// The file browser's adding of a test, its rewriting of marked files and the collection
// dialog's caption.
class ProgramBrowserSteps : public FileBrowserSteps {
 public:
  void AddTest(const QString &path) override;
  bool ReplaceParameters(const QString &path) override;
  QString CollectionCaption() override;
  void NewPapka() override;
  void AddFile(const QString &name) override;
};

// The options dialog and the about box, each shown modally.
class ProgramShellDialogs : public ShellDialogs {
 public:
  void OptionsDialog() override;
  void AboutBox() override;
};

namespace ProgramPorts {
// Installs one instance of each of the classes above and the menu commands; the windows
// install theirs on top.
void Install();
}
