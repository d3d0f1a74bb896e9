// The installer's message box, which tells that the screen scale must be 96 pixels per
// inch and then opens the help page on setting the scale.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

namespace install {

class usrKnopka;

class frmMsgBox : public QDialog {
  Q_OBJECT
 public:
  // `openHelp` opens a page of the program folder (the shell's opener in the program);
  // the button and the close box open the scale help page, and the installer then ends.
  frmMsgBox(int nmJazik, const QString &appPath, std::function<void(const QString &)> openHelp, QWidget *parent = nullptr);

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
