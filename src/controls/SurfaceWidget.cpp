// Widgets that keep what was drawn on them, like the program's picture boxes: a surface
// image the size of the widget, painted to the screen on every repaint.
#include "controls/SurfaceWidget.h"

#include <QPainter>

void Surface::Fit(const QSize &size, quint32 bgr) {
  const QSize s = size.expandedTo(QSize(1, 1));
  if (image_.size() == s) return;
  QImage next(s, QImage::Format_RGB32);
  next.fill(Bgr::Color(bgr));
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
}

void Surface::PaintOn(QWidget *widget) const {
  QPainter p(widget);
  p.drawImage(0, 0, image_);
}

SurfaceWidget::SurfaceWidget(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.Fit(size(), background_);
}

Canvas SurfaceWidget::Draw() {
  surface_.Fit(size(), background_);
  update();
  return Canvas(&surface_.Image());
}

void SurfaceWidget::paintEvent(QPaintEvent *) {
  surface_.Fit(size(), background_);
  surface_.PaintOn(this);
}

void SurfaceWidget::resizeEvent(QResizeEvent *) { surface_.Fit(size(), background_); }
