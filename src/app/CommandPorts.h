// The windows and commands that the menus reach in parts of the program that own them:
// one port per family. Until a family's owner installs it, its stand-in does nothing and
// notes the call, so the running program and tests can tell what is not there yet.
#pragma once
#include <QString>
#include <QStringList>

#include "common/Port.h"

// The test editor's question tools and the windows that edit questions.
class NoEditorCommands;

class EditorCommands {
 public:
  using StandIn = NoEditorCommands;
  virtual ~EditorCommands() = default;
  // CurOtvet: -1 the question text is edited, 0 to 9 an answer, 10 the help row.
  virtual int CurOtvet() const = 0;
  // Whether the text box of the fast-load window `formName` has a selection.
  virtual bool HasSelection(const QString &formName) const = 0;
  virtual void TogglePreview() = 0;       // toolbar command 8
  virtual void SearchDialog() = 0;        // frmFound, modal
  virtual void QuestionListDialog() = 0;  // frmNomer, modal, in FormMode
  virtual void AddQuestion() = 0;         // DobavitVoprosM.AddQuestion
  virtual void DeleteQuestion() = 0;      // DeleteVoprosM.DeleteQuestion
  virtual void DeleteByKindDialog() = 0;  // frmDelVoprosy, modal
  virtual void CopyQuestion() = 0;        // MenuCopyVopros.CopyQuestion
  virtual void CopyAllQuestions() = 0;    // MenuCopyVopros.CopyAllQuestions
  virtual void PrintDialog() = 0;         // frmPrint, modal, in FormMode
  // frmLoadVopros (in FormMode) and frmLoadOtvety: they disable the main window and
  // show themselves modeless, owned by it.
  virtual void FastLoadWindow() = 0;
  virtual void FastLoadAnswersWindow() = 0;
  virtual void CopyAnswersToAll() = 0;           // KopirovatOtvetyVoVseVoprosyM
  virtual void CopyScoresToAll() = 0;            // KopirovatBallyVoVseVoprosyM
  virtual void OpenImgVideoAudio(int kind) = 0;  // 1 picture, 2 video, 3 audio
  virtual void InsertFileName(int target) = 0;   // 0 main window, 1 outcome editor
  virtual void ScoresDialog() = 0;               // frmBally, modal, in FormMode
  // Item `item` of the menu of the fast-load window `formName`.
  virtual void FastLoadMenu(const QString &formName, int item) = 0;
};

// The stand-in while no EditorCommands is installed: notes each call and does nothing.
class NoEditorCommands : public EditorCommands, public PortStandIn {
 public:
  int CurOtvet() const override { return -2; }
  bool HasSelection(const QString &formName) const override { return false; }
  void TogglePreview() override;
  void SearchDialog() override;
  void QuestionListDialog() override;
  void AddQuestion() override;
  void DeleteQuestion() override;
  void DeleteByKindDialog() override;
  void CopyQuestion() override;
  void CopyAllQuestions() override;
  void PrintDialog() override;
  void FastLoadWindow() override;
  void FastLoadAnswersWindow() override;
  void CopyAnswersToAll() override;
  void CopyScoresToAll() override;
  void OpenImgVideoAudio(int kind) override;
  void InsertFileName(int target) override;
  void ScoresDialog() override;
  void FastLoadMenu(const QString &formName, int item) override;
};

// The test parameters' windows other than frmParam (a modal window of ModalWindows).
class NoParamsWindows;

class ParamsWindows {
 public:
  using StandIn = NoParamsWindows;
  virtual ~ParamsWindows() = default;
  virtual void CollectionDialog() = 0;    // frmSbornik, modal, in FormMode
  virtual void OutcomePreview() = 0;      // frmEditRez.Prosmotr(-1)
  virtual void CloseOutcomeEditor() = 0;  // frmEditRez unloaded
};

// The stand-in while no ParamsWindows is installed: notes each call and does nothing.
class NoParamsWindows : public ParamsWindows, public PortStandIn {
 public:
  void CollectionDialog() override;
  void OutcomePreview() override;
  void CloseOutcomeEditor() override;
};

// The results viewer and its dialogs.
class NoViewerWindows;

class ViewerWindows {
 public:
  using StandIn = NoViewerWindows;
  virtual ~ViewerWindows() = default;
  virtual void HeaderDialog() = 0;  // frmChangeRezultat, modal, in FormMode
  // frmRezultat in FormMode: it disables the main window and shows itself modeless,
  // owned by it, and enables the main window again when it unloads.
  virtual void ShowViewer() = 0;
  virtual void PassedTestsDialog() = 0;  // frmProydenyeTesty, modal
  virtual void MergeDialog() = 0;        // frmAddRez, modal
  virtual void SaveInHTML() = 0;         // SaveInHTMLM.SaveInHTML
  virtual void SaveExcelDialog() = 0;    // SaveExcelM.SaveExcelDialog
  virtual void MenuEnabled() = 0;        // frmRezultat.MenuEnabled
  virtual void CloseViewer() = 0;        // frmRezultat unloaded
};

// The stand-in while no ViewerWindows is installed: notes each call and does nothing.
class NoViewerWindows : public ViewerWindows, public PortStandIn {
 public:
  void HeaderDialog() override;
  void ShowViewer() override;
  void PassedTestsDialog() override;
  void MergeDialog() override;
  void SaveInHTML() override;
  void SaveExcelDialog() override;
  void MenuEnabled() override;
  void CloseViewer() override;
};

// The shell's own dialogs.
class NoShellDialogs;

class ShellDialogs {
 public:
  using StandIn = NoShellDialogs;
  virtual ~ShellDialogs() = default;
  virtual void OptionsDialog() = 0;  // frmOptions, modal
  virtual void AboutBox() = 0;       // frmOprog, modal
};

// The stand-in while no ShellDialogs is installed: notes each call and does nothing.
class NoShellDialogs : public ShellDialogs, public PortStandIn {
 public:
  void OptionsDialog() override;
  void AboutBox() override;
};

namespace CommandPorts {
// The calls that reached a family's stand-in, "Family.Method", oldest first (at most 100).
QStringList UnbuiltCalls();
}
