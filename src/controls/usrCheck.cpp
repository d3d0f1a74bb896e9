// The check box of the windows: a box drawn from three cells (empty, ticked, pressed), a
// caption engraved when disabled, the focus frame, and Click on every change of the value.
#include "controls/usrCheck.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/SkinArt.h"

namespace {
const QFont &Font() {
  static const QFont f = SkinFont::Sans(13, true);
  return f;
}
}  // namespace

usrCheck::usrCheck(QWidget *parent) : SurfaceWidget(parent) {
  SetBackground(Bgr::kFace);
  setFocusPolicy(Qt::StrongFocus);
  resize(150, 25);
  PaintCell(0);
}

void usrCheck::resizeEvent(QResizeEvent *e) {
  SurfaceWidget::resizeEvent(e);
  // The height is fixed at 25; the nested resize arrives with that height and ends there.
  if (height() != 25) resize(width(), 25);
}

void usrCheck::SetCaption(const QString &caption) {
  caption_ = caption;
  PaintCaption();
}

// Use this rather than plain setEnabled, which would not repaint the caption in its new look.
void usrCheck::SetEnabled(bool on) {
  setEnabled(on);
  PaintCaption();
}

// Any non-zero value is stored as 1. A directly connected slot that calls this again without a
// condition would recurse forever.
void usrCheck::SetValue(int value) {
  value_ = value ? 1 : 0;
  PaintCell(value_);
  Q_EMIT Click();
}

void usrCheck::PaintCaption() {
  Canvas c = Draw();
  c.FillBox(20, 5, width(), 25, Background());
  if (isEnabled()) {
    c.Print(20, 5, caption_, Font(), Bgr::kBlack);
  } else {
    // White goes first, so the grey text one pixel up and left covers it.
    c.Print(20, 5, caption_, Font(), Bgr::kWhite);
    c.Print(19, 4, caption_, Font(), Bgr::kGrey);
  }
}

// Cells are 13 pixels wide: cell 2 is cut at x = 26.
void usrCheck::PaintCell(int cell) { Draw().Copy(SkinArt::CheckCells(), QRect(13 * cell, 0, 13, 13), QPoint(5, 7)); }

void usrCheck::PressedLook() {
  if (value_ == 1) PaintCell(2);
  else Draw().FillBox(7, 9, 16, 18, Background());
}

// Draws from value_, so the release handlers change the value before calling it.
void usrCheck::ReleasedLook() {
  if (value_ == 1) PaintCell(1);
  else Draw().FillBox(7, 9, 15, 17, Bgr::kWhite);
}

// Draws three nested outlines; passing the background colour erases them.
void usrCheck::FocusFrame(quint32 bgr) {
  Canvas c = Draw();
  for (int i = 0; i < 3; ++i) c.Box(i, i, width() - i, 24 - i, bgr);
}

void usrCheck::focusInEvent(QFocusEvent *e) {
  SurfaceWidget::focusInEvent(e);
  FocusFrame(Bgr::kFocus);
}

void usrCheck::focusOutEvent(QFocusEvent *e) {
  SurfaceWidget::focusOutEvent(e);
  FocusFrame(Background());
}

void usrCheck::mousePressEvent(QMouseEvent *) {
  // press_ is 1 for the mouse, 2 for Space and 0 for none; a release toggles only after a press of
  // its own sort.
  press_ = 1;
  PressedLook();
}

void usrCheck::mouseReleaseEvent(QMouseEvent *e) {
  const QPointF p = e->position();
  if (press_ == 1 && p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= 24) {
    value_ = 1 - value_;
    // Slots already see the new value while the box still looks pressed. They must not delete it,
    // since it is painted right after.
    Q_EMIT Click();
  }
  ReleasedLook();
  press_ = 0;
}

void usrCheck::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Space) {
    press_ = 2;
    PressedLook();
    return;
  }
  e->ignore();
}

void usrCheck::keyReleaseEvent(QKeyEvent *e) {
  // A held Space sends repeated releases; counting them would toggle the box over and over.
  if (e->isAutoRepeat()) return;
  if (press_ == 2 && e->key() == Qt::Key_Space) {
    value_ = 1 - value_;
    Q_EMIT Click();
  }
  ReleasedLook();
  press_ = 0;
}
