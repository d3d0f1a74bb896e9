// The installer's window: the language choice, the checks with their reports, and the
// final screen with the shortcut box and Close, which finishes the installation.
#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class AppTimer;
class QPainter;

namespace install {

class usrCheck;
class usrKnopka;

// The close box of an installer window `windowWidth` wide, in window coordinates.
QRect CloseBoxOf(int windowWidth);
// The installer's caption: the face, the caption bar, `title` centred in white at y = 4,
// the close box and the frame of three outlines.
void PaintCaption(QPainter &p, const QSize &size, const QString &title, bool closePressed);

// Shows the close box's tooltip "Закрыть" when `e` asks for a tooltip over it.
bool CloseBoxTip(QWidget *window, QEvent *e);

class frmForma : public QWidget {
  Q_OBJECT
 public:
  explicit frmForma(QWidget *parent = nullptr);
  ~frmForma() override;

  usrKnopka *Knopka(int index) const { return knopka_[index]; }
  usrCheck *chYarlyk() const { return chYarlyk_; }
  const QString &Caption() const { return caption_; }
  // The progress line while it is shown, else empty.
  QString ProgressText() const { return progressShown_ ? progress_ : QString(); }
  bool Ended() const { return ended_; }

 Q_SIGNALS:
  // The installer's work is over (installed or stopped by the scale message).
  void Done();

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *) override;
  bool event(QEvent *e) override;

 private:
  void KnopkaClick(int index);
  void KnopkaTick();
  void Step2Tick();
  void Finish();
  void End();

  usrKnopka *knopka_[3];
  usrCheck *chYarlyk_;
  QString caption_;
  QString progress_;
  bool progressShown_ = false;
  int lastButton_ = -9;
  bool closeArmed_ = false;
  bool ended_ = false;
  std::unique_ptr<AppTimer> tmrKnopka_;
  std::unique_ptr<AppTimer> tmrStep2_;
};

}  // namespace install
