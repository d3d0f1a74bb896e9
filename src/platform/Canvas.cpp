// A picture box to draw on: clearing, outlined and filled boxes, lines, text at a current
// position with its width in the box's font, and copying part of another picture.
#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QString StandIn(const QString &family) {
  if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
  if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
  if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
  return family;
}

QImage NewImage(int width, int height, QColor back) {
  QImage image(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dots per inch, so point sizes give the pixel sizes of the layout
  image.setDotsPerMeterY(3780);
  image.fill(back);
  return image;
}
}  // namespace

Canvas::Canvas(int width, int height, QColor back) : image_(NewImage(width, height, back)), back_(back) {
  SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
}

void Canvas::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  QImage bigger = NewImage(width, height, back_);
  if (!image_.isNull() && !bigger.isNull()) {
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
  }
  image_ = bigger;
}

void Canvas::SetFont(const QString &family, double pointSize, bool bold) {
  QFont f(StandIn(family));
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  font_ = f;
}

void Canvas::Clear() {
  image_.fill(back_);
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::Box(int x1, int y1, int x2, int y2, QColor color) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setPen(QPen(color, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))).adjusted(0, 0, -1, -1));
}

void Canvas::FilledBox(int x1, int y1, int x2, int y2, QColor color) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.fillRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))), color);
}

void Canvas::Line(int x1, int y1, int x2, int y2, QColor color) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setPen(QPen(color, 0));
  p.drawLine(x1, y1, x2, y2);
}

void Canvas::Print(const QString &text) {
  if (!image_.isNull()) {
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(fore_);
    QFontMetricsF m(font_, &image_);
    p.drawText(QPointF(CurrentX, CurrentY + m.ascent()), text);
  }
  CurrentX = 0;
  CurrentY += TextHeight();
}

double Canvas::TextWidth(const QString &text) const {
  QFontMetricsF m(font_, const_cast<QImage *>(&image_));
  return m.horizontalAdvance(text);
}

double Canvas::TextHeight(const QString &) const {
  QFontMetricsF m(font_, const_cast<QImage *>(&image_));
  return m.height();
}

void Canvas::Copy(const QImage &source, int dx, int dy, int sx, int sy, int w, int h) {
  if (image_.isNull() || source.isNull()) return;
  if (w < 0) w = source.width() - sx;
  if (h < 0) h = source.height() - sy;
  QPainter p(&image_);
  p.drawImage(QPoint(dx, dy), source, QRect(sx, sy, w, h));
}

QColor Canvas::PixelAt(int x, int y) const {
  if (!image_.valid(x, y)) return QColor();
  return image_.pixelColor(x, y);
}
