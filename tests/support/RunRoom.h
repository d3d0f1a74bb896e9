// A classroom computer for tests of a run: a temporary program folder, the language
// tables, recorded dialogs, a fixed clock and the open test built in memory.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "RecordingWindows.h"
#include "TestSupport.h"

class PageView;
class TestingWindow;
class clsTest;

class RunRoom {
 public:
  explicit RunRoom(int language = 0);
  ~RunRoom();

  // Questions, appended to the open test; each returns its number.
  int AddChoice(int answers, QList<int> correct, int points = 1);
  int AddTyped(const QStringList &spellings, int points = 1);
  int AddOrdering(int answers, int points = 1);
  int AddMatching(int pairs, int points = 1);
  // A psychological question: answer j scores points[j].
  int AddScored(const QList<int> &points);
  clsTest &Question(int number);

  // The start page is shown and the pupil clicks its start button (1 = the exam sheet);
  // when the testing window opens its start timer fires.
  void Start(int sheet = 0);
  // Fires the running timer of the testing window of that name ("Timer1"); false when
  // it does not run.
  bool Fire(const QString &timer);
  // Clicks a link of the page last shown in the window that receives pages.
  bool Click(const QString &codeAndParameter);
  // Types into the key panel and presses its OK button.
  void Type(const QString &text);
  // Answers the current question as the pupil: fully right, or with every item wrong.
  void AnswerRightly();
  void AnswerWrongly();
  // Places the answers of the current ordering or matching question in this order of
  // display letters and accepts it.
  void Place(const QString &letters);
  TestingWindow &Window();
  // The view of the testing window and its last page.
  PageView &View();
  QString TestPage();
  int PageId() const;

  RecordingWindows windows;
  TempFolder folder;
};
