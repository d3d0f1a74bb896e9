// The close and minimise boxes of the skinned windows: a 21 x 19 picture that shows its
// pressed picture on a press inside it and acts on a release inside it.
#pragma once
#include <QImage>
#include <QWidget>

class CaptionButton : public QWidget {
  Q_OBJECT
 public:
  CaptionButton(const QImage &normal, const QImage &pressed, QWidget *parent);
  bool IsPressedLook() const { return pressedLook_; }

  // The box counts a point as inside when 0 <= x <= 21 and 0 <= y <= 19.
  static bool Inside(const QPoint &p) { return p.x() >= 0 && p.x() <= 21 && p.y() >= 0 && p.y() <= 19; }

 Q_SIGNALS:
  // A release inside the box: the window closes (or minimises).
  void Activated();

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  QImage normal_;
  QImage pressed_;
  bool pressedLook_ = false;
};
