// What a test run calls in the page builders, the results, the editor and the main
// window, behind one interface until those land; the default shows nothing.
#pragma once
#include <QString>

class RunNeighbours {
 public:
  virtual ~RunNeighbours() = default;

  // Page builders.
  virtual QString PagePrologue();
  virtual QString QuestionPageHead();
  virtual QString CheckImgSizeAttrs();
  virtual void ShowText(int pageId, const QString &text);
  virtual void ShowVyborBileta();
  virtual void ShowVyborVoprosa();
  virtual void Show1WoprosSOtv();
  // The display coding of a text (Morse or semaphore pictures when the test asks).
  virtual QString LetterCoding(const QString &text);
  // The media tags of a text turned into players, autostart "-1" or "0".
  virtual QString MediaPlayers(const QString &text, const QString &autoStart);

  // Results.
  virtual bool VvodFIO();
  virtual void ClearResultsList();
  virtual void ClearSurname();
  virtual void StartTypedAnswerRecord();
  virtual QString ShowItogTesta();
  virtual QString AutoSaveRez();
  virtual void AddRezultat();
  virtual void SetResultTexts(const QString &ocenka, const QString &procent, const QString &vremya);
  virtual void SetProcentText(const QString &procent);

  // Editor and main window.
  virtual void SelectEditQuestion();
  virtual void ShowParametersDialog();
  virtual void SetMainWindowEnabled(bool enabled);
  virtual void SetMainNavButton(int index, bool enabled);
  virtual void SetMainListButtonVisible(bool visible);
};

// The neighbours in use; never null.
RunNeighbours &Neighbours();
// Installs `n` (not owned); null restores the default.
void SetNeighbours(RunNeighbours *n);
