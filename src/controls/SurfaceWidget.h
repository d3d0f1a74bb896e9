// Widgets that keep what was drawn on them, like the program's picture boxes: a surface
// image the size of the widget, painted to the screen on every repaint.
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/Canvas.h"

class Surface {
 public:
  // Resizes the surface, keeping what was drawn and filling new parts with `bgr`.
  void Fit(const QSize &size, quint32 bgr);
  QImage &Image() { return image_; }
  const QImage &Image() const { return image_; }
  void PaintOn(QWidget *widget) const;

 private:
  QImage image_;
};

class SurfaceWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SurfaceWidget(QWidget *parent = nullptr);
  // A canvas over the surface; the widget repaints afterwards.
  Canvas Draw();
  const QImage &SurfaceImage() const { return surface_.Image(); }
  void SetBackground(quint32 bgr) { background_ = bgr; }
  quint32 Background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;

 private:
  Surface surface_;
  quint32 background_ = Bgr::kFace;
};
