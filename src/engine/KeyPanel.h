// The rules of the answer-entry key panel: its prompt, the text box with its OK rule, the
// grid of answer letters, backspace, close box, dragging and its own Russian key rows.
#pragma once
#include <QString>
#include <functional>

#include "engine/PictureBox.h"

class KeyPanel {
 public:
  KeyPanel();

  // Raised with true when Start has prepared the panel, false when OK or the close box
  // dismisses it; the host shows or hides the panel.
  std::function<void(bool)> MeVisible;

  // Prepares the panel for the current question: mode 1 the question page (number 0),
  // mode 2 the exam sheet with the sheet row's entry number.
  void Start(int mode, int number);
  // 0 the panel has the focus, 1 it has not.
  void UserFocus(int state);
  void MeInitialize();

  // The text box.
  const QString &Text() const { return text_; }
  int Caret() const { return caret_; }
  // Replaces the whole text; the caret goes to its end.
  void SetText(const QString &text);
  void SetCaret(int position, int selectionLength = 0);
  // Characters typed on the keyboard, inserted at the caret; while the Russian rows are
  // on, Latin keys give the Cyrillic letters of the same keys.
  void Type(const QString &typed);
  bool OkEnabled() const { return okEnabled_; }

  void OkClick();
  // Switches between the panel's Latin and Russian key rows.
  void RuEnClick();
  bool RussianRows() const { return russian_; }

  // Mouse on the key grid, the backspace key, the close box and the title bar, in the
  // coordinates of each.
  void GridMouseDown(int x, int y);
  void GridMouseUp(int x, int y);
  void BackMouseDown();
  void BackMouseUp(int x, int y);
  void CloseMouseDown(int x, int y);
  void CloseMouseUp(int x, int y);
  void TitleMouseDown(int x, int y);
  void TitleMouseMove(int x, int y);
  void TitleMouseUp();

  // The look, for the window that renders the panel.
  QString Prompt;
  int LabelShown = 0;  // which title picture is visible
  QString OkCaption;
  QString RuEnCaption;
  // The close box's tooltip: that of the main window's close box when the panel was initialised.
  QString CloseToolTip;
  bool OkButtonEnabled() const { return okEnabled_; }
  bool CloseVisible = false;
  bool GridVisible = false;
  bool BackPressed = false;
  bool ClosePressed = false;
  int GridHeight = 25;
  QString KeyLetters;
  int Mode = 1;
  int Number = 0;
  int Left = 288;
  int Top = 420;
  // The testing window's inner size, for the limits of dragging.
  int HostWidth = 1024;
  int HostHeight = 768;
  PictureBox picBukvy;
  PictureBox picLabel[2];

  // The strip of the 30 key glyphs, normal then pressed, 25 x 25 each.
  static const QString &GlyphOrder();
  static const PictureBox &Glyphs();

 private:
  void ShowPrompt();
  void DrawKey(int pressed);
  void CheckText();
  void InsertAtCaret(const QString &s);

  QString text_;
  int caret_ = 0;
  int selection_ = 0;
  bool okEnabled_ = false;
  bool russian_ = false;
  QString marker_;
  int col_ = 0;
  int row_ = 0;
  int grabX_ = 0;
  int grabY_ = 0;
};
