// What a test run calls in page builders, results and the main window that have not
// landed yet, behind one interface; the default shows nothing.
#pragma once
#include <QString>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  // Page builders.
  // The display coding of a text (Morse or semaphore pictures when the test asks).
  virtual QString LetterCoding(const QString &text);

  // Results: the result area of the end page, and the auto-saved answer sheet.
  virtual QString ShowItogTesta();
  virtual QString AutoSaveRez();

  // Editor and main window.
  virtual void SelectEditQuestion();
  virtual void SetMainWindowEnabled(bool enabled);
  virtual void SetMainNavButton(int index, bool enabled);
  virtual void SetMainListButtonVisible(bool visible);
};

// The neighbours in use; never null.
RunNeighbours &Neighbours();
// Installs `n` (not owned); null restores the default.
void SetNeighbours(RunNeighbours *n);
