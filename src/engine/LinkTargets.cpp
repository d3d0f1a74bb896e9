// The commands that page links and the page refresh reach in other parts of the program:
// the run, the testing window, the results, the editor's open command and the opener of
// outside addresses. Each default does nothing until the module that owns it exists and
// is called from here; tests install recorders.
#include "engine/LinkTargets.h"

#include "engine/DaleeM.h"
#include "engine/EGEShowM.h"
#include "engine/EndTest0m.h"
#include "engine/NazadDalee.h"
#include "engine/NazadDaleeEnabledM.h"
#include "engine/NewHodM.h"
#include "engine/PrinyatOtvetM.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"
#include "platform/OpURL.h"
#include "results/AddRezultatM.h"
#include "results/ResultsViewerPages.h"
#include "results/Show1WoprosSOtvM.h"
#include "results/VvodFIOm.h"
#include "shell/SaveFileUrlm.h"
#include "shell/ShellState.h"

namespace {
LinkTargets g_defaults;
LinkTargets *g_current = &g_defaults;
}  // namespace

void LinkTargets::NextMove(int step) { NewHodM::NextMove(step); }
void LinkTargets::NextPressed() { DaleeM::NextPressed(); }
void LinkTargets::SetCurrentQuestion() { NazadDalee::SetCurrentQuestion(); }
void LinkTargets::SetNavButtonEnabled(int button, bool enabled) {
  NazadDaleeEnabledM::SetNavButtonEnabled(button, enabled);
}
void LinkTargets::AcceptAnswer() { PrinyatOtvetM::AcceptAnswer(); }
void LinkTargets::EndTest() { EndTest0m::EndTest(); }
void LinkTargets::RefreshEndPage() { EndTest0m::EndTest(); }
void LinkTargets::ShowVopros() { WOPROSM::ShowVopros(); }
void LinkTargets::ShowAllQuestionsPage() { EGEShowM::ShowAllQuestionsPage(); }
void LinkTargets::ShowTestWindow() { DaleeM::OpenTestingWindow(); }
void LinkTargets::SetQuestionChoiceButtonVisible(bool visible) {
  if (TestingWindow *w = TestingWindow::Current()) w->kVyborVoprosaVisible = visible;
}
void LinkTargets::ShowResultButton() {
  if (TestingWindow *w = TestingWindow::Current()) w->kRezultatVisible = true;
}
void LinkTargets::HideKeyPanel() {
  if (TestingWindow *w = TestingWindow::Current()) w->KeyPanelVisible = false;
}
void LinkTargets::Show1WoprosSOtv() { Show1WoprosSOtvM::Show1WoprosSOtv(); }
bool LinkTargets::VvodFIO() { return VvodFIOm::VvodFIO(); }
void LinkTargets::AddRezultat() { AddRezultatM::AddRezultat(); }
void LinkTargets::FindAnswersToCheck(const QString &) {}
void LinkTargets::MarkAnswer(bool) {}
void LinkTargets::ShowTablicaRez() {}
// The viewer window is not there yet: its page is built into its view.
void LinkTargets::ShowResultsViewer(const QString &) { ResultsViewerPages::Load(Shell().FormMode); }
void LinkTargets::PlaceMainViewForStartPage() {}
void LinkTargets::OpenTestDialog() {}
void LinkTargets::OpenOutside(const QString &address) {
  // Web addresses through the redirect page, mail addresses directly.
  if (address.startsWith(QLatin1String("http"))) SaveFileUrlm::SaveFileUrl(address);
  else OpURL::OpURL(address);
}

LinkTargets &Targets() { return *g_current; }
void SetTargets(LinkTargets *targets) { g_current = targets ? targets : &g_defaults; }
