// One tick of the countdown of a run with a time limit; the run ends when no time is
// left.
#include "engine/NewTimeM.h"

#include "app/EngineState.h"
#include "engine/EndTest0m.h"
#include "engine/TestingWindow.h"

namespace NewTimeM {

void NewTime() {
  EngineState &e = Engine();
  TestingWindow *w = TestingWindow::Current();
  if (e.OstalosSekund > 0) {
    --e.OstalosSekund;
  } else {
    if (e.OstalosMinut > 0) {
      --e.OstalosMinut;
    } else if (e.OstalosChasov > 0) {
      --e.OstalosChasov;
      e.OstalosMinut = 59;
    } else {
      if (w) w->Timer1.Stop();
      EndTest0m::EndTest();
      return;
    }
    if (qint64{e.OstalosChasov} + e.OstalosMinut == 0 && w) w->picTimer.Picture.ForeColor = QColor(255, 0, 0);
    e.OstalosSekund = 59;
  }
  if (w) w->PrintTimeLeft(true);
}

}  // namespace NewTimeM
