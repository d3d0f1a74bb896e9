// Fills and places the editor's ticket and question number selectors of the main window
// from the test's question count and tickets.
#pragma once
#include <QString>

#include "common/Port.h"

// The two selectors of the editor as the routine uses them: each is a label and a
// drop-down list of numbers. The main window installs the real ones.
class NoEditorSelectors;

class EditorSelectors {
 public:
  using StandIn = NoEditorSelectors;
  enum Which { Question, Ticket };  // lblNmWpr and SelNmWpr, lblNmBilet and SelNmBilet
  virtual ~EditorSelectors() = default;
  virtual int LabelLeft(Which) = 0;
  virtual int LabelWidth(Which) = 0;
  virtual void SetLabelLeft(Which, int) = 0;
  virtual void ShowLabel(Which, bool) = 0;
  virtual void ClearList(Which) = 0;
  virtual void AddToList(Which, const QString &) = 0;
  virtual void ShowList(Which, bool) = 0;
  virtual int ListLeft(Which) = 0;
  virtual int ListWidth(Which) = 0;
  virtual void SetListLeft(Which, int) = 0;
  // Selecting an item raises the list's click, which puts that question into the editor.
  virtual void SelectInList(Which, int) = 0;
  // The selected item, -1 when none.
  virtual int SelectedInList(Which) = 0;
};

// The stand-in while no EditorSelectors is installed: no selectors.
class NoEditorSelectors : public EditorSelectors, public PortStandIn {
 public:
  int LabelLeft(Which) override { return 0; }
  int LabelWidth(Which) override { return 0; }
  void SetLabelLeft(Which, int) override {}
  void ShowLabel(Which, bool) override {}
  void ClearList(Which) override {}
  void AddToList(Which, const QString &) override {}
  void ShowList(Which, bool) override {}
  int ListLeft(Which) override { return 0; }
  int ListWidth(Which) override { return 0; }
  void SetListLeft(Which, int) override {}
  void SelectInList(Which, int) override {}
  int SelectedInList(Which) override { return -1; }
};

namespace ShowSelBiletWprM {
// Without tickets: question numbers 1 to KolVoprosov, the ticket selector hidden, the
// edited question selected. With tickets: 1 to the questions per ticket and 1 to the
// ticket count, ticket 1 and its first question selected, NomerBileta 0.
void ShowSelBiletWpr();
// Whether the selectors show tickets: the test is split into tickets (KWpr < 0) of one
// question or more.
bool ShowsTickets();
// Places the selectors after their labels' widths, shown or hidden: with tickets, the
// ticket list after its label and the question label after the ticket list, else the
// question label at 8.
void PlaceSelectors();
}
