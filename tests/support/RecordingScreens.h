// Records the window steps of the test-file commands (the ModelScreens port); installed
// while it lives. Every step is recorded as a short line in `calls` ("home", "page 57
// text", "new test 1"); the pages are also recorded by the port's names in `pages`
// ("ShowHomePage", "ShowTextPage 57") and the modes of NewTest in `newTestModes`.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/ModelScreens.h"

class RecordingScreens : public ModelScreens {
 public:
  // The steps that the recorder stands in for; the others still go on to the
  // implementation installed before it once recorded.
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
  void ShowResultsButton(bool visible) override {
    resultsButton = visible ? 1 : 0;
    next_.ShowResultsButton(visible);
  }
  void QuestionsAppended(int firstNew, bool ticketsDropped) override {
    calls << QStringLiteral("appended %1").arg(firstNew) + (ticketsDropped ? QStringLiteral(" tickets dropped") : QString());
  }
  void SetWaitCursor(bool on) override { calls << QStringLiteral("wait %1").arg(on ? 1 : 0); }
  void NewWebKod() override;
  void ShowSelBiletWpr() override;
  void ShowWeb() override;
  void SetNavButtonEnabled(int index, bool enabled) override;

  bool Has(const QString &call) const { return calls.contains(call); }
  QStringList calls;
  QStringList pages;
  QList<int> newTestModes;
  int yields = 0;
  // The results button as last shown (1) or hidden (0); -1 before any call.
  int resultsButton = -1;

 private:
  bool StandsIn(Steps steps) const { return (standIn_ & steps) != 0; }
  int standIn_;
  ModelScreens &next_;
  ScopedPort<ModelScreens> port_;
};
