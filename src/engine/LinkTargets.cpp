// The commands that page links and the page refresh reach in other parts of the program:
// the run, the testing window, the results, the editor's open command and the opener of
// outside addresses. Each default does nothing until the module that owns it exists and
// is called from here; tests install recorders.
#include "engine/LinkTargets.h"

namespace {
LinkTargets g_defaults;
LinkTargets *g_current = &g_defaults;
}  // namespace

void LinkTargets::NextMove(int) {}
void LinkTargets::NextPressed() {}
void LinkTargets::SetCurrentQuestion() {}
void LinkTargets::SetNavButtonEnabled(int, bool) {}
void LinkTargets::AcceptAnswer() {}
void LinkTargets::EndTest() {}
void LinkTargets::RefreshEndPage() {}
void LinkTargets::ShowVopros() {}
void LinkTargets::ShowAllQuestionsPage() {}
void LinkTargets::ShowTestWindow() {}
void LinkTargets::SetQuestionChoiceButtonVisible(bool) {}
void LinkTargets::ShowResultButton() {}
void LinkTargets::HideKeyPanel() {}
void LinkTargets::Show1WoprosSOtv() {}
bool LinkTargets::VvodFIO() { return false; }
void LinkTargets::AddRezultat() {}
void LinkTargets::FindAnswersToCheck(const QString &) {}
void LinkTargets::MarkAnswer(bool) {}
void LinkTargets::ShowTablicaRez() {}
void LinkTargets::ShowResultsViewer(const QString &) {}
void LinkTargets::OpenTestDialog() {}
void LinkTargets::OpenOutside(const QString &) {}

LinkTargets &Targets() { return *g_current; }
void SetTargets(LinkTargets *targets) { g_current = targets ? targets : &g_defaults; }
