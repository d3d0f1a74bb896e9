// Sets the Back and Next buttons (and the main window's question-list button) from the
// position of the run and the answered positions.
#include "engine/KnopkiEnabledM.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/RunNeighbours.h"
#include "engine/NazadDaleeEnabledM.h"

namespace KnopkiEnabledM {

namespace {
bool Unanswered(int position) {
  const std::vector<int> &order = Engine().SpisokVoprosov;
  const int q = position >= 1 && static_cast<size_t>(position) < order.size() ? order[static_cast<size_t>(position)] : 0;
  return TheTest().Vopros(q).OtvetDan != 1;
}

bool AnyUnanswered(int from, int to) {
  for (int p = from; p <= to; ++p)
    if (Unanswered(p)) return true;
  return false;
}
}  // namespace

void UpdateNavButtons(int withList) {
  const EngineState &e = Engine();
  const OpenTest &t = TheTest();
  const int at = t.NomerVoprosa;
  bool back, next;
  if (t.PrinyatPervyjOtvetRun == 0) {
    back = at > 1;
    next = at < t.KolVoprosovZadat;
  } else {
    int backTo;
    if (at > e.KolZadannyh) {
      next = false;
      backTo = e.KolZadannyh;
    } else {
      next = AnyUnanswered(at + 1, e.KolZadannyh);
      backTo = at - 1;
    }
    back = at > 1 && AnyUnanswered(1, backTo);
  }
  NazadDaleeEnabledM::SetNavButtonEnabled(0, back);
  NazadDaleeEnabledM::SetNavButtonEnabled(1, next);
  if (withList != 0) {
    bool list;
    if (t.PrinyatPervyjOtvetRun == 0) {
      list = e.KolZadannyh > 1;
    } else {
      int open = 0;
      for (int p = 1; p <= e.KolZadannyh && open < 2; ++p) open += Unanswered(p) ? 1 : 0;
      list = open >= 2;
    }
    Port<RunNeighbours>::Get().SetMainListButtonVisible(list);
  }
}

}  // namespace KnopkiEnabledM
