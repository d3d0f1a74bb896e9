// Build-time generator of the installer's icons: the program's icon and the icon of test
// files, as 48-pixel PNG pictures for the desktop's icon theme.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>

namespace {
constexpr int kSize = 48;

// A check mark over a ruled sheet: writing and taking tests.
void PaintMark(QPainter &p, const QRectF &r, const QColor &colour) {
  // The points are fractions of `r`, so the mark scales with it: in the program icon's 28-pixel
  // box at 10, it starts at (13.36, 25.4), turns at (21.2, 32.96) and ends at (35.2, 15.04), with
  // a pen 4.48 wide.
  QPainterPath mark;
  mark.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
  mark.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.82);
  mark.lineTo(r.left() + r.width() * 0.90, r.top() + r.height() * 0.18);
  p.setPen(QPen(colour, r.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A brush would fill the open path as a triangle.
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
}

QImage ProgramIcon() {
  QImage img(kSize, kSize, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before painting.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, 0, kSize);
  face.setColorAt(0, QColor(0xE0, 0x40, 0x40));
  face.setColorAt(1, QColor(0x90, 0x10, 0x10));
  p.setPen(QPen(QColor(0x50, 0x08, 0x08), 2));
  p.setBrush(face);
  // The 2-pixel pen straddles the edge, so the outline runs from 2 to 46 and isn't clipped.
  p.drawRoundedRect(QRectF(3, 3, kSize - 6, kSize - 6), 9, 9);
  PaintMark(p, QRectF(10, 10, kSize - 20, kSize - 20), Qt::white);
  return img;
}

QImage TestFileIcon() {
  QImage img(kSize, kSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath sheet;
  // A sheet of 32 by 44 pixels with its top right corner cut off from (30, 2) to (40, 12).
  sheet.moveTo(8, 2);
  sheet.lineTo(30, 2);
  sheet.lineTo(40, 12);
  sheet.lineTo(40, 46);
  sheet.lineTo(8, 46);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setPen(QPen(QColor(0xA0, 0xA0, 0xC0), 1.5));
  // Four lines, at 18, 24, 30 and 36: below the cut corner and 4 pixels in from either side.
  for (int y = 18; y <= 40; y += 6) p.drawLine(12, y, 36, y);
  PaintMark(p, QRectF(14, 16, 22, 22), QColor(0xC0, 0x20, 0x20));
  return img;
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeInstallIcons <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // save doesn't create folders, so `folder` must exist; a failure here leaves the second icon
  // unwritten.
  if (!ProgramIcon().save(folder + QStringLiteral("/brivel.png"), "PNG")) return 1;
  if (!TestFileIcon().save(folder + QStringLiteral("/application-x-brivel-test.png"), "PNG")) return 1;
  return 0;
}
