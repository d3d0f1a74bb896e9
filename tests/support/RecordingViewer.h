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
  int captions = 0;
  int tables = 0;

 private:
  ScopedPort<ResultsViewer> port_;
};
