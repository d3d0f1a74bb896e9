// What the test model asks of the main window as the test editor and of its fast-load
// window: layout, selectors, caption, text boxes. The editor installs the real one.
#pragma once
#include <QString>

#include "common/Port.h"

// The editor layout of the main window for the open test, computed by NewTestM.
struct EditorLayout {
  bool questionChooserVisible = false;  // usrVyborVoprosa
  bool resultsButtonVisible = false;    // kRezultat
  // usrWeb1 is hidden, cleared and placed at left 8, top 87, with the inner width less 16
  // and the inner height less 95.
  int webLeft = 8;
  int webTop = 87;
  int webWidthLess = 16;
  int webHeightLess = 95;
  int answersBoxHeight = 213;              // picOtvety
  bool pointsColumnVisible = false;        // picBally
  bool timerVisible = false;               // picTimer, showing timerText in black
  QString timerText;                       // "hh:mm:00"
  bool answerKindSelectorVisible = false;  // selTypVoprosa
  // 0 when the test is not split into tickets; then lblNmWpr stands at left 8 and the
  // ticket label and selector are hidden.
  int ticketCount = 0;
  // With tickets: SelNmWpr holds 1 to questionsPerTicket; lblNmBilet is shown, SelNmBilet
  // right after it holds 1 to ticketCount at its first entry, and lblNmWpr stands at
  // SelNmBilet's left + questionLabelAfterTickets.
  int questionsPerTicket = 0;
  int questionLabelLeft = 8;
  int questionLabelAfterTickets = 73;
  // Grading by points: lblBally at SelNmWpr's left + 97, selBally 8 pixels right of the
  // label's end; both hidden otherwise.
  bool pointsSelectorsVisible = false;
  int pointsLabelAfterQuestions = 97;
  int pointsSelectorGap = 8;
};

// The fields of the fast-load window frmLoadVopros that the import reads.
struct FastLoadFields {
  QString txtText;        // the text
  int SelNomer = 1;       // the start question number
  int chBezReshotki = 0;  // 1: questions given without "#"
  int selKolOtv = 0;      // answers per question in that form
  // The text holds the whole test (all questions edited as text, loaded from question 1):
  // the test ends where the text ends.
  bool wholeTest = false;
};

class NoEditorWindow;

class EditorWindow {
 public:
  using StandIn = NoEditorWindow;
  virtual ~EditorWindow() = default;
  // Shows Txt(0), the answers box, selectors, Back and Next, WrOt and "[?]"; hides INF
  // and Txt(1); enables the Test and Text menus; applies `layout`.
  virtual void ApplyLayout(const EditorLayout &layout) = 0;
  // ToolBarM.DrawToolBar.
  virtual void DrawToolBar() = 0;
  // AddVoprosM.LoadQuestionIntoEditor: shows question NomerVoprosa in the editor.
  virtual void LoadQuestionIntoEditor() = 0;
  // usrVyborVoprosa, the question-choice control.
  virtual void ShowQuestionChooser(bool visible) = 0;
  // The number of entries of the question selector SelNmWpr.
  virtual int QuestionListCount() const = 0;
  // picTimer and picObuchenie.
  virtual void ShowTimerPicture(bool visible) = 0;
  virtual void ShowLearningPicture(bool visible) = 0;
  // Prints the time limit "hh:mm:00" in black on picTimer.
  virtual void DrawTimerText(const QString &text) = 0;
  // lblBally and selBally beside the question selector, selBally showing `points`.
  virtual void ShowPointsBox(bool visible, int points) = 0;
  // The fields of frmLoadVopros, and its closing.
  virtual FastLoadFields FastLoadWindowFields() const = 0;
  virtual void CloseFastLoadWindow() = 0;
  // The menu that was open last (PopupMenu): 2 the main window's Text menu, 5 the outcome
  // editor's, 6 the fast-load windows'.
  virtual int PopupMenu() const = 0;
  // Puts `text` in place of the selection of a text box: "frmForma.Txt" (the box CurTxt),
  // "frmEditRez.txtText", "frmLoadVopros.txtText" or "frmLoadOtvety.txtText".
  virtual void InsertAtCaret(const QString &box, const QString &text) = 0;
  // The same, then the caret moved `back` characters to the left of the insertion's end
  // and the focus given to the box.
  virtual void InsertSnippet(const QString &box, const QString &text, int back) = 0;
  // The same as InsertAtCaret, then the inserted text selected and the box focused.
  virtual void InsertSelected(const QString &box, const QString &text) = 0;
  // The selected text of a box named as for InsertAtCaret.
  virtual QString SelectedText(const QString &box) const = 0;
};

// The stand-in while no EditorWindow is installed: shows nothing and answers with empty values.
class NoEditorWindow : public EditorWindow, public PortStandIn {
 public:
  void ApplyLayout(const EditorLayout &layout) override {}
  void DrawToolBar() override {}
  void LoadQuestionIntoEditor() override {}
  void ShowQuestionChooser(bool visible) override {}
  int QuestionListCount() const override { return 0; }
  void ShowTimerPicture(bool visible) override {}
  void ShowLearningPicture(bool visible) override {}
  void DrawTimerText(const QString &text) override {}
  void ShowPointsBox(bool visible, int points) override {}
  FastLoadFields FastLoadWindowFields() const override { return {}; }
  void CloseFastLoadWindow() override {}
  int PopupMenu() const override { return 0; }
  void InsertAtCaret(const QString &box, const QString &text) override {}
  void InsertSnippet(const QString &box, const QString &text, int back) override {}
  void InsertSelected(const QString &box, const QString &text) override {}
  QString SelectedText(const QString &box) const override { return QString(); }
};

// A window that stands in front of the editor window while it lives: every call it does
// not take itself goes on to the editor window that was installed before it.
class EditorWindowInFront : public EditorWindow {
 public:
  EditorWindowInFront() : next_(Port<EditorWindow>::Get()) {}

  void ApplyLayout(const EditorLayout &layout) override { next_.ApplyLayout(layout); }
  void DrawToolBar() override { next_.DrawToolBar(); }
  void LoadQuestionIntoEditor() override { next_.LoadQuestionIntoEditor(); }
  void ShowQuestionChooser(bool visible) override { next_.ShowQuestionChooser(visible); }
  int QuestionListCount() const override { return next_.QuestionListCount(); }
  void ShowTimerPicture(bool visible) override { next_.ShowTimerPicture(visible); }
  void ShowLearningPicture(bool visible) override { next_.ShowLearningPicture(visible); }
  void DrawTimerText(const QString &text) override { next_.DrawTimerText(text); }
  void ShowPointsBox(bool visible, int points) override { next_.ShowPointsBox(visible, points); }
  FastLoadFields FastLoadWindowFields() const override { return next_.FastLoadWindowFields(); }
  void CloseFastLoadWindow() override { next_.CloseFastLoadWindow(); }
  int PopupMenu() const override { return next_.PopupMenu(); }
  void InsertAtCaret(const QString &box, const QString &text) override { next_.InsertAtCaret(box, text); }
  void InsertSnippet(const QString &box, const QString &text, int back) override { next_.InsertSnippet(box, text, back); }
  void InsertSelected(const QString &box, const QString &text) override { next_.InsertSelected(box, text); }
  QString SelectedText(const QString &box) const override { return next_.SelectedText(box); }

 protected:
  EditorWindow &Next() const { return next_; }

 private:
  EditorWindow &next_;
  ScopedPort<EditorWindow> port_{this};
};
