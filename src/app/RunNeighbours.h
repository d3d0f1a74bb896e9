// What a test run calls in the main window, behind one interface: its enabling, its Back
// and Next buttons and its question-list button. The main window's editor installs it.
#pragma once
#include <QString>

#include "common/Port.h"

class NoRunNeighbours;

class RunNeighbours {
 public:
  using StandIn = NoRunNeighbours;
  virtual ~RunNeighbours() = default;

  virtual void SetMainWindowEnabled(bool enabled) = 0;
  virtual void SetMainNavButton(int index, bool enabled) = 0;
  virtual void SetMainListButtonVisible(bool visible) = 0;
};

// The stand-in while no RunNeighbours is installed: shows nothing.
class NoRunNeighbours : public RunNeighbours, public PortStandIn {
 public:
  void SetMainWindowEnabled(bool enabled) override {}
  void SetMainNavButton(int index, bool enabled) override {}
  void SetMainListButtonVisible(bool visible) override {}
};
