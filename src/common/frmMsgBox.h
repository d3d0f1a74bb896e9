// The installer's message box, which tells that the screen scale must be 96 pixels per
// inch, and the drawing it shares with the server's windows: frame, caption, wrapping.
#pragma once
#include <QDialog>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace install {

class usrKnopka;

// The lines of `text`: a paragraph at every CR LF (an empty one gives an empty line),
// each wrapped greedily so that a line ends only after one of `breakAfter` or at its
// paragraph's end and passes `maxWidth` only when one word is wider than that.
QStringList WrapLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width,
                      const QString &breakAfter);
// The 3-D frame of a skinned window of inner size `w` x `h + 1`: four rectangle outlines,
// white, grey, face and black.
void PaintFrame(QPainter &p, int w, int h);
// The caption bar picture stretched over `width` pixels at (3, 3), 29 pixels high.
void PaintCaptionBar(QPainter &p, int width);
// The close box (21 x 19), drawn pressed or not.
void PaintCloseBox(QPainter &p, const QPoint &at, bool pressed);
// The caption font of the skinned windows.
QFont CaptionFont();

class frmMsgBox : public QDialog {
  Q_OBJECT
 public:
  // `openHelp` opens a page of the program folder (the shell's opener in the program);
  // the button and the close box open the scale help page, and the installer then ends.
  frmMsgBox(int nmJazik, const QString &appPath, std::function<void(const QString &)> openHelp,
            QWidget *parent = nullptr);

  const QStringList &Lines() const { return lines_; }
  usrKnopka *Knopka() const { return knopka_; }
  // The help page that the box opens.
  QString HelpPage() const;

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  void Finish();

  int nmJazik_;
  QString appPath_;
  std::function<void(const QString &)> openHelp_;
  QString title_;
  QStringList lines_;
  usrKnopka *knopka_;
  bool closePressed_ = false;
};

}  // namespace install
