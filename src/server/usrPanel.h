// One tab of the server's tab strip: its caption, its colour and a close picture that
// closes the tab when pressed and released on it.
#pragma once
#include <QString>
#include <QWidget>

namespace server {

class usrPanel : public QWidget {
  Q_OBJECT
 public:
  explicit usrPanel(QWidget *parent = nullptr);

  int MeIndex = 0;
  void NewFon(unsigned bgr);
  void NewText(const QString &text);
  void NoClose();
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  QPoint CloseOrigin() const;

  QString text_;
  QColor back_{0xE0, 0xE0, 0xE0};
  bool noClose_ = false;
  bool armed_ = false;
};

}  // namespace server
