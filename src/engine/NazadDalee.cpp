// Moves between the positions of a run: Back, the step to the next or previous
// position (skipping answered ones when only the first answer counts) and making a
// position's question current.
#include "engine/NazadDalee.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "engine/EndTest0m.h"
#include "engine/KnopkiEnabledM.h"
#include "engine/ShowTextM.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"
#include "platform/EventQueue.h"

namespace NazadDalee {

namespace {
using EventQueue::Yield;

int QuestionAt(int position) {
  const std::vector<int> &order = Engine().SpisokVoprosov;
  if (position < 1 || static_cast<size_t>(position) >= order.size()) return 0;
  return order[static_cast<size_t>(position)];
}

bool Answered(int position) { return TheTest().Vopros(QuestionAt(position)).OtvetDan == 1; }
}  // namespace

void BackPressed() {
  OpenTest &t = TheTest();
  switch (Engine().RegimProgi) {
    case ProgramState::Testing: MoveToQuestion(-1, 0); break;
    case ProgramState::Editor:
      if (t.NomerVoprosa == 1) {
        Shell().FormMode = ParamDialogMode::OpenTest;
        Port<ModalWindows>::Get().ParamDialog();
      } else {
        --t.NomerVoprosa;
        Port<ModelScreens>::Get().SelectEditQuestion();
      }
      break;
    default: break;
  }
}

void MoveToQuestion(int step, int toEnd) {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  if (TestingWindow *w = TestingWindow::Current()) w->KeyPanelVisible = false;
  Yield();
  if (e.RegimProgi != ProgramState::Testing) return;

  const int before = t.NomerVoprosa;
  if (t.PrinyatPervyjOtvetRun != 0) {
    int p = t.NomerVoprosa;
    for (;;) {
      p += step;
      if (p <= 0) return;
      if (p > e.KolZadannyh) break;
      if (!Answered(p)) break;
    }
    t.NomerVoprosa = p;
  } else if (toEnd == 1 && e.KolOtvechennyh == e.KolZadannyh) {
    t.NomerVoprosa = e.KolZadannyh + 1;
  } else {
    t.NomerVoprosa += step;
  }

  if (e.TekRegim == 3) {
    // A study run only shows positions that exist.
    if (t.NomerVoprosa < 1 || t.NomerVoprosa > e.KolZadannyh) t.NomerVoprosa = before;
    Port<LinkTargets>::Get().Show1WoprosSOtv();
    return;
  }
  if (t.NomerVoprosa < 1) t.NomerVoprosa = std::max(before, 1);

  if (t.NomerVoprosa > e.KolZadannyh) {
    int first = 0;
    for (int p = 1; p <= e.KolZadannyh; ++p)
      if (!Answered(p)) {
        first = p;
        break;
      }
    if (first == 0) {
      if (t.PrinyatPervyjOtvetRun != 0) {
        EndTest0m::EndTest();
      } else {
        ShowTextM::ShowText(54, QString());
        KnopkiEnabledM::UpdateNavButtons(0);
      }
      return;
    }
    t.NomerVoprosa = first;
  }
  SetCurrentQuestion();
  WOPROSM::ShowVopros();
}

void SetCurrentQuestion() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  e.TekVopros = QuestionAt(t.NomerVoprosa);
  const clsTest &q = t.Vopros(e.TekVopros);
  if (q.PerestanovkaOtvetov == KindNumber::Choice) {
    const int last = std::clamp(q.CountOtvetov, 0, 9);
    e.DannyeOtvety.assign(static_cast<size_t>(last) + 1, 0);
    Yield();
    for (int k = 0; k <= last; ++k) e.DannyeOtvety[static_cast<size_t>(k)] = q.ListNomeraDannyhOtvetov(k);
  }
  e.TekushchijOtvet = q.OtvetUchenika;
}

}  // namespace NazadDalee
