// The fast-load window for single answers: one answer a line, each made the only answer
// of the next question from the chosen one on.
#pragma once
#include "editor/FastLoadWindow.h"

class frmLoadOtvety : public FastLoadWindow {
  Q_OBJECT
 public:
  // Opens the window, or brings the open fast-load window forward.
  static void Open();
  // The open window, or null.
  static frmLoadOtvety *Current();

  explicit frmLoadOtvety(QWidget *owner = nullptr);

  // Item `item` of menu record 6.
  void MyMenuPressLoadOtvety(int item) { MenuPress(item); }
  void kOK_Click() override;

  // Gives questions start, start + 1, ... of the open test the non-empty lines of `text`
  // (split at any line end, trimmed of blanks) as their single answers, up to the last
  // question; returns the number of questions changed.
  static int LoadAnswers(const QString &text, int start);

 protected:
  // Video and audio are not offered here.
  bool HasMenuItem(int item) const override { return item != 11 && item != 12; }

 private:
  void Load();
};
