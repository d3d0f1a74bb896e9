// How the test-file commands reach the main window, its pages and the editor without
// depending on them: the program's wiring installs the real steps, tests install recorders.
#pragma once
#include "common/Port.h"
#include <QString>

class ModelScreens {
 public:
  virtual ~ModelScreens() = default;
  // Yields to the event queue without user input.
  virtual void Yield() {}
  // Puts the main window out of editor state: editor controls hidden, web view shown,
  // the Test and Text titles of the menu bar and toolbar buttons 3 to 8 off.
  virtual void LeaveEditor() {}
  // Text page 56, 57 or 58 with its text.
  virtual void ShowTextPage(int page, const QString &text) {}
  // The home page and the open test's start page in the main window.
  virtual void ShowHomePage() {}
  virtual void ShowStartPage() {}
  // The main window's caption: CaptionTest followed by the program's name.
  virtual void ShowCaption(const QString &captionTest) {}
  // After an opening: the time picture shows `timeLimit` ("hh:mm:00"; empty hides it),
  // the learning picture shows when `learning`.
  virtual void ShowTestOpened(const QString &timeLimit, bool learning) {}
  // Loads the Morse (1) or semaphore (2) letter table.
  virtual void LoadLetterTables(int kodirovkaTexta) {}
  // The editor state for a new (0), opened (1) or changed (2) test.
  virtual void NewTest(int mode) {}
  // Shows question NomerVoprosa in the editor.
  virtual void SelectEditQuestion() {}
  // Disables the main window and opens the outcome editor at outcome FormMode.
  virtual void OpenOutcomeEditor() {}
  // The main window's results button, which opens the outcome editor.
  virtual void ShowResultsButton(bool visible) {}
  // After questions were appended from `firstNew` on: the question list, the ticket and
  // question selectors and the question-choice control follow the new count.
  virtual void QuestionsAppended(int firstNew) {}
  // The wait cursor on the main window (on) or the normal one.
  virtual void SetWaitCursor(bool on) {}
  // The head of the question pages built again for the test's folder and text size.
  virtual void NewWebKod() {}
  // The editor's ticket and question selectors filled from the test.
  virtual void ShowSelBiletWpr() {}
  // The page on screen rebuilt from its page id.
  virtual void ShowWeb() {}
  // The Back (0) or Next (1) button of the window that shows the run's pages.
  virtual void SetNavButtonEnabled(int index, bool enabled) {}
};

