// Puts the editor on question NomerVoprosa: the ticket and question selectors moved to it
// without their clicks acting, then the question loaded.
#include "editor/SelEditVoprosM.h"

#include "app/EditorState.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "engine/ShowSelBiletWprM.h"

namespace SelEditVoprosM {

Place PlaceOf(int n, int perTicket) {
  if (perTicket <= 0) return {0, n - 1};
  return {(n - 1) / perTicket, (n - 1) % perTicket};
}

int QuestionsPerTicket() {
  const OpenTest &t = TheTest();
  if (t.KWpr >= 0) return 0;
  return t.KolVoprosov / -t.KWpr;
}

void SelectEditQuestion() {
  using W = EditorSelectors;
  EditorSelectors &s = Port<EditorSelectors>::Get();
  Editor().NoSelWpr = 1;
  Port<ModelScreens>::Get().Yield();
  const int per = QuestionsPerTicket();
  const Place p = PlaceOf(TheTest().NomerVoprosa, per);
  if (per > 0) {
    s.SelectInList(W::Ticket, p.ticket);
    Engine().NomerBileta = p.ticket;
  }
  s.SelectInList(W::Question, p.position);
  Editor().NoSelWpr = 0;
  Port<EditorWindow>::Get().LoadQuestionIntoEditor();
}

}  // namespace SelEditVoprosM
