// Counts what the results viewer window is asked to show again (the ResultsViewer port);
// installed while it lives.
#pragma once
#include "app/ResultsViewer.h"
#include "common/Port.h"

class RecordingViewer : public ResultsViewer {
 public:
  RecordingViewer() : port_(this) {}
  void MiniNameRezultat() override { ++captions; }
  void ShowRezultat() override { ++tables; }
  int Mode() override { return mode; }
  int captions = 0;
  int tables = 0;
  // What Mode answers: the viewer's mode without a page unless a test sets one.
  int mode = -4;

 private:
  ScopedPort<ResultsViewer> port_;
};
