// The steps of the second start-up phase that belong to the windows and to other parts of
// the program: skin check, end of the program, the command line, the main window's view
// and start-up note. The shell installs the real ones.
#pragma once
#include <QString>

#include "common/Port.h"

class NoStartupSteps;

class StartupSteps {
 public:
  using StandIn = NoStartupSteps;
  virtual ~StartupSteps() = default;
  // ProverkaKnopokM.ProverkaKnopok: checks the skin pictures, regenerating them when
  // needed; it never stops the start.
  virtual void ProverkaKnopok() = 0;
  // Ends the program; start-up returns at once after it.
  virtual void EndProgram() = 0;
  // The command line of the process after the program path: the arguments joined by
  // blanks, so a path with blanks that came unquoted is whole again.
  virtual QString CommandLine() const = 0;
  // frmForma.usrWeb1 made visible.
  virtual void ShowMainView() = 0;
  // frmForma.picInfo, the start-up note, hidden.
  virtual void HideStartNote() = 0;
  // The start-up value of the editor: CurOtvet := -2.
  virtual void ResetWindowState() = 0;
};

// The stand-in while no StartupSteps is installed: runs nothing.
class NoStartupSteps : public StartupSteps, public PortStandIn {
 public:
  void ProverkaKnopok() override {}
  void EndProgram() override {}
  QString CommandLine() const override { return QString(); }
  void ShowMainView() override {}
  void HideStartNote() override {}
  void ResetWindowState() override {}
};
