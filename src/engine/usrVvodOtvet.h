// The answer-entry key panel on the testing window: the prompt bar, the text box, the
// grid of answer letters with backspace, Accept, the Ru / En button and the close box,
// drawn from the key-panel model and handing every press to it.
#pragma once
#include <QWidget>

class KeyPanel;
class QLineEdit;
class usrKnopka;

class usrVvodOtvet : public QWidget {
  Q_OBJECT
 public:
  usrVvodOtvet(KeyPanel &model, QWidget *parent);

  // Brings the panel up to the model: place, text, buttons and pictures.
  void Sync();
  // The model is gone; the panel no longer touches it.
  void Detach();
  void FocusText();

  QLineEdit *txtOtvet() const { return txt_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kRuEn() const { return kRuEn_; }
  // Places of the drawn parts, in the panel's pixels.
  static QRect TitleRect() { return {3, 3, 465, 29}; }
  static QRect CloseRect() { return {446, 6, 21, 19}; }
  static QRect GridRect(int height) { return {8, 80, 260, height}; }
  static QRect BackRect() { return {268, 80, 25, 25}; }
  // The panel's own pictures: its background and the backspace key in both looks.
  static const QImage &Background();
  static const QImage &BackKey(bool pressed);

 protected:
  bool event(QEvent *e) override;
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  enum class Part { None, Title, Close, Grid, Back };
  Part PartAt(const QPoint &p) const;
  // The caret and selection of the text box go to the model, and the model's text back.
  void PushCaret();
  void PullText();
  void FocusChanged();

  KeyPanel *model_;
  QLineEdit *txt_;
  usrKnopka *kOK_;
  usrKnopka *kRuEn_;
  Part pressed_ = Part::None;
  QRect pressedRect_;
  qint64 drawnKey_ = 0;
  bool focusInside_ = false;
};
