// The installer's check box: a painted box and caption that toggles on a completed
// press of the mouse or the Space key.
#include "common/usrCheck.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/FramePainting.h"

namespace install {

namespace {

// Cell 0 an empty box, 1 a ticked one, 2 a disabled one: 13 x 13 pixels at `at`.
void PaintCell(QPainter &p, const QPoint &at, int cell) {
  const QRect r(at, QSize(13, 13));
  p.fillRect(r, cell == 2 ? kFace : QColor(Qt::white));
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(Qt::white);
  // Drawn after the grey edges, so the two corners that both colours share end up white.
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(Qt::black);
  p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
  if (cell == 1) {
    QPen tick(Qt::black, 2);
    p.setPen(tick);
    p.drawLine(r.left() + 3, r.top() + 6, r.left() + 5, r.top() + 9);
    p.drawLine(r.left() + 5, r.top() + 9, r.left() + 10, r.top() + 3);
  }
}
}  // namespace

usrCheck::usrCheck(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  resize(200, 33);
}

void usrCheck::SetCaption(const QString &caption) {
  caption_ = caption;
  update();
}

void usrCheck::SetValue(int value) {
  // Any nonzero value is stored as 1, since Toggle computes 1 - value_ and painting uses the value
  // as a cell number. Setting a value emits no Click.
  value_ = value ? 1 : 0;
  update();
}

void usrCheck::resizeEvent(QResizeEvent *) {
  // Holds the height at 33. The resize event this causes finds the height right and goes no
  // further.
  if (height() != 33) resize(width(), 33);
  H_ = height();
}

void usrCheck::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), kFace);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(21);
  f.setBold(true);
  p.setFont(f);
  p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
  p.drawText(20, 5 + p.fontMetrics().ascent(), caption_);
  // While a press is held on an unticked box, the fill covers the black inner line at the top
  // except for its first pixel and leaves the left one at x = 6. A ticked box looks the same held
  // or not.
  if (source_ != 0 && value_ == 0) {
    PaintCell(p, QPoint(5, 11), 0);
    p.fillRect(QRect(QPoint(7, 12), QPoint(16, 22)), Qt::white);
  } else {
    PaintCell(p, QPoint(5, 11), isEnabled() ? value_ : 2);
  }
  p.setPen(focusFrame_ ? kFocus : kFace);
  for (int i = 0; i < 3; ++i) p.drawRect(QRect(QPoint(i, i), QPoint(width() - i - 1, H_ - i - 1)));
}

void usrCheck::mousePressEvent(QMouseEvent *) {
  // The press only records its source; the value waits for the release.
  source_ = 1;
  update();
}

void usrCheck::mouseReleaseEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint();
  // Qt sends the release to the pressed widget even when the cursor has left it, so the position
  // is checked and a release outside cancels. If Space went down after the mouse button, source_
  // is 2 here: this release resets it to 0, and the later Space release toggles nothing either.
  if (source_ == 1 && at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= H_) {
    Toggle();
    return;
  }
  Release();
}

void usrCheck::keyPressEvent(QKeyEvent *e) {
  // Auto-repeat is kept out, so holding Space counts as one press.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    source_ = 2;
    update();
    return;
  }
  QWidget::keyPressEvent(e);
}

void usrCheck::keyReleaseEvent(QKeyEvent *e) {
  if (e->key() != Qt::Key_Space || e->isAutoRepeat()) {
    QWidget::keyReleaseEvent(e);
    return;
  }
  if (source_ == 2) {
    Toggle();
    return;
  }
  Release();
}

void usrCheck::Toggle() {
  value_ = 1 - value_;
  // Cleared before Click goes out, so a handler already sees the new value and no press under way.
  source_ = 0;
  update();
  Q_EMIT Click();
}

void usrCheck::Release() {
  source_ = 0;
  update();
}

void usrCheck::focusInEvent(QFocusEvent *) {
  focusFrame_ = true;
  update();
}

void usrCheck::focusOutEvent(QFocusEvent *) {
  focusFrame_ = false;
  update();
}

}  // namespace install
