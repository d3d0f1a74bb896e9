// The push button of every window: a glossy red face with a white caption cut from a
// two-row sprite, grey when disabled, sunken while pressed, and a Click 100 ms after release.
#pragma once
#include <QImage>
#include <QString>

#include "controls/SurfaceWidget.h"

class AppTimer;

class usrKnopka : public SurfaceWidget {
  Q_OBJECT
 public:
  explicit usrKnopka(QWidget *parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on) { setEnabled(on); }
  void SetBgColor(quint32 bgr);
  // True: the focus frame is never drawn.
  bool NoFocus = false;

  bool ClickPending() const;
  int FaceWidth() const { return w_; }
  // The control's height whatever its host asks, and the face's: one sprite row.
  static constexpr int kHeight = 34;
  static constexpr int kFaceHeight = 28;
  const QImage &Strip() const { return strip_; }

 Q_SIGNALS:
  void Click();

 protected:
  void resizeEvent(QResizeEvent *e) override;
  void changeEvent(QEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;

 private:
  void BuildFace();
  void NormalLook(int row);
  void PressedLook();
  void FocusFrame(quint32 bgr);
  bool OnFace(const QPointF &p) const;
  void TimerFired();

  QString caption_;
  QImage strip_;
  int w_ = 0;
  int pressedKey_ = 0;
  quint32 bgColor_ = Bgr::kFace;
  AppTimer *tmrKnopka_;
};
