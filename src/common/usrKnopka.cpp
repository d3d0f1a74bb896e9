// The installer's push button, also the server's: a painted face with a highlighted look
// while the mouse is over it, its click delivered 100 ms after the release.
#include "common/usrKnopka.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "common/FramePainting.h"
#include "platform/AppTimer.h"

namespace install {

namespace {

// One strip of the face, W x 28 pixels: 0 disabled, 1 normal, 2 highlighted.
void PaintStrip(QPainter &p, const QRect &r, int strip, const QString &caption) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  if (strip == 0) {
    g.setColorAt(0, QColor(0xB8, 0xB8, 0xB8));
    g.setColorAt(1, QColor(0x98, 0x98, 0x98));
  } else if (strip == 2) {
    g.setColorAt(0, QColor(0x6A, 0x9C, 0xE8));
    g.setColorAt(1, QColor(0x2F, 0x62, 0xC0));
  } else {
    g.setColorAt(0, QColor(0x4A, 0x78, 0xC8));
    g.setColorAt(1, QColor(0x1E, 0x40, 0x90));
  }
  p.fillRect(r, g);
  p.setPen(QColor(0x10, 0x20, 0x50));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(19);
  f.setBold(true);
  p.setFont(f);
  const int tw = p.fontMetrics().horizontalAdvance(caption);
  const int x = r.left() + (r.width() - tw) / 2;
  const int base = r.top() + 2 + p.fontMetrics().ascent();
  // The disabled caption is drawn twice, white one pixel lower and to the right, then grey on top,
  // which makes it look engraved.
  if (strip == 0) {
    p.setPen(Qt::white);
    p.drawText(x + 1, base + 1, caption);
    p.setPen(kGrey);
  } else {
    p.setPen(Qt::white);
  }
  p.drawText(x, base, caption);
}
}  // namespace

usrKnopka::usrKnopka(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  resize(98, 34);
  // While this timer runs, mouse presses, mouse moves and key presses are ignored, so they cannot
  // start another click. The face is reset before Click is emitted.
  tmrKnopka_ = std::make_unique<AppTimer>(QStringLiteral("tmrKnopka"), 100, true, [this] {
    ShowStrip(isEnabled() ? 1 : 0);
    Q_EMIT Click();
  });
  // The end of hovering is found by polling the cursor against screenRect_. Each tick clears
  // highlighted_, even with the cursor still inside; the face stays highlighted and the next mouse
  // move sets the flag again.
  tmrMouse_ = std::make_unique<AppTimer>(QStringLiteral("tmrMouse"), 250, false, [this] {
    if (isEnabled()) {
      if (!screenRect_.contains(QCursor::pos())) {
        StopWatching();
        ShowStrip(1);
      }
    } else {
      StopWatching();
    }
    highlighted_ = false;
  });
}

// Defined here, where AppTimer.h is included, because unique_ptr needs the complete type to delete
// the timers.
usrKnopka::~usrKnopka() = default;

void usrKnopka::SetCaption(const QString &caption) {
  caption_ = caption;
  update();
}

void usrKnopka::SetEnabled(bool enabled) {
  setEnabled(enabled);
  // setEnabled sends no change event when the state stays the same, so the strip is also set
  // directly.
  ShowStrip(enabled ? 1 : 0);
}

void usrKnopka::SetBgColor(const QColor &colour) {
  background_ = colour;
  update();
}

bool usrKnopka::Watching() const { return tmrMouse_->IsActive(); }

bool usrKnopka::ClickPending() const { return tmrKnopka_->IsActive(); }

bool usrKnopka::InArea(const QPoint &p) const { return p.x() >= 3 && p.x() <= W_ && p.y() >= 3 && p.y() <= 31; }

// Every change of strip also ends the pressed look.
void usrKnopka::ShowStrip(int strip) {
  strip_ = strip;
  pressedLook_ = false;
  update();
}

void usrKnopka::StopWatching() { tmrMouse_->Stop(); }

// strip_ is kept, so the sunken face has the colours it had before the press. Polling stops first,
// or a tick could put the normal face back while the button is held.
void usrKnopka::PressedLook() {
  StopWatching();
  pressedLook_ = true;
  update();
}

void usrKnopka::resizeEvent(QResizeEvent *) {
  if (height() != 34) resize(width(), 34);
  // Leaves 3 pixels on each side for the focus frame: a width of 98 gives a face of 92.
  W_ = width() - 6;
}

void usrKnopka::changeEvent(QEvent *e) {
  // Also catches a change that comes from enabling or disabling a parent widget.
  if (e->type() == QEvent::EnabledChange) ShowStrip(isEnabled() ? 1 : 0);
  QWidget::changeEvent(e);
}

