// The push button of every window: a glossy red face with a white caption cut from a
// two-row sprite, grey when disabled, sunken while pressed, and a Click 100 ms after release.
#include "controls/usrKnopka.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/SkinArt.h"
#include "platform/AppTimer.h"
#include "platform/NumberText.h"

namespace {
const QFont &CaptionFont() {
  static const QFont f = SkinFont::Serif(19, true);
  return f;
}
// The key codes 13 (Enter) and 32 (Space); 0 for any other key.
int PressCode(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
  if (key == Qt::Key_Space) return 32;
  return 0;
}
}  // namespace

usrKnopka::usrKnopka(QWidget *parent) : SurfaceWidget(parent) {
  SetBackground(Bgr::kFace);
  setFocusPolicy(Qt::StrongFocus);
  tmrKnopka_ = new AppTimer(
      QStringLiteral("tmrKnopka"), 100, true, [this] { TimerFired(); }, this);
  // The height is the control's own: a host's setGeometry keeps only the width.
  setFixedHeight(kHeight);
  resize(97, kHeight);
}

bool usrKnopka::ClickPending() const { return tmrKnopka_->IsActive(); }

void usrKnopka::SetCaption(const QString &caption) {
  caption_ = caption;
  BuildFace();
}

void usrKnopka::SetBgColor(quint32 bgr) {
  bgColor_ = bgr;
  SetBackground(bgr);
}

void usrKnopka::resizeEvent(QResizeEvent *e) {
  SurfaceWidget::resizeEvent(e);
  BuildFace();
}

void usrKnopka::BuildFace() {
  w_ = width() - 6;
  if (w_ < 1) return;
  strip_ = QImage(w_, 2 * kFaceHeight, QImage::Format_RGB32);
  strip_.fill(Bgr::Color(bgColor_));
  const QImage &sprite = SkinArt::ButtonSprite();
  {
    Canvas s(&strip_);
    // Column 5 of the sprite belongs to its plain middle; it closes the seam after the cap.
    s.Copy(sprite, QRect(0, 0, 6, 2 * kFaceHeight), QPoint(0, 0));
    if (w_ - 10 > 0) s.Copy(sprite, QRect(6, 0, 119, 2 * kFaceHeight), QRect(6, 0, w_ - 10, 2 * kFaceHeight));
    s.Copy(sprite, QRect(124, 0, 5, 2 * kFaceHeight), QPoint(w_ - 5, 0));
    const double tw = Canvas::TextWidthF(caption_, CaptionFont());
    if (tw > 0) {
      const int x = NumberText::RoundToInt((w_ - tw) / 2);
      s.Print(x, 2, caption_, CaptionFont(), Bgr::kWhite);
      s.Print(x, kFaceHeight + 2, caption_, CaptionFont(), Bgr::kWhite);
    }
  }
  Canvas c = Draw();
  c.Clear(Background());
  NormalLook(isEnabled() ? 1 : 0);
}

void usrKnopka::NormalLook(int row) {
  if (strip_.isNull()) return;
  Draw().Copy(strip_, QRect(0, kFaceHeight * row, w_, kFaceHeight), QPoint(3, 3));
}

void usrKnopka::PressedLook() {
  if (strip_.isNull()) return;
  Canvas c = Draw();
  const int w = w_;
  // The lines run 1 and 2 pixels inside the face's lower edge at y = kFaceHeight + 2.
  constexpr int low = kFaceHeight + 1, lower = kFaceHeight + 2;
  c.Copy(strip_, QRect(0, kFaceHeight, w, kFaceHeight - 4), QRect(5, 5, w - 4, kFaceHeight - 4));
  c.Line(5, low, w + 1, low, Bgr::kFace);
  c.Line(w + 1, low, w + 1, 4, Bgr::kFace);
  c.Line(w + 1, 4, 4, 4, Bgr::kGrey);
  c.Line(4, 4, 4, lower, Bgr::kGrey);
  c.Line(4, lower, w + 2, lower, Bgr::kWhite);
  c.Line(w + 2, lower, w + 2, 3, Bgr::kWhite);
  c.Line(3, 3, w + 2, 3, Bgr::kBlack);
  c.Line(3, 3, 3, lower, Bgr::kBlack);
}

void usrKnopka::FocusFrame(quint32 bgr) {
  Canvas c = Draw();
  for (int i = 0; i < 3; ++i) c.Box(i, i, w_ + 5 - i, kHeight - 1 - i, bgr);
}

bool usrKnopka::OnFace(const QPointF &p) const { return p.x() >= 3 && p.x() <= w_ && p.y() >= 3 && p.y() <= kFaceHeight + 3; }

void usrKnopka::changeEvent(QEvent *e) {
  SurfaceWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) NormalLook(isEnabled() ? 1 : 0);
}

void usrKnopka::focusInEvent(QFocusEvent *e) {
  SurfaceWidget::focusInEvent(e);
  if (!NoFocus) FocusFrame(Bgr::kFocus);
}

void usrKnopka::focusOutEvent(QFocusEvent *e) {
  SurfaceWidget::focusOutEvent(e);
  if (!NoFocus) FocusFrame(bgColor_);
}

void usrKnopka::mousePressEvent(QMouseEvent *e) {
  if (OnFace(e->position()) && !ClickPending()) PressedLook();
}

void usrKnopka::mouseReleaseEvent(QMouseEvent *e) {
  NormalLook(1);
  // The press need not have begun on the face.
  if (OnFace(e->position())) tmrKnopka_->Start();
}

void usrKnopka::keyPressEvent(QKeyEvent *e) {
  if (ClickPending()) {
    e->ignore();
    return;
  }
  if (PressCode(e->key())) {
    pressedKey_ = PressCode(e->key());
    PressedLook();
    return;
  }
  pressedKey_ = 0;
  // Esc, Tab and the rest still reach the window.
  e->ignore();
}

void usrKnopka::keyReleaseEvent(QKeyEvent *e) {
  // Key repeat sends releases between the repeated presses; only the last release counts.
  if (e->isAutoRepeat()) return;
  NormalLook(1);
  if (pressedKey_ != 0 && PressCode(e->key()) == pressedKey_) tmrKnopka_->Start();
  else tmrKnopka_->Stop();
  pressedKey_ = 0;
}

void usrKnopka::TimerFired() {
  tmrKnopka_->Stop();
  QPointer<usrKnopka> self(this);
  Q_EMIT Click();
  if (self) self->NormalLook(self->isEnabled() ? 1 : 0);
}
