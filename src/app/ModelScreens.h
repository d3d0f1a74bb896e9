// How the test-file commands reach the main window, its pages and the editor without
// depending on them: the program's wiring installs the real steps, tests install recorders.
#pragma once
#include <QString>

#include "common/Port.h"

class NoModelScreens;

class ModelScreens {
 public:
  using StandIn = NoModelScreens;
  virtual ~ModelScreens() = default;
  // Yields to the event queue without user input.
  virtual void Yield() = 0;
  // Puts the main window out of editor state: editor controls hidden, web view shown,
  // the Test and Text titles of the menu bar and toolbar buttons 3 to 8 off.
  virtual void LeaveEditor() = 0;
  // Text page 56, 57 or 58 with its text.
  virtual void ShowTextPage(int page, const QString &text) = 0;
  // The home page and the open test's start page in the main window.
  virtual void ShowHomePage() = 0;
  virtual void ShowStartPage() = 0;
  // The main window's caption: CaptionTest followed by the program's name.
  virtual void ShowCaption(const QString &captionTest) = 0;
  // After an opening: the time picture shows `timeLimit` ("hh:mm:00"; empty hides it),
  // the learning picture shows when `learning`.
  virtual void ShowTestOpened(const QString &timeLimit, bool learning) = 0;
  // Loads the Morse (1) or semaphore (2) letter table.
  virtual void LoadLetterTables(int kodirovkaTexta) = 0;
  // The editor state for a new (0), opened (1) or changed (2) test.
  virtual void NewTest(int mode) = 0;
  // Shows question NomerVoprosa in the editor.
  virtual void SelectEditQuestion() = 0;
  // Disables the main window and opens the outcome editor at outcome FormMode.
  virtual void OpenOutcomeEditor() = 0;
  // The main window's results button, which opens the outcome editor.
  virtual void ShowResultsButton(bool visible) = 0;
  // After questions were appended from `firstNew` on: the question selector offers them
  // (refilled with the ticket selector when the ticket split was dropped), and the
  // question-choice control follows the new count.
  virtual void QuestionsAppended(int firstNew, bool ticketsDropped) = 0;
  // The wait cursor on the main window (on) or the normal one.
  virtual void SetWaitCursor(bool on) = 0;
  // The head of the question pages built again for the test's folder and text size.
  virtual void NewWebKod() = 0;
  // The editor's ticket and question selectors filled from the test.
  virtual void ShowSelBiletWpr() = 0;
  // The page on screen rebuilt from its page id.
  virtual void ShowWeb() = 0;
  // The Back (0) or Next (1) button of the window that shows the run's pages.
  virtual void SetNavButtonEnabled(int index, bool enabled) = 0;
};

// The stand-in while no ModelScreens is installed: shows nothing.
class NoModelScreens : public ModelScreens, public PortStandIn {
 public:
  void Yield() override {}
  void LeaveEditor() override {}
  void ShowTextPage(int page, const QString &text) override {}
  void ShowHomePage() override {}
  void ShowStartPage() override {}
  void ShowCaption(const QString &captionTest) override {}
  void ShowTestOpened(const QString &timeLimit, bool learning) override {}
  void LoadLetterTables(int kodirovkaTexta) override {}
  void NewTest(int mode) override {}
  void SelectEditQuestion() override {}
  void OpenOutcomeEditor() override {}
  void ShowResultsButton(bool visible) override {}
  void QuestionsAppended(int firstNew, bool ticketsDropped) override {}
  void SetWaitCursor(bool on) override {}
  void NewWebKod() override {}
  void ShowSelBiletWpr() override {}
  void ShowWeb() override {}
  void SetNavButtonEnabled(int index, bool enabled) override {}
};
