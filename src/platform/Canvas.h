// Drawing in the manner of the program's picture boxes: boxes that include both corners,
// text printed from its top-left corner, colours given as &HBBGGRR numbers, pixel fonts.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace Bgr {
// The colour of an &HBBGGRR number.
QColor Color(quint32 bgr);
constexpr quint32 kFace = 0xC8D0D4;  // RGB 212, 208, 200
constexpr quint32 kGrey = 0x808080;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kFocus = 0xC0FFC0;  // RGB 192, 255, 192
}

namespace SkinFont {
// "Times New Roman" at a pixel size (15.75 pt = 21 px, 14.25 pt = 19 px, 14 pt = 19 px,
// 21.75 pt = 29 px, 36 pt = 48 px); metric-compatible stand-ins where it is missing.
QFont Serif(int px, bool bold);
// "MS Sans Serif" at a pixel size (9.75 pt = 13 px).
QFont Sans(int px, bool bold);
}

class Canvas {
 public:
  explicit Canvas(QImage *image) : image_(image) {}

  QImage &Image() { return *image_; }
  int Width() const { return image_->width(); }
  int Height() const { return image_->height(); }

  void Clear(quint32 bgr);
  // An unfilled one-pixel box with both corners; parts outside the surface are clipped.
  void Box(int x1, int y1, int x2, int y2, quint32 bgr);
  // A filled box with both corners.
  void FillBox(int x1, int y1, int x2, int y2, quint32 bgr);
  // A one-pixel line, both end points drawn.
  void Line(int x1, int y1, int x2, int y2, quint32 bgr);
  // Text whose character cell starts at (x, y).
  void Print(int x, int y, const QString &text, const QFont &font, quint32 bgr);
  // Copies `from` of `src` to `to`, stretched when the sizes differ.
  void Copy(const QImage &src, const QRect &from, const QRect &to);
  void Copy(const QImage &src, const QRect &from, const QPoint &to);

  static int TextWidth(const QString &text, const QFont &font);
  static double TextWidthF(const QString &text, const QFont &font);
  // The longest beginning of `text` whose `width` is at most `limit` pixels. No character
  // is narrower than a pixel, so at most `limit` characters are looked at, and the length
  // is searched by halves: a few measurements whatever the length of `text`.
  static QString FittingBeginning(const QString &text, double limit, const std::function<double(const QString &)> &width);

 private:
  QImage *image_;
};
