// What a test run calls in the main window, behind one interface; the default shows
// nothing.
#pragma once
#include <QString>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  virtual void SetMainWindowEnabled(bool enabled);
  virtual void SetMainNavButton(int index, bool enabled);
  virtual void SetMainListButtonVisible(bool visible);
};

// The neighbours in use; never null.
RunNeighbours &Neighbours();
// Installs `n` (not owned); null restores the default.
void SetNeighbours(RunNeighbours *n);
