// The step after an answer: restores the indicator, and either shows the same question
// again (learning mode, answer not fully right) or moves on.
#include "engine/NewHodM.h"

#include <QCoreApplication>

#include "app/EngineState.h"
#include "app/ShellState.h"
#include "engine/NazadDalee.h"
#include "engine/ProverkaOtvetovM.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"

namespace NewHodM {

void NextMove(int reset) {
  EngineState &e = Engine();
  if (e.RegimProgi != ProgramState::Testing) return;
  if (reset == 1) {
    if (TestingWindow *w = TestingWindow::Current()) {
      w->lblIndikator.Caption = e.IndikatorText;
      w->lblIndikator.ForeColor = Qt::black;
      w->lblIndikator.BackColor = Qt::white;
    }
  }
  if (e.TekRegim == 1 && Shell().FormMode != CheckResult::Right) {
    WOPROSM::ShowVopros();
    return;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  NazadDalee::MoveToQuestion(1, 1);
}

}  // namespace NewHodM
