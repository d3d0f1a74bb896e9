// A picture box of the run's windows: its own picture with back and fore colours, a
// font and the current text position, drawn through the platform canvas.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "platform/Canvas.h"

class PictureBox {
 public:
  explicit PictureBox(int width = 0, int height = 0, QColor back = Qt::white);

  // The size stays as set, also while one side is 0 and the picture holds nothing.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changes the size; what lies inside both sizes is kept, the rest takes the back colour.
  void SetSize(int width, int height);

  QColor BackColor;
  QColor ForeColor = Qt::black;
  QFont Font;
  // Where Print puts the top-left corner of its text.
  double CurrentX = 0;
  double CurrentY = 0;

  // Fills the picture with the back colour; the current position goes to (0, 0).
  void Clear();
  // Boxes and lines include both corners.
  void Box(int x1, int y1, int x2, int y2, QColor color);
  void FilledBox(int x1, int y1, int x2, int y2, QColor color);
  void Line(int x1, int y1, int x2, int y2, QColor color);
  // Prints in the fore colour at the current position and moves it to the next line.
  void Print(const QString &text);
  double TextWidth(const QString &text) const;
  double TextHeight() const;
  // Copies the part (sx, sy, w, h) of `source` to (dx, dy); w or h below 0 take the rest
  // of the source.
  void Copy(const QImage &source, int dx, int dy, int sx = 0, int sy = 0, int w = -1, int h = -1);

  const QImage &Image() const { return image_; }
  QColor PixelAt(int x, int y) const;

 private:
  QImage image_;
  int width_ = 0;
  int height_ = 0;
};
