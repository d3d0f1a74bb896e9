// What the second start-up phase, the test-file commands and the page links ask of the
// main window: skin check, view and note, caption, wait cursor and the start page's view.
#pragma once
#include "shell/ProgramPorts.h"

class frmForma;

// Installs the main window's steps and the page-link dispatcher while it lives.
class MainWindowSteps {
 public:
  explicit MainWindowSteps(frmForma &form);
  ~MainWindowSteps();
  MainWindowSteps(const MainWindowSteps &) = delete;
  MainWindowSteps &operator=(const MainWindowSteps &) = delete;

 private:
  class Startup : public ProgramStartup {
   public:
    explicit Startup(frmForma &form) : form_(form) {}
    void ProverkaKnopok() override;
    void ShowMainView() override;
    void HideStartNote() override;

   private:
    frmForma &form_;
  };
  class Screens : public ProgramScreens {
   public:
    explicit Screens(frmForma &form) : form_(form) {}
    void LeaveEditor() override;
    void ShowCaption(const QString &captionTest) override;
    void SetWaitCursor(bool on) override;
    void ShowResultsButton(bool visible) override;
    void ShowTestOpened(const QString &timeLimit, bool learning) override;
    void QuestionsAppended(int firstNew, bool ticketsDropped) override;

   private:
    frmForma &form_;
  };
  class Targets : public ProgramLinks {
   public:
    explicit Targets(frmForma &form) : form_(form) {}
    void PlaceMainViewForStartPage() override;

   private:
    frmForma &form_;
  };

  Startup startup_;
  Screens screens_;
  Targets targets_;
  ScopedPort<StartupSteps> startupPort_{&startup_};
  ScopedPort<ModelScreens> screensPort_{&screens_};
  ScopedPort<LinkTargets> targetsPort_{&targets_};
};
