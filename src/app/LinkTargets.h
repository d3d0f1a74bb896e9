// The commands that page links and the page refresh reach in other parts of the program:
// the run, the testing window, the results, the editor's open command and the opener of
// outside addresses. The defaults do nothing; the program's wiring installs the real
// targets, tests install recorders.
#pragma once
#include "common/Port.h"
#include <QString>

class LinkTargets {
 public:
  virtual ~LinkTargets() = default;

  // The run.
  virtual void NextMove(int step) {}                            // NewHodM.NextMove
  virtual void NextPressed() {}                                 // DaleeM.NextPressed
  virtual void SetCurrentQuestion() {}                          // NazadDalee.SetCurrentQuestion
  virtual void SetNavButtonEnabled(int button, bool enabled) {}  // NazadDaleeEnabledM.SetNavButtonEnabled
  virtual void AcceptAnswer() {}                                // PrinyatOtvetM.AcceptAnswer
  virtual void EndTest() {}                                     // EndTest0m.EndTest
  // The end page shown again by the refresh, without ending the run a second time.
  virtual void RefreshEndPage() {}
  virtual void ShowVopros() {}            // WOPROSM.ShowVopros, page 2
  virtual void ShowAllQuestionsPage() {}  // EGEShowM.ShowAllQuestionsPage, page 9

  // The testing window.
  // Disables the main window and shows frmTest modeless, owned by it.
  virtual void ShowTestWindow() {}
  virtual void SetQuestionChoiceButtonVisible(bool visible) {}  // frmTest.kVyborVoprosa
  virtual void ShowResultButton() {}                            // frmTest.kRezultat
  virtual void HideKeyPanel() {}                                // frmTest.usrVvodOtvet1

  // The results.
  virtual void Show1WoprosSOtv() {}  // page 5, one question with its answers
  virtual bool VvodFIO() { return false; }          // VvodFIOm.VvodFIO
  virtual void AddRezultat() {}      // AddRezultatM.AddRezultat
  virtual void FindAnswersToCheck(const QString &link) {}  // PoiskOtvetaUchenikaM.FindAnswersToCheck
  virtual void MarkAnswer(bool correct) {}                 // ProverkaOtvetaUchenikaM.MarkAnswer
  virtual void ShowTablicaRez() {}                         // ShowTablicaRezM.ShowTablicaRez
  // Disables the window `ownerForm` and shows frmRezultat modeless, owned by it, in the
  // mode that FormMode holds.
  virtual void ShowResultsViewer(const QString &ownerForm) {}

  // The main window: its view placed for the start page at (8, 87), the window's inner
  // width - 16 wide and its inner height - 95 high.
  virtual void PlaceMainViewForStartPage() {}

  // The editor's open-test command (OpenFileM.OpenTestDialog).
  virtual void OpenTestDialog() {}

  // Opens an outside address (http, https or mailto; callers pass nothing else) in the
  // system's own program for it.
  virtual void OpenOutside(const QString &address) {}
};

