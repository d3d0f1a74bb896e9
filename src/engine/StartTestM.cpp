// The start of a run, once the testing window is on screen: the ticket, the order of the
// questions, the answer order of every question, the counters, the countdown and the
// first page.
#include "engine/StartTestM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"
#include "common/RandomSequence.h"
#include "engine/EGESelVoprosM.h"
#include "engine/EGEShowM.h"
#include "engine/NazadDalee.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "engine/PictureTextM.h"
#include "engine/TestingWindow.h"
#include "platform/Clock.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"

namespace StartTestM {

namespace {
using EventQueue::Yield;

// Sets the ticket of the run and marks it taken; returns the offset of its questions.
int TakeTicket(OpenTest &t, EngineState &e) {
  const int tickets = -t.KWpr;
  std::vector<int> &taken = t.BiletyVzyaty;
  taken.resize(static_cast<size_t>(tickets) + 1, 0);
  if (e.NomerBileta < 0 || e.NomerBileta >= tickets) {
    e.NomerBileta = -1;
    if (std::all_of(taken.begin(), taken.end() - 1, [](int f) { return f == 1; })) std::fill(taken.begin(), taken.end(), 0);
    // A typed index gives its own ticket; otherwise the clock decides, so the computers
    // of a classroom do not all hand out the same first ticket.
    if (Shell().FormMode > 0) RandomSequence::Restart(static_cast<float>(-Shell().FormMode));
    else RandomSequence::ReseedFromClock();
    do {
      e.NomerBileta = RandomSequence::Draw(0, tickets);
    } while (e.NomerBileta < 0 || e.NomerBileta >= tickets || taken[static_cast<size_t>(e.NomerBileta)] == 1);
  }
  taken[static_cast<size_t>(e.NomerBileta)] = 1;
  taken[static_cast<size_t>(tickets)] += 1;
  if (taken[static_cast<size_t>(tickets)] >= tickets) taken.assign(static_cast<size_t>(tickets) + 1, 0);
  return t.KolVoprosovZadat * e.NomerBileta;
}

void DrawRandomOrder(OpenTest &t, EngineState &e, int pool, int offset) {
  const int count = t.KolVoprosovZadat;
  std::vector<int> &drawn = t.VzyatyeVoprosy;
  drawn.resize(static_cast<size_t>(std::max(t.KolVoprosov, pool)) + 1, 0);
  int free = 0;
  for (int x = 1; x <= pool; ++x) free += drawn[static_cast<size_t>(x)] == 1 ? 0 : 1;
  if (drawn[0] + count > pool || free < count) std::fill(drawn.begin(), drawn.end(), 0);
  drawn[0] += count;
  RandomSequence::Restart(static_cast<float>(-Shell().FormMode));
  for (int p = 1; p <= count; ++p) {
    int x;
    do {
      x = RandomSequence::Draw(1, pool);
    } while (x < 1 || x > pool || drawn[static_cast<size_t>(x)] == 1);
    drawn[static_cast<size_t>(x)] = 1;
    e.SpisokVoprosov[static_cast<size_t>(p)] = x + offset;
  }
}
}  // namespace

void StartTest() {
  OpenTest &t = TheTest();
  EngineState &e = Engine();
  ShellState &shell = Shell();
  TestingWindow *w = TestingWindow::Current();

  Yield();
  t.NomerVoprosa = 0;
  Results().ProvTextOtveta.KolVoprosov = 0;
  // The row of this run never takes the value or the pupil of an earlier one.
  Results().ProcentText.clear();
  Results().RecordedFIO.clear();
  const bool sheet = e.EgeRegim == 1 && TestType::IsTraining(t.TypTesta);
  if (t.RegimObuchenia != 2) e.TekRegim = t.RegimObuchenia;

  const int count = std::clamp(t.KolVoprosovZadat, 0, std::max(t.KolVoprosov, 0));
  t.KolVoprosovZadat = count;
  int pool = t.KolVoprosov;
  int offset = 0;
  if (t.KWpr < 0) {
    offset = TakeTicket(t, e);
    pool = count;
  }

  e.SpisokVoprosov.assign(static_cast<size_t>(count) + 1, 0);
  bool random = true;
  if (t.VoprosyNaugad == 1) {
    shell.FormMode = NumberText::RoundToInt(Clock::SecondsSinceMidnight());
  } else if (t.ChIndex == 1) {
    shell.FormMode = e.IndexSluchainosti;
    if (w) {
      w->picIndex.Text = QString::number(e.IndexSluchainosti);
      PictureTextM::PictureText(w->picIndex.Picture, w->picIndex.Text);
      w->picIndex.Visible = true;
    }
  } else {
    random = false;
  }
  if (random && pool > 0) {
    DrawRandomOrder(t, e, pool, offset);
  } else {
    for (int p = 1; p <= count; ++p) e.SpisokVoprosov[static_cast<size_t>(p)] = p + offset;
  }

  e.KolZadannyh = count;
  for (int p = 1; p <= e.KolZadannyh; ++p) PerestanovkaOtvetovM::ShuffleAnswers(e.SpisokVoprosov[static_cast<size_t>(p)]);
  if (sheet) EGESelVoprosM::DrawAnswerSheet();

  e.KolOtvechennyh = 0;
  e.RegimProgi = ProgramState::Testing;
  t.NomerVoprosa = 1;
  if (e.TekRegim != 3) {
    if (e.KolZadannyh > 0) e.ProcentNaVopros = 100.0f / static_cast<float>(e.KolZadannyh);
    if (w) {
      if (TimeLimit::IsSet(t.Chasy, t.Minuty)) w->Timer1.Start();
      else w->Timer1.Stop();
    }
    if (t.Indikator == 1) {
      e.IndikatorText = QStringLiteral("0%");
      Results().ProcentUspeha = 0;
    }
  }

  Yield();
  if (sheet) {
    if (e.KolZadannyh == 0) return;
    if (w) {
      w->picEGEVisible = true;
      w->SheetTakesClicks = e.TekRegim != 3;
    }
    EGEShowM::ShowAllQuestionsPage();
  } else {
    if (w) w->kVyborVoprosaVisible = e.KolZadannyh > 1;
    if (e.TekRegim < 3) {
      t.NomerVoprosa = 0;
      NazadDalee::MoveToQuestion(1, 1);
    } else {
      Port<LinkTargets>::Get().Show1WoprosSOtv();
    }
  }
  Yield();
}

}  // namespace StartTestM
