// The check box of the windows: a box drawn from three cells (empty, ticked, pressed), a
// caption engraved when disabled, the focus frame, and Click on every change of the value.
#pragma once
#include <QString>

#include "controls/SurfaceWidget.h"

class usrCheck : public SurfaceWidget {
  Q_OBJECT
 public:
  explicit usrCheck(QWidget *parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  int Value() const { return value_; }
  // Stores 0 or 1, paints the box and raises Click, also when the value is unchanged.
  void SetValue(int value);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on);

 Q_SIGNALS:
  void Click();

 protected:
  void resizeEvent(QResizeEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;

 private:
  void PaintCaption();
  void PaintCell(int cell);
  void PressedLook();
  void ReleasedLook();
  void FocusFrame(quint32 bgr);

  QString caption_;
  int value_ = 0;
  int press_ = 0;
};
