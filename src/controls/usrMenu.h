// The menu bar under a window's caption: items side by side, a raised look under the
// mouse, a sunken look while the item's drop-down is open, switching between drop-downs.
#pragma once
#include <QList>
#include <QRect>
#include <QString>

#include "controls/SurfaceWidget.h"

class AppTimer;

class usrMenu : public SurfaceWidget {
  Q_OBJECT
 public:
  explicit usrMenu(QWidget *parent = nullptr);
  ~usrMenu() override;

  // Empties the bar for items 0 to `lastIndex` (all disabled) of the owner kind.
  void NewKolMenu(int ownerKind, int lastIndex);
  // A non-empty text is stored, laid out after the end of the bar and drawn.
  void SetCaption(int index, const QString &text);
  QString Caption(int index) const;
  void SetItemEnabled(int index, bool on);
  bool ItemEnabled(int index) const;
  // Makes `index` the hovered item and opens its drop-down.
  void SelectMenu(int index);
  // The drop-down has unloaded.
  void MenuUp();
  // Width of `text` in the bar's font, rounded.
  static int ListTextWidth(const QString &text);

  int OwnerKind() const { return ownerKind_; }
  int HoveredItem() const { return hovered_; }
  int ItemLeft(int index) const { return lefts_.value(index); }
  int ItemRight(int index) const { return rights_.value(index); }
  int LastIndex() const { return lastIndex_; }
  // The record that bar item `index` shows.
  int RecordOf(int index) const;

  // The bar of an owner kind, or null.
  static usrMenu *OfOwner(int ownerKind);
  // Handles a mouse move at `pos` (bar coordinates); the drop-down forwards its moves.
  void MoveAt(const QPoint &pos);

 protected:
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void leaveEvent(QEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

 private:
  void DrawNormal(int i);
  void DrawRaised(int i);
  void RemoveRaised(int i);
  void DrawSunken(int i);
  void OpenDropDown(int i);
  int ItemAt(int x) const;
  void MouseTick();
  bool Valid(int i) const { return i >= 0 && i <= lastIndex_ && i < captions_.size(); }

  QStringList captions_;
  QList<int> lefts_, rights_;
  QList<bool> enableds_;
  int lastIndex_ = -1;
  int ownerKind_ = 0;
  int hovered_ = -1;
  int lastMouseKey_ = -1;
  int endX_ = 0;
  QRect hoverRect_;
  AppTimer *tmrMouse_;
};
