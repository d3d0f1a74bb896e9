// What the results logic asks of the results viewer window frmRezultat: the window
// installs itself when it opens; without it nothing is shown.
#pragma once
#include "common/Port.h"

// The pages of frmRezultat, the results viewer, set in FormMode before it opens; 0 or
// more names the wrong answers of that run position (0 all of them).
namespace ResultsViewerMode {
constexpr int ResultsFile = -1;
constexpr int WholeTest = -2;
constexpr int NewResultsFile = -3;
constexpr int PrintableTest = -5;
constexpr int AnswerSheet = -6;
}  // namespace ResultsViewerMode

class NoResultsViewer;

class ResultsViewer {
 public:
  using StandIn = NoResultsViewer;
  virtual ~ResultsViewer() = default;
  // frmRezultat.MiniNameRezultat: repaints the caption with the file's name.
  virtual void MiniNameRezultat() = 0;
  // Rebuilds the results table page from the rows held.
  virtual void ShowRezultat() = 0;
  // The mode of the open viewer (frmRezultat.nRaznoe); without one a mode without a page.
  virtual int Mode() = 0;
};

// The stand-in while no ResultsViewer is installed: shows nothing.
class NoResultsViewer : public ResultsViewer, public PortStandIn {
 public:
  void MiniNameRezultat() override {}
  void ShowRezultat() override {}
  int Mode() override { return -4; }
};
