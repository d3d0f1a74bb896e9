// The one drop-down window of the program: a raised box with one row per item (icon,
// caption, hotkey), separators, a light-green highlight, keys that wrap, and the pick
// handed to the command dispatcher.
#pragma once
#include <QList>

#include "controls/SurfaceWidget.h"

class AppTimer;

class frmMenu : public SurfaceWidget {
  Q_OBJECT
 public:
  // The one drop-down, created on first use; null when none exists.
  static frmMenu *Instance(bool create);

  // Brings the enabled flags up to date, draws record PopupMenu and highlights row 0.
  void Start();
  // Closes the drop-down and tells the owner's bar.
  void Unload();

  struct Row {
    int top;
    int item;
    int icon;
  };
  const QList<Row> &Rows() const { return rows_; }
  int CurrentRow() const { return current_; }
  // Picks row `r`: hides, lets events run, runs the command, unloads.
  void Choose(int r);
  // Brings the enabled flags of the shown menu record `shown` up to date with the open test,
  // the edited row and the fast-load window's selection.
  static void ApplyEnablingRules(int shown);

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  frmMenu();
  ~frmMenu() override;
  void Highlight(int r, bool on);
  int RowAt(int y) const;
  void Step(int direction);
  // The window of the drop-down's bar active again when no other window is.
  void KeysBackToTheBar();

  QList<Row> rows_;
  int current_ = 0;
  int rightEdge_ = 0;
  bool unloading_ = false;
  AppTimer *timer1_;
};
