// What a test run calls in the main window, behind one interface; the default shows
// nothing.
#pragma once
#include "common/Port.h"
#include <QString>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  virtual void SetMainWindowEnabled(bool enabled) {}
  virtual void SetMainNavButton(int index, bool enabled) {}
  virtual void SetMainListButtonVisible(bool visible) {}
};

