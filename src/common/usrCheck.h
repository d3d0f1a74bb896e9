// The installer's check box: a painted box and caption that toggles on a completed
// press of the mouse or the Space key.
#pragma once
#include <QString>
#include <QWidget>

namespace install {

class usrCheck : public QWidget {
  Q_OBJECT
 public:
  explicit usrCheck(QWidget *parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString &caption);
  int Value() const { return value_; }
  void SetValue(int value);

 Q_SIGNALS:
  void Click();

 protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *) override;
  void focusOutEvent(QFocusEvent *) override;

 private:
  // A completed press: the value flips and the click goes out.
  void Toggle();
  void Release();

  QString caption_;
  int value_ = 0;
  int source_ = 0;  // 0 none, 1 mouse, 2 Space
  int H_ = 33;
  bool focusFrame_ = false;
};

}  // namespace install
