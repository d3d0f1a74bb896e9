// Puts the main window into editor state for the open test: clears what a run left in the
// questions, sets the file state of a new test and lays the editor out for the test's type.
#include "model/NewTestM.h"

#include "app/EngineState.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"

namespace {
void SetMenuFlags(int typTesta) {
  auto &bar = Shell().MenuBar;
  bar[0].Enabled[2] = false;
  for (int item : {3, 4, 10}) bar[0].Enabled[static_cast<size_t>(item)] = true;
  for (int item : {11, 13, 16, 17}) bar[1].Enabled[static_cast<size_t>(item)] = typTesta == TestType::Training;
  bar[1].Enabled[19] = typTesta == TestType::PsychologicalPoints;
  bar[2].Enabled[8] = typTesta == TestType::PsychologicalPoints;
}
}  // namespace

namespace NewTestM {

EditorLayout Layout() {
  const OpenTest &t = TheTest();
  EditorLayout l;
  l.questionChooserVisible = t.KolVoprosov >= 2;
  l.resultsButtonVisible = t.KolRezultatov > 0;
  l.answersBoxHeight = t.TypTesta == TestType::PsychologicalLetters ? std::max(0, std::min(t.KolRezultatov, 10) * 21 - 1) : 213;
  l.pointsColumnVisible = t.TypTesta == TestType::PsychologicalPoints;
  l.timerVisible = TimeLimit::IsSet(t.Chasy, t.Minuty);
  if (l.timerVisible) l.timerText = TimeLimit::Text(t.Chasy, t.Minuty);
  l.answerKindSelectorVisible = t.TypTesta == TestType::Training;
  // Fewer questions than tickets is no split.
  if (t.KWpr < 0 && t.KolVoprosov >= -t.KWpr) {
    l.ticketCount = -t.KWpr;
    l.questionsPerTicket = t.KolVoprosov / l.ticketCount;
  }
  l.pointsSelectorsVisible = t.TipOcenok == GradeType::Points;
  return l;
}

void NewTest(int mode) {
  OpenTest &t = TheTest();
  ModelScreens &ui = Port<ModelScreens>::Get();
  Engine().RegimProgi = ProgramState::Editor;
  Engine().KolOtvechennyh = 0;
  if (mode == 0) {
    Model().TestModified = true;
    ui.Yield();
    t.NameFileTest.clear();
    t.TestFolder = Shell().AppPath;
    Port<ModelScreens>::Get().NewWebKod();
    t.NomerVoprosa = 1;
  } else {
    for (int n = 1; n <= t.KolVoprosov; ++n) {
      clsTest &q = t.Vopros(n);
      if (q.PerestanovkaOtvetov == KindNumber::Ordering) q.ClearNomeraOtvetov();
      q.OtvetUchenika.clear();
    }
    if (mode != 2) t.NomerVoprosa = 1;
  }
  t.KolVoprosovZadat = t.KolVoprosov;

  const EditorLayout layout = Layout();
  Port<EditorWindow>::Get().ApplyLayout(layout);
  ui.ShowResultsButton(layout.resultsButtonVisible);
  Port<EditorWindow>::Get().DrawToolBar();
  SetMenuFlags(t.TypTesta);
  Port<ModelScreens>::Get().ShowSelBiletWpr();
  ui.Yield();
}

}  // namespace NewTestM
