// Where text leaves ink on a grabbed window.
#include "TextInk.h"

#include <QFontMetrics>
#include <QPainter>

namespace TextInk {

int LowestDarkRow(const QImage &image, const QRect &area) {
  const QRect r = area.intersected(image.rect());
  for (int y = r.bottom(); y >= r.top(); --y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  return -1;
}

int DepthOfInk(const QString &text, const QFont &font) {
  const QFontMetrics fm(font);
  // Room above and below the cell, so that nothing the font draws is clipped.
  QImage scratch(fm.horizontalAdvance(text) + 40, 3 * fm.height(), QImage::Format_RGB32);
  scratch.fill(Qt::white);
  const int top = fm.height();
  {
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, top + fm.ascent()), text);
  }
  const int lowest = LowestDarkRow(scratch, scratch.rect());
  return lowest < 0 ? -1 : lowest - top;
}

}  // namespace TextInk
