// Drawing in the manner of the program's picture boxes: boxes that include both corners,
// text printed from its top-left corner, colours given as &HBBGGRR numbers, pixel fonts.
#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Bgr {
QColor Color(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}

namespace SkinFont {
namespace {
QFont Make(const QStringList &families, int px, bool bold) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}
}  // namespace
QFont Serif(int px, bool bold) {
  return Make({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("serif")}, px, bold);
}
QFont Sans(int px, bool bold) {
  return Make({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")}, px, bold);
}
}  // namespace SkinFont

void Canvas::Clear(quint32 bgr) { image_->fill(Bgr::Color(bgr)); }

void Canvas::Box(int x1, int y1, int x2, int y2, quint32 bgr) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QPainter p(image_);
  p.setPen(Bgr::Color(bgr));
  p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

void Canvas::FillBox(int x1, int y1, int x2, int y2, quint32 bgr) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QPainter p(image_);
  p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Bgr::Color(bgr));
}

void Canvas::Line(int x1, int y1, int x2, int y2, quint32 bgr) {
  QPainter p(image_);
  p.setPen(Bgr::Color(bgr));
  if (x1 == x2 && y1 == y2) p.drawPoint(x1, y1);
  else p.drawLine(x1, y1, x2, y2);
}

void Canvas::Print(int x, int y, const QString &text, const QFont &font, quint32 bgr) {
  if (text.isEmpty()) return;
  QPainter p(image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(Bgr::Color(bgr));
  p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

void Canvas::Copy(const QImage &src, const QRect &from, const QRect &to) {
  QPainter p(image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, from.size() != to.size());
  p.drawImage(to, src, from);
}

void Canvas::Copy(const QImage &src, const QRect &from, const QPoint &to) { Copy(src, from, QRect(to, from.size())); }

int Canvas::TextWidth(const QString &text, const QFont &font) { return static_cast<int>(std::lround(TextWidthF(text, font))); }

double Canvas::TextWidthF(const QString &text, const QFont &font) { return QFontMetricsF(font).horizontalAdvance(text); }

QString Canvas::FittingBeginning(const QString &text, double limit, const std::function<double(const QString &)> &width) {
  if (limit < 0) return QString();
  qsizetype longest = std::min<qsizetype>(text.size(), static_cast<qsizetype>(limit));
  if (width(text.left(longest)) <= limit) return text.left(longest);
  // `fits` characters fit and `longest` do not.
  qsizetype fits = 0;
  while (longest - fits > 1) {
    const qsizetype middle = fits + (longest - fits) / 2;
    if (width(text.left(middle)) <= limit) fits = middle;
    else longest = middle;
  }
  return text.left(fits);
}
