// The painting that the server's windows share with the installer's message box: face,
// caption bar and title, caption boxes, raised frame, and the message boxes' text.
#include "common/FramePainting.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace install {

namespace {
// Draws in fixed pixel coordinates with a painter the caller supplies. A message box is wrapped by
// MessageLines and then painted by PaintMessageBox, which lays down the face, text, optional close
// box and frame in that order. Paint calls leave their pen and font set, so each step sets its
// own.
constexpr QSize kCaptionBox(21, 19);

// The raised, or when pressed sunk, face of a caption box.
void PaintBoxFace(QPainter &p, const QRect &r, bool pressed) {
  p.fillRect(r, kFace);
  p.setPen(pressed ? Qt::black : Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pressed ? Qt::white : Qt::black);
  // Drawn second, so this colour takes the two corners that both pairs of lines share.
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

void PaintFrame(QPainter &p, int w, int h) {
  auto box = [&](const QColor &c, int x1, int y1, int x2, int y2) {
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
  };
  // With a one-pixel pen, drawRect puts the right and bottom edges one pixel past the QRect's
  // corner. The grey outline thus lands on column w - 1 and row h, while edges at -1 fall outside
  // the window.
  box(Qt::white, 1, 1, w, h + 1);
  box(kGrey, -1, -1, w - 2, h - 1);
  box(kFace, 0, 0, w + 1, h + 1);
  box(Qt::black, -1, -1, w - 1, h);
}

void PaintCaptionBar(QPainter &p, int width) {
  const QRect r(3, 3, width, 29);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
  g.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
  p.fillRect(r, g);
}

QFont CaptionFont() {
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(21);
  f.setBold(true);
  return f;
}

void PaintFace(QPainter &p, const QSize &size, const QString &title, int titleHeight) {
  p.fillRect(QRect(QPoint(0, 0), size), kFace);
  // Leaves three pixels of face on either side of the bar.
  PaintCaptionBar(p, size.width() - 6);
  p.setFont(CaptionFont());
  p.setPen(Qt::white);
  p.drawText(QRect(0, 5, size.width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop, title);
}

void PaintCloseBox(QPainter &p, const QPoint &at, bool pressed) {
  const QRect r(at, kCaptionBox);
  PaintBoxFace(p, r, pressed);
  QPen cross(Qt::black, 2);
  p.setPen(cross);
  // Pressing shifts the cross one pixel right and down: from (6,5)-(14,13) within the box to
  // (7,6)-(15,14).
  const int d = pressed ? 1 : 0;
  p.drawLine(r.left() + 6 + d, r.top() + 5 + d, r.right() - 6 + d, r.bottom() - 5 + d);
  p.drawLine(r.right() - 6 + d, r.top() + 5 + d, r.left() + 6 + d, r.bottom() - 5 + d);
}

void PaintMinimiseBox(QPainter &p, const QPoint &at, bool pressed) {
  const QRect r(at, kCaptionBox);
  PaintBoxFace(p, r, pressed);
  const int d = pressed ? 1 : 0;
  p.fillRect(r.left() + 6 + d, r.top() + 12 + d, 9, 2, Qt::black);
}

// `at` must be the corner that was given to the paint call.
bool OnCaptionBox(const QPoint &point, const QPoint &at) {
  const QPoint in = point - at;
  return in.x() >= 0 && in.x() <= kCaptionBox.width() && in.y() >= 0 && in.y() <= kCaptionBox.height();
}

QStringList WrapLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width,
                      const QString &breakAfter) {
  QStringList lines;
  const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
  for (const QString &para : paragraphs) {
    // Pieces that each end after a break character (the last one at the paragraph's end).
    QStringList pieces;
    QString piece;
    for (QChar c : para) {
      piece += c;
      if (breakAfter.contains(c)) {
        pieces << piece;
        piece.clear();
      }
    }
    // An empty paragraph still gets one empty piece, hence one empty line; a paragraph ending in a
    // break character gets no extra piece.
    if (!piece.isEmpty() || pieces.isEmpty()) pieces << piece;
    QString line;
    for (const QString &p : pieces) {
      if (line.isEmpty()) {
        // Taken unmeasured and never split, so an overlong piece stands alone.
        line = p;
      } else if (width(line + p) > maxWidth) {
        // The measured width includes trailing break characters. At one unit per character and a
        // limit of 6, "ab cd ef" broken at spaces gives "ab cd " and "ef".
        lines << line;
        line = p;
      } else {
        line += p;
      }
    }
    lines << line;
  }
  return lines;
}

QFont MessageFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(19);
  return f;
}

QStringList MessageLines(const QString &text, const QString &breakAfter) {
  // Must be the font PaintMessageBox draws with, or the wrapping won't match the painted widths.
  const QFontMetrics fm(MessageFont());
  return WrapLines(
      text, 360, [&](const QString &s) { return fm.horizontalAdvance(s); }, breakAfter);
}

// For a width of 400 the box covers columns 374 to 394, inside the bar's 3 to 396.
QPoint MessageCloseBox(int width) { return {width - 26, 7}; }

void PaintMessageBox(QPainter &p, const QSize &size, const QString &title, const QStringList &lines, bool closeBox,
                     bool closePressed) {
  PaintFace(p, size, title, 25);
  p.setFont(MessageFont());
  p.setPen(Qt::black);
  // Each line's character cell starts at y = 40 + 20 i; nothing clips it, so descenders stay whole.
  const QFontMetricsF fm(p.font());
  for (int i = 0; i < lines.size(); ++i) {
    const double x = lines.size() == 1 ? (size.width() - fm.horizontalAdvance(lines[i])) * 0.5 : 20;
    // drawText takes the baseline here, so the ascent is added to the cell's top.
    p.drawText(QPointF(x, 40 + 20 * i + fm.ascent()), lines[i]);
  }
  if (closeBox) PaintCloseBox(p, MessageCloseBox(size.width()), closePressed);
  // PaintFrame expects one less than the height: 199 for a box 200 high.
  PaintFrame(p, size.width(), size.height() - 1);
}

}  // namespace install
