// Puts the editor on question NomerVoprosa: the ticket and question selectors moved to it
// without their clicks acting, then the question loaded.
#pragma once

namespace SelEditVoprosM {
// Where question `n` stands in a test of `tickets` tickets of `perTicket` questions: the
// 0-based ticket and position. Without a split (perTicket 0) the ticket is 0.
struct Place {
  int ticket = 0;
  int position = 0;
};
Place PlaceOf(int n, int perTicket);
// The questions per ticket, 0 when the test is not split (also when it has fewer
// questions than tickets).
int QuestionsPerTicket();
void SelectEditQuestion();
}
