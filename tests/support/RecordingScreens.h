// Records the window steps of the test-file commands (the ModelScreens port); installed
// while it lives. Every step is recorded as a short line in `calls` ("home", "page 57
// text", "new test 1"); the pages are also recorded by the port's names in `pages`
// ("ShowHomePage", "ShowTextPage 57") and the modes of NewTest in `newTestModes`.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "shell/ProgramPorts.h"

class RecordingScreens : public ProgramScreens {
 public:
  // The steps of the program's own implementation that the recorder stands in for; the
  // others still run as in the program once recorded.
  enum Steps { Pages = 1, LetterTables = 2, NewTests = 4, Yields = 8, Everything = 15 };
  explicit RecordingScreens(int standIn = Everything);
  ~RecordingScreens() override;

  void Yield() override;
  void LeaveEditor() override { calls << QStringLiteral("leave editor"); }
  void ShowTextPage(int page, const QString &text) override;
  void ShowHomePage() override;
  void ShowStartPage() override;
  void ShowCaption(const QString &caption) override { calls << QStringLiteral("caption ") + caption; }
  void ShowTestOpened(const QString &timeLimit, bool learning) override;
  void LoadLetterTables(int kodirovkaTexta) override;
  void NewTest(int mode) override;
  void SelectEditQuestion() override;
  void OpenOutcomeEditor() override;
  void QuestionsAppended(int firstNew) override { calls << QStringLiteral("appended %1").arg(firstNew); }
  void SetWaitCursor(bool on) override { calls << QStringLiteral("wait %1").arg(on ? 1 : 0); }

  bool Has(const QString &call) const { return calls.contains(call); }
  QStringList calls;
  QStringList pages;
  QList<int> newTestModes;
  int yields = 0;

 private:
  bool StandsIn(Steps steps) const { return (standIn_ & steps) != 0; }
  int standIn_;
  ScopedPort<ModelScreens> port_;
};
