// The windows and commands that the menus reach in parts of the program that own them:
// one port per family. Until a family's owner installs it, its defaults do nothing and
// note the call, so the running program and tests can tell what is not there yet.
#pragma once
#include "common/Port.h"
#include <QString>
#include <QStringList>

// The test editor's question tools and the windows that edit questions.
class EditorCommands {
 public:
  virtual ~EditorCommands() = default;
  // CurOtvet: -1 the question text is edited, 0 to 9 an answer, 10 the help row.
  virtual int CurOtvet() const { return -2; }
  // Whether the text box of the fast-load window `formName` has a selection.
  virtual bool HasSelection(const QString &formName) const { return false; }
  virtual void TogglePreview();                 // toolbar command 8
  virtual void SearchDialog();                  // frmFound, modal
  virtual void QuestionListDialog();            // frmNomer, modal, in FormMode
  virtual void AddQuestion();                   // DobavitVoprosM.AddQuestion
  virtual void DeleteQuestion();                // DeleteVoprosM.DeleteQuestion
  virtual void DeleteByKindDialog();            // frmDelVoprosy, modal
  virtual void CopyQuestion();                  // MenuCopyVopros.CopyQuestion
  virtual void CopyAllQuestions();              // MenuCopyVopros.CopyAllQuestions
  virtual void PrintDialog();                   // frmPrint, modal, in FormMode
  // frmLoadVopros (in FormMode) and frmLoadOtvety: they disable the main window and
  // show themselves modeless, owned by it.
  virtual void FastLoadWindow();
  virtual void FastLoadAnswersWindow();
  virtual void CopyAnswersToAll();              // KopirovatOtvetyVoVseVoprosyM
  virtual void CopyScoresToAll();               // KopirovatBallyVoVseVoprosyM
  virtual void OpenImgVideoAudio(int kind);     // 1 picture, 2 video, 3 audio
  virtual void InsertFileName(int target);      // 0 main window, 1 outcome editor
  virtual void ScoresDialog();                  // frmBally, modal, in FormMode
  // Item `item` of the menu of the fast-load window `formName`.
  virtual void FastLoadMenu(const QString &formName, int item);
};

// The test parameters' windows other than frmParam (a modal window of ModalWindows).
class ParamsWindows {
 public:
  virtual ~ParamsWindows() = default;
  virtual void CollectionDialog();   // frmSbornik, modal, in FormMode
  virtual void OutcomePreview();     // frmEditRez.Prosmotr(-1)
  virtual void CloseOutcomeEditor(); // frmEditRez unloaded
  // Whether the installed family has every window above.
  virtual bool Whole() const { return false; }
};

// The results viewer and its dialogs.
class ViewerWindows {
 public:
  virtual ~ViewerWindows() = default;
  virtual void HeaderDialog();       // frmChangeRezultat, modal, in FormMode
  // frmRezultat in FormMode: it disables the main window and shows itself modeless,
  // owned by it, and enables the main window again when it unloads.
  virtual void ShowViewer();
  virtual void PassedTestsDialog();  // frmProydenyeTesty, modal
  virtual void MergeDialog();        // frmAddRez, modal
  virtual void SaveInHTML();         // SaveInHTMLM.SaveInHTML
  virtual void SaveExcelDialog();    // SaveExcelM.SaveExcelDialog
  virtual void MenuEnabled();        // frmRezultat.MenuEnabled
  virtual void CloseViewer();        // frmRezultat unloaded
  // Whether the installed family has every window above; an owner that builds only some
  // of them keeps the family among the pending ones.
  virtual bool Whole() const { return false; }
};

// The shell's own dialogs.
class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;
  virtual void OptionsDialog();  // frmOptions, modal
  virtual void AboutBox();       // frmOprog, modal
};

namespace CommandPorts {
// The families above whose owner has not installed them.
QStringList Pending();
// The calls that reached a family's defaults, "Family.Method", oldest first (at most 100).
QStringList UnbuiltCalls();
}
