// Fills and places the editor's ticket and question number selectors of the main window
// from the test's question count and tickets.
#include "engine/ShowSelBiletWprM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/ModelState.h"

namespace ShowSelBiletWprM {

void ShowSelBiletWpr() {
  using W = EditorSelectors;
  EditorSelectors &s = Port<EditorSelectors>::Get();
  const OpenTest &test = TheTest();
  auto fill = [&s](W::Which which, int count) {
    s.ClearList(which);
    for (int i = 1; i <= count; ++i) s.AddToList(which, QString::number(i));
    s.ShowList(which, true);
  };
  if (!ShowsTickets()) {
    s.ShowLabel(W::Ticket, false);
    s.ShowList(W::Ticket, false);
    fill(W::Question, test.KolVoprosov);
    PlaceSelectors();
    s.SelectInList(W::Question, test.NomerVoprosa - 1);
  } else {
    const int tickets = -test.KWpr;
    fill(W::Question, test.KolVoprosov / tickets);
    s.ShowLabel(W::Ticket, true);
    fill(W::Ticket, tickets);
    PlaceSelectors();
    s.SelectInList(W::Ticket, 0);
    Engine().NomerBileta = 0;
    if (s.SelectedInList(W::Question) < 0) s.SelectInList(W::Question, 0);
  }
  s.ShowLabel(W::Question, true);
}

bool ShowsTickets() {
  const OpenTest &test = TheTest();
  // Fewer questions than tickets is no split.
  return test.KWpr < 0 && test.KolVoprosov >= -static_cast<qint64>(test.KWpr);
}

void PlaceSelectors() {
  using W = EditorSelectors;
  EditorSelectors &s = Port<EditorSelectors>::Get();
  // By the split, not by what is shown: the preview hides the labels.
  if (ShowsTickets()) {
    s.SetListLeft(W::Ticket, s.LabelLeft(W::Ticket) + s.LabelWidth(W::Ticket));
    // A ticket list of many tickets is wider than the usual gap.
    s.SetLabelLeft(W::Question, s.ListLeft(W::Ticket) + std::max(73, s.ListWidth(W::Ticket) + 8));
  } else {
    s.SetLabelLeft(W::Question, 8);
  }
  s.SetListLeft(W::Question, s.LabelLeft(W::Question) + s.LabelWidth(W::Question));
}

}  // namespace ShowSelBiletWprM
