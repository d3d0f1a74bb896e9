// A picture box to draw on: clearing, outlined and filled boxes, lines, text at a current
// position with its width in the box's font, and copying part of another picture.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class Canvas {
 public:
  explicit Canvas(int width = 0, int height = 0, QColor back = Qt::white);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Changes the size; what lies inside both sizes is kept, the rest takes the back colour.
  void SetSize(int width, int height);

  QColor BackColor() const { return back_; }
  void SetBackColor(QColor c) { back_ = c; }
  QColor ForeColor() const { return fore_; }
  void SetForeColor(QColor c) { fore_ = c; }
  // The font of text and text widths; "MS Sans Serif" and "Times New Roman" are drawn
  // with their metric-compatible stand-ins.
  void SetFont(const QString &family, double pointSize, bool bold);
  const QFont &Font() const { return font_; }

  // Fills the picture with the back colour and puts the current position at (0, 0).
  void Clear();
  // An outlined box whose corners (x1, y1) and (x2, y2) both belong to it.
  void Box(int x1, int y1, int x2, int y2, QColor color);
  // A filled box, both corners included.
  void FilledBox(int x1, int y1, int x2, int y2, QColor color);
  // A line from (x1, y1) to (x2, y2).
  void Line(int x1, int y1, int x2, int y2, QColor color);

  // The current position of text; Print draws its top-left corner there.
  double CurrentX = 0;
  double CurrentY = 0;
  // Draws text in the fore colour at the current position, then moves the current
  // position to the start of the next line.
  void Print(const QString &text);
  // Width and height of text in the current font, in pixels.
  double TextWidth(const QString &text) const;
  double TextHeight(const QString &text = QStringLiteral("W")) const;

  // Copies the part (sx, sy, w, h) of `source` to (dx, dy); w or h below 0 take the whole
  // source.
  void Copy(const QImage &source, int dx, int dy, int sx = 0, int sy = 0, int w = -1, int h = -1);
  void Copy(const Canvas &source, int dx, int dy, int sx = 0, int sy = 0, int w = -1, int h = -1) {
    Copy(source.Image(), dx, dy, sx, sy, w, h);
  }

  const QImage &Image() const { return image_; }
  QColor PixelAt(int x, int y) const;

 private:
  QImage image_;
  QColor back_;
  QColor fore_ = Qt::black;
  QFont font_;
};
