// What a run asks of the results when it ends or is stopped: the pupil's surname, the
// end page's outcome, the answer sheet kept and the row recorded. The wiring installs it.
#pragma once
#include "common/Port.h"
#include <QString>

class RunResults {
 public:
  virtual ~RunResults() = default;
  // VvodFIOm.VvodFIO: asks for the pupil's surname; false when none was given.
  virtual bool VvodFIO() { return false; }
  // EndTest1M.ShowItogTesta: the outcome part of the end page; the run's outcome state.
  virtual QString ShowItogTesta() { return QString(); }
  // AutoSaveRezM.AutoSaveRez of the answer sheet EndTestShowWoprOtvM.ShowWoprOtv builds.
  virtual void SaveAnswerSheet() {}
  // AddRezultatM.AddRezultat: records the run's row.
  virtual void AddRezultat() {}
};
