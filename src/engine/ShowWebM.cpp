// The refresh: rebuilds the page on screen from its page id in the current language and
// text size.
#include "engine/ShowWebM.h"

#include "engine/EngineState.h"
#include "engine/LinkTargets.h"
#include "engine/PageView.h"

namespace ShowWebM {

void ShowWeb() {
  if (!PageViews::Main().IsVisible()) return;
  LinkTargets &targets = Targets();
  switch (Engine().TekStranica) {
    case 999: targets.RefreshEndPage(); break;
    case 2: targets.ShowVopros(); break;
    case 5: targets.Show1WoprosSOtv(); break;
    case 9: targets.ShowAllQuestionsPage(); break;
    default: break;
  }
}

}  // namespace ShowWebM
