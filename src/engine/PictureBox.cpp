// A picture box of the run's windows: its own picture with back and fore colours, a
// font and the current text position, drawn through the platform canvas.
#include "engine/PictureBox.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
quint32 BgrOf(QColor c) {
  return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) | (static_cast<quint32>(c.blue()) << 16);
}

QImage NewImage(int width, int height, QColor back) {
  QImage image(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
  image.fill(back);
  return image;
}
}  // namespace

PictureBox::PictureBox(int width, int height, QColor back)
    : BackColor(back),
      Font(SkinFont::Sans(13, true)),
      image_(NewImage(width, height, back)),
      width_(qMax(width, 0)),
      height_(qMax(height, 0)) {}

void PictureBox::SetSize(int width, int height) {
  width = qMax(width, 0);
  height = qMax(height, 0);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  QImage resized = NewImage(width, height, BackColor);
  if (!image_.isNull() && !resized.isNull()) {
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
  }
  image_ = resized;
}

void PictureBox::Clear() {
  image_.fill(BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void PictureBox::Box(int x1, int y1, int x2, int y2, QColor color) {
  if (!image_.isNull()) Canvas(&image_).Box(x1, y1, x2, y2, BgrOf(color));
}

void PictureBox::FilledBox(int x1, int y1, int x2, int y2, QColor color) {
  if (!image_.isNull()) Canvas(&image_).FillBox(x1, y1, x2, y2, BgrOf(color));
}

void PictureBox::Line(int x1, int y1, int x2, int y2, QColor color) {
  if (!image_.isNull()) Canvas(&image_).Line(x1, y1, x2, y2, BgrOf(color));
}

void PictureBox::Print(const QString &text) {
  if (!image_.isNull())
    Canvas(&image_).Print(static_cast<int>(CurrentX), static_cast<int>(CurrentY), text, Font, BgrOf(ForeColor));
  CurrentX = 0;
  CurrentY += TextHeight();
}

double PictureBox::TextWidth(const QString &text) const { return Canvas::TextWidthF(text, Font); }

double PictureBox::TextHeight() const { return QFontMetricsF(Font).height(); }

void PictureBox::Copy(const QImage &source, int dx, int dy, int sx, int sy, int w, int h) {
  if (image_.isNull() || source.isNull()) return;
  if (w < 0) w = source.width() - sx;
  if (h < 0) h = source.height() - sy;
  Canvas(&image_).Copy(source, QRect(sx, sy, w, h), QPoint(dx, dy));
}

QColor PictureBox::PixelAt(int x, int y) const { return image_.valid(x, y) ? image_.pixelColor(x, y) : QColor(); }
