// The server's message box: a skinned modal window with the wrapped text of MsgBoxText
// and one to three buttons by MsgBoxType; the answer goes back into MsgBoxType.
#pragma once
#include <QDialog>
#include <QStringList>
#include <vector>

namespace install {
class usrKnopka;
}

namespace server {

class frmMsgBox : public QDialog {
  Q_OBJECT
 public:
  explicit frmMsgBox(QWidget *parent = nullptr);

  const QStringList &Lines() const { return lines_; }
  const std::vector<install::usrKnopka *> &Buttons() const { return buttons_; }
  QString Title() const { return title_; }

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  bool InCloseBox(const QPoint &p) const;

  QString title_;
  QStringList lines_;
  std::vector<install::usrKnopka *> buttons_;
  bool hasCloseBox_ = false;
  bool closePressed_ = false;
};

// Shows frmMsgBox modally for MsgBoxText and MsgBoxType; with BRIVEL_SERVER_MESSAGES set
// to "stderr" the text goes to the standard error stream instead and nothing waits.
void ShowMsgBox(QWidget *parent);

}  // namespace server