void usrKnopka::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  if (pressedLook_) {
    // The face two pixels lower and to the right, inside a sunken edge.
    p.save();
    // The shifted face keeps its full size, so the clip cuts it before the sunken edge: with W_ 92
    // it shows x 5 to 92, and the edge stands at 93.
    p.setClipRect(5, 5, W_ - 4, 24);
    PaintStrip(p, QRect(5, 5, W_, 28), strip_, caption_);
    p.restore();
    auto line = [&](const QColor &c, int x1, int y1, int x2, int y2) {
      p.setPen(c);
      p.drawLine(x1, y1, x2, y2);
    };
    line(kFace, 5, 29, W_ + 1, 29);
    line(kFace, W_ + 1, 29, W_ + 1, 4);
    line(kGrey, W_ + 1, 4, 4, 4);
    line(kGrey, 4, 4, 4, 30);
    line(Qt::white, 4, 30, W_ + 2, 30);
    line(Qt::white, W_ + 2, 30, W_ + 2, 3);
    line(Qt::black, 3, 3, W_ + 2, 3);
    line(Qt::black, 3, 3, 3, 30);
  } else {
    PaintStrip(p, QRect(3, 3, W_, 28), strip_, caption_);
  }
  if (!NoFocus) {
    p.setPen(focusFrame_ ? kFocus : background_);
    for (int i = 0; i < 3; ++i) p.drawRect(QRect(QPoint(i, i), QPoint(W_ - i + 5, 33 - i)));
  }
}

void usrKnopka::mousePressEvent(QMouseEvent *e) {
  // A press refused here leaves pressed_ false, and its release then does nothing.
  if (tmrKnopka_->IsActive() || !InArea(e->position().toPoint())) return;
  pressed_ = true;
  highlighted_ = false;
  PressedLook();
}

void usrKnopka::mouseMoveEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint();
  // With pressed_ set, a move must not highlight, as ShowStrip would end the pressed look.
  if (tmrKnopka_->IsActive() || !isEnabled() || !InArea(at) || pressed_) return;
  highlighted_ = true;
  ShowStrip(2);
  if (!tmrMouse_->IsActive()) {
    const QPoint cursor = e->globalPosition().toPoint();
    // Cursor position on the screen minus position in the widget gives the widget's screen origin,
    // and 3 more the corner of the face. A cursor at x 500 that is at 40 in the widget gives left
    // 463 and, with W_ 92, right 555.
    const int left = cursor.x() - at.x() + 3;
    const int top = cursor.y() - at.y() + 3;
    screenRect_ = QRect(QPoint(left, top), QPoint(left + W_, top + 28));
    tmrMouse_->Start();
  }
}

void usrKnopka::mouseReleaseEvent(QMouseEvent *e) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  highlighted_ = false;
  if (!wasPressed) return;
  if (InArea(e->position().toPoint())) {
    // The highlighted face stays until tmrKnopka_ fires and delivers the click; a release outside
    // the area cancels it.
    ShowStrip(2);
    tmrKnopka_->Start();
  } else {
    ShowStrip(1);
  }
}

void usrKnopka::keyPressEvent(QKeyEvent *e) {
  if (tmrKnopka_->IsActive() || e->isAutoRepeat()) return;
  const int k = e->key();
  if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
    // Both Enter keys are stored as Return, here and at the release, so that the two compare
    // equal.
    key_ = k == Qt::Key_Enter ? Qt::Key_Return : k;
    PressedLook();
  } else {
    // Another key pressed while Space or Return is held cancels the click.
    key_ = 0;
    QWidget::keyPressEvent(e);
  }
}

void usrKnopka::keyReleaseEvent(QKeyEvent *e) {
  if (e->isAutoRepeat()) return;
  int k = e->key() == Qt::Key_Enter ? Qt::Key_Return : e->key();
  if (key_ == 0 && k != Qt::Key_Space && k != Qt::Key_Return) {
    QWidget::keyReleaseEvent(e);
    return;
  }
  ShowStrip(highlighted_ ? 2 : 1);
  // Only the release of the key pressed last clicks. With Space held and then Return pressed, key_
  // is Return: releasing Space does not match and clears key_, so releasing Return does not click
  // either.
  if (key_ != 0 && k == key_) tmrKnopka_->Start();
  key_ = 0;
}

void usrKnopka::focusInEvent(QFocusEvent *) {
  focusFrame_ = true;
  update();
}

void usrKnopka::focusOutEvent(QFocusEvent *) {
  focusFrame_ = false;
  update();
}

}  // namespace install
