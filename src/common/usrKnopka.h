// The installer's push button, also the server's: a painted face with a highlighted look
// while the mouse is over it, its click delivered 100 ms after the release.
#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class AppTimer;

namespace install {

class usrKnopka : public QWidget {
  Q_OBJECT
 public:
  explicit usrKnopka(QWidget *parent = nullptr);
  ~usrKnopka() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);
  void SetBgColor(const QColor &colour);
  // No focus frame is drawn.
  bool NoFocus = false;

  // The strip on show: 0 disabled, 1 normal, 2 highlighted; -1 while drawn pressed.
  int Look() const { return pressedLook_ ? -1 : strip_; }
  bool Watching() const;
  bool ClickPending() const;

 Q_SIGNALS:
  void Click();

 protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *) override;
  void focusOutEvent(QFocusEvent *) override;
  void changeEvent(QEvent *e) override;

 private:
  bool InArea(const QPoint &p) const;
  void ShowStrip(int strip);
  void PressedLook();
  void StopWatching();

  QString caption_;
  int W_ = 92;
  int strip_ = 1;
  bool pressedLook_ = false;
  bool pressed_ = false;
  bool highlighted_ = false;
  bool focusFrame_ = false;
  int key_ = 0;
  QRect screenRect_;
  QColor background_{0xD4, 0xD0, 0xC8};
  std::unique_ptr<AppTimer> tmrKnopka_;
  std::unique_ptr<AppTimer> tmrMouse_;
};

}  // namespace install
