// A classroom computer for tests of a run: a temporary program folder, the language
// tables, recorded dialogs, a fixed clock and the open test built in memory.
#pragma once
#include "RecordingWindows.h"
#include "TestSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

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

  // The pupil clicks the start button (1 = the exam sheet) and the window's start timer
  // fires.
  void Start(int sheet = 0);
  TestingWindow &Window();
  // The view of the testing window and its last page.
  PageView &View();
  QString Page();
  int PageId() const;

  RecordingWindows windows;
  TempFolder folder;
};
