// What a run asks of the results when it ends or is stopped: the pupil's surname, the
// end page's outcome, the answer sheet kept and the row recorded. The wiring installs it.
#pragma once
#include <QString>

#include "common/Port.h"

class NoRunResults;

class RunResults {
 public:
  using StandIn = NoRunResults;
  virtual ~RunResults() = default;
  // VvodFIOm.VvodFIO: asks for the pupil's surname; false when none was given.
  virtual bool VvodFIO() = 0;
  // EndTest1M.ShowItogTesta: the outcome part of the end page; the run's outcome state.
  virtual QString ShowItogTesta() = 0;
  // AutoSaveRezM.AutoSaveRez of the answer sheet EndTestShowWoprOtvM.ShowWoprOtv builds.
  virtual void SaveAnswerSheet() = 0;
  // AddRezultatM.AddRezultat: records the run's row.
  virtual void AddRezultat() = 0;
};

// The stand-in while no RunResults is installed: no surname, no outcome, nothing recorded.
class NoRunResults : public RunResults, public PortStandIn {
 public:
  bool VvodFIO() override { return false; }
  QString ShowItogTesta() override { return QString(); }
  void SaveAnswerSheet() override {}
  void AddRezultat() override {}
};
