// The close and minimise boxes of the skinned windows: a 21 x 19 picture that shows its
// pressed picture on a press inside it and acts on a release inside it.
#include "controls/CaptionButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

CaptionButton::CaptionButton(const QImage &normal, const QImage &pressed, QWidget *parent)
    : QWidget(parent), normal_(normal), pressed_(pressed) {
  setFixedSize(21, 19);
  // The box never keeps the focus: it never takes it.
  setFocusPolicy(Qt::NoFocus);
}

void CaptionButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, pressedLook_ ? pressed_ : normal_);
}

void CaptionButton::mousePressEvent(QMouseEvent *e) {
  if (Inside(e->position().toPoint())) {
    pressedLook_ = true;
    update();
  }
}

void CaptionButton::mouseReleaseEvent(QMouseEvent *e) {
  pressedLook_ = false;
  update();
  if (Inside(e->position().toPoint())) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Q_EMIT Activated();
  }
}
