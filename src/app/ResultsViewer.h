// What the results logic asks of the results viewer window frmRezultat: the window
// installs itself when it opens; without it nothing is shown.
#pragma once
#include "common/Port.h"

class ResultsViewer {
 public:
  virtual ~ResultsViewer() = default;
  // frmRezultat.MiniNameRezultat: repaints the caption with the file's name.
  virtual void MiniNameRezultat() {}
  // Rebuilds the results table page from the rows held.
  virtual void ShowRezultat() {}
};

