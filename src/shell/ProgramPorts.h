// The program's own implementations of the ports through which lower floors reach the
// run, the pages, the results and the shell, and the one call that installs them all.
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
};

// The input dialog's coding of text into references and the parameters dialog's page.
class ProgramVvod : public VvodSteps {
 public:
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
