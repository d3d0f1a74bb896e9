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

class ResultsViewer {
 public:
  virtual ~ResultsViewer() = default;
  // frmRezultat.MiniNameRezultat: repaints the caption with the file's name.
  virtual void MiniNameRezultat() {}
  // Rebuilds the results table page from the rows held.
  virtual void ShowRezultat() {}
  // The mode of the open viewer (frmRezultat.nRaznoe); without one a mode without a page.
  virtual int Mode() { return -4; }
};

