// The report of the libraries the loader cannot load: one row per library, each with a
// button that searches the web for it, in a list that scrolls by mouse and keys.
#pragma once
#include <QDialog>
#include <QStringList>

class QScrollBar;

namespace install {

// The address of a web search for `name` followed by "download".
QString SearchAddress(const QString &name);
// Opens the web search for `name` outside.
void SearchWeb(const QString &name);

class frmOtchet : public QDialog {
  Q_OBJECT
 public:
  explicit frmOtchet(QWidget *parent = nullptr);

  const QStringList &HeadingLines() const { return heading_; }
  // The list top T, below the heading.
  int ListTop() const { return T_; }
  int ContentHeight() const;
  QWidget *picText() const { return picText_; }
  QScrollBar *VScroll1() const { return vscroll_; }
  int Highlighted() const { return highlighted_; }

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;
  bool event(QEvent *e) override;

 private:
  void PaintText(QPainter &p);
  void TextMouseMove(const QPoint &at);
  void TextKeyPress(int key);
  void TextKeyRelease(int key);
  void ScrollTo(int value);

  QString title_;
  QStringList heading_;
  int T_ = 0;
  int highlighted_ = -1;
  int pressed_ = -1;
  bool closeArmed_ = false;
  QWidget *picBox_;
  QWidget *picText_;
  QScrollBar *vscroll_;
};

}  // namespace install
