// What the tests of the test model share: a recorder of the window steps, sample tests
// of every type, and a comparison of everything a test file holds.
#pragma once
#include <QString>
#include <QStringList>
#include <ostream>

#include "shell/ProgramPorts.h"
#include "app/ModelState.h"

// Texts in failure messages as text.
void PrintTo(const QString &text, std::ostream *out);

// Records the window steps of the test-file commands as short lines; installed while it
// lives.
class RecordingScreens : public ProgramScreens {
 public:
  RecordingScreens();
  ~RecordingScreens() override;
  void Yield() override { ++yields; }
  void LeaveEditor() override { calls << QStringLiteral("leave editor"); }
  void ShowTextPage(int page, const QString &text) override;
  void ShowHomePage() override { calls << QStringLiteral("home"); }
  void ShowStartPage() override { calls << QStringLiteral("start"); }
  void ShowCaption(const QString &caption) override { calls << QStringLiteral("caption ") + caption; }
  void ShowTestOpened(const QString &timeLimit, bool learning) override;
  void LoadLetterTables(int k) override { calls << QStringLiteral("letters %1").arg(k); }
  void NewTest(int mode) override { calls << QStringLiteral("new test %1").arg(mode); }
  void SelectEditQuestion() override;
  void OpenOutcomeEditor() override;
  void QuestionsAppended(int firstNew) override { calls << QStringLiteral("appended %1").arg(firstNew); }
  void SetWaitCursor(bool on) override { calls << QStringLiteral("wait %1").arg(on ? 1 : 0); }

  bool Has(const QString &call) const { return calls.contains(call); }
  QStringList calls;
  int yields = 0;

 private:
  ScopedPort<ModelScreens> port_;
};

// A sample of type `typTesta` (0 training with every question kind, 1 point sums, 2
// collection of the members "a.brv" and "b.brv", 3 letters), graded by points when
// `points` (training only).
OpenTest SampleTest(int typTesta, bool points = false);
// Makes `test` the open test, as a teacher who built it in the editor.
void MakeOpen(const OpenTest &test);
// Every value of `expected` that a test file holds equals that of `actual`.
void ExpectSameFileValues(const OpenTest &expected, const OpenTest &actual);
// A training test of `count` questions "Q<n>" with two answers each.
OpenTest NumberedTest(int count, const QString &title = QStringLiteral("Numbers"));
// Fixes the clock and the generator so the next save draws a known key.
void FixKey(float seconds = 1000.25f);
