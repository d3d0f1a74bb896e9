// The page the results viewer shows when it opens, by its mode: the pupil's answer
// sheet, the printable test or the whole test.
#include "results/ResultsViewerPages.h"

#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "results/EndTestShowWoprOtvM.h"
#include "results/ShowAllTestM.h"
#include "results/ShowPrintTestM.h"

namespace ResultsViewerPages {

void Load(int mode) {
  PageView &view = PageViews::Of(QStringLiteral("frmRezultat"));
  ResultsState &r = Results();
  switch (mode) {
    case ResultsViewerMode::AnswerSheet:
      r.ViewerHtml = EndTestShowWoprOtvM::ShowWoprOtv();
      view.LoadHtml(r.ViewerHtml);
      break;
    case ResultsViewerMode::PrintableTest:
      r.ViewerHtml = ShowPrintTestM::ShowPrintTest();
      view.LoadHtml(r.ViewerHtml);
      break;
    case ResultsViewerMode::WholeTest: view.LoadHtml(ShowAllTestM::ShowAllTest()); break;
    default: break;
  }
}

}  // namespace ResultsViewerPages
