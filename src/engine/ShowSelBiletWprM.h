// Fills and places the editor's ticket and question number selectors of the main window
// from the test's question count and tickets.
#pragma once
#include "common/Port.h"
#include <QString>

// The two selectors of the editor as the routine uses them: each is a label and a
// drop-down list of numbers. The main window installs the real ones.
class EditorSelectors {
 public:
  enum Which { Question, Ticket };  // lblNmWpr and SelNmWpr, lblNmBilet and SelNmBilet
  virtual ~EditorSelectors() = default;
  virtual int LabelLeft(Which) { return 0; }
  virtual int LabelWidth(Which) { return 0; }
  virtual void SetLabelLeft(Which, int) {}
  virtual void ShowLabel(Which, bool) {}
  virtual void ClearList(Which) {}
  virtual void AddToList(Which, const QString &) {}
  virtual void ShowList(Which, bool) {}
  virtual int ListLeft(Which) { return 0; }
  virtual void SetListLeft(Which, int) {}
  // Selecting an item raises the list's click, which puts that question into the editor.
  virtual void SelectInList(Which, int) {}
  // The selected item, -1 when none.
  virtual int SelectedInList(Which) { return -1; }
};


namespace ShowSelBiletWprM {
// Without tickets: question numbers 1 to KolVoprosov, the ticket selector hidden, the
// edited question selected. With tickets: 1 to the questions per ticket and 1 to the
// ticket count, ticket 1 and its first question selected, NomerBileta 0.
void ShowSelBiletWpr();
}
