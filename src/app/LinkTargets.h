// The commands that page links and the page refresh reach in other parts of the program:
// the run, the testing window, the results, the editor's open command and the opener of
// outside addresses. The stand-in does nothing; the program's wiring installs the real
// targets, tests install recorders.
#pragma once
#include <QString>

#include "common/Port.h"

class NoLinkTargets;

class LinkTargets {
 public:
  using StandIn = NoLinkTargets;
  virtual ~LinkTargets() = default;

  // The run.
  virtual void NextMove(int step) = 0;                             // NewHodM.NextMove
  virtual void NextPressed() = 0;                                  // DaleeM.NextPressed
  virtual void SetCurrentQuestion() = 0;                           // NazadDalee.SetCurrentQuestion
  virtual void SetNavButtonEnabled(int button, bool enabled) = 0;  // NazadDaleeEnabledM.SetNavButtonEnabled
  virtual void AcceptAnswer() = 0;                                 // PrinyatOtvetM.AcceptAnswer
  virtual void EndTest() = 0;                                      // EndTest0m.EndTest
  // The end page shown again by the refresh, without ending the run a second time.
  virtual void RefreshEndPage() = 0;
  virtual void ShowVopros() = 0;            // WOPROSM.ShowVopros, page 2
  virtual void ShowAllQuestionsPage() = 0;  // EGEShowM.ShowAllQuestionsPage, page 9

  // The testing window.
  // Disables the main window and shows frmTest modeless, owned by it.
  virtual void ShowTestWindow() = 0;
  virtual void SetQuestionChoiceButtonVisible(bool visible) = 0;  // frmTest.kVyborVoprosa
  virtual void ShowResultButton() = 0;                            // frmTest.kRezultat
  virtual void HideKeyPanel() = 0;                                // frmTest.usrVvodOtvet1

  // The results.
  virtual void Show1WoprosSOtv() = 0;                        // page 5, one question with its answers
  virtual bool VvodFIO() = 0;                                // VvodFIOm.VvodFIO
  virtual void AddRezultat() = 0;                            // AddRezultatM.AddRezultat
  virtual void FindAnswersToCheck(const QString &link) = 0;  // PoiskOtvetaUchenikaM.FindAnswersToCheck
  virtual void MarkAnswer(bool correct) = 0;                 // ProverkaOtvetaUchenikaM.MarkAnswer
  virtual void ShowTablicaRez() = 0;                         // ShowTablicaRezM.ShowTablicaRez
  // Disables the window `ownerForm` and shows frmRezultat modeless, owned by it, in the
  // mode that FormMode holds.
  virtual void ShowResultsViewer(const QString &ownerForm) = 0;

  // The main window: its view placed for the start page at (8, 87), the window's inner
  // width - 16 wide and its inner height - 95 high.
  virtual void PlaceMainViewForStartPage() = 0;

  // The editor's open-test command (OpenFileM.OpenTestDialog).
  virtual void OpenTestDialog() = 0;

  // Opens an outside address (http, https or mailto) or a document (a file address that
  // OpURL may open; callers pass nothing else) in the system's own program for it.
  virtual void OpenOutside(const QString &address) = 0;
};

// The stand-in while no LinkTargets is installed: runs nothing.
class NoLinkTargets : public LinkTargets, public PortStandIn {
 public:
  void NextMove(int step) override {}
  void NextPressed() override {}
  void SetCurrentQuestion() override {}
  void SetNavButtonEnabled(int button, bool enabled) override {}
  void AcceptAnswer() override {}
  void EndTest() override {}
  void RefreshEndPage() override {}
  void ShowVopros() override {}
  void ShowAllQuestionsPage() override {}
  void ShowTestWindow() override {}
  void SetQuestionChoiceButtonVisible(bool visible) override {}
  void ShowResultButton() override {}
  void HideKeyPanel() override {}
  void Show1WoprosSOtv() override {}
  bool VvodFIO() override { return false; }
  void AddRezultat() override {}
  void FindAnswersToCheck(const QString &link) override {}
  void MarkAnswer(bool correct) override {}
  void ShowTablicaRez() override {}
  void ShowResultsViewer(const QString &ownerForm) override {}
  void PlaceMainViewForStartPage() override {}
  void OpenTestDialog() override {}
  void OpenOutside(const QString &address) override {}
};
