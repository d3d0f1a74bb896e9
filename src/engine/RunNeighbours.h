// What a test run calls in the results and the main window that have not landed yet,
// behind one interface; the default shows nothing.
#pragma once
#include <QString>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  // Results: the answer sheet auto-saved at the end of a run.
  virtual QString AutoSaveRez();

  // The main window.
  virtual void SetMainWindowEnabled(bool enabled);
  virtual void SetMainNavButton(int index, bool enabled);
  virtual void SetMainListButtonVisible(bool visible);
};

// The neighbours in use; never null.
RunNeighbours &Neighbours();
// Installs `n` (not owned); null restores the default.
void SetNeighbours(RunNeighbours *n);
