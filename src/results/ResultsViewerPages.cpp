// The page the results viewer shows when it opens, by its mode: the pupil's answer
// sheet, the printable test or the whole test.
#include "results/ResultsViewerPages.h"

#include "app/PageView.h"
#include "results/EndTestShowWoprOtvM.h"
#include "app/ResultsState.h"
#include "results/ShowAllTestM.h"
#include "results/ShowPrintTestM.h"

namespace ResultsViewerPages {

void Load(int mode) {
  PageView &view = PageViews::Of(QStringLiteral("frmRezultat"));
  ResultsState &r = Results();
  switch (mode) {
    case -6:
      r.ViewerHtml = EndTestShowWoprOtvM::ShowWoprOtv();
      view.LoadHtml(r.ViewerHtml);
      break;
    case -5:
      r.ViewerHtml = ShowPrintTestM::ShowPrintTest();
      view.LoadHtml(r.ViewerHtml);
      break;
    case -2: view.LoadHtml(ShowAllTestM::ShowAllTest()); break;
    default: break;
  }
}

}  // namespace ResultsViewerPages
