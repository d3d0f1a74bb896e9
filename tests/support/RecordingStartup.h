// Records the start-up's steps into the main window and the program (the StartupSteps
// port) as one line each ("ShowMainView", "EndProgram"); installed while it lives.
#pragma once
#include <QString>
#include <QStringList>

#include "app/StartupSteps.h"

class RecordingStartup : public StartupSteps {
 public:
  RecordingStartup();
  ~RecordingStartup() override;
  void ProverkaKnopok() override { calls << QStringLiteral("ProverkaKnopok"); }
  void EndProgram() override { calls << QStringLiteral("EndProgram"); }
  QString CommandLine() const override { return commandLine; }
  void ShowMainView() override { calls << QStringLiteral("ShowMainView"); }
  void HideStartNote() override { calls << QStringLiteral("HideStartNote"); }
  void ResetWindowState() override { calls << QStringLiteral("ResetWindowState"); }

  QStringList calls;
  // What the program was started with.
  QString commandLine;

 private:
  ScopedPort<StartupSteps> port_;
};
