// The installer's message box, which tells that the screen scale must be 96 pixels per
// inch and then opens the help page on setting the scale.
#include "common/frmMsgBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "common/FramePainting.h"
#include "common/usrKnopka.h"

namespace install {

frmMsgBox::frmMsgBox(int nmJazik, const QString &appPath, std::function<void(const QString &)> openHelp, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      nmJazik_(nmJazik),
      appPath_(appPath),
      openHelp_(std::move(openHelp)) {
  setModal(true);
  title_ = nmJazik_ == 1 ? QStringLiteral("Message") : QStringLiteral("Сообщение");
  const QString text = nmJazik_ == 1 ? QStringLiteral("Set the scale of the screen: 96 pixels/inch.")
                                     : QStringLiteral("Установите масштаб экрана: 96 точек/дюйм.");
  lines_ = MessageLines(text, QStringLiteral(" -"));
  resize(400, 122 + 20 * (static_cast<int>(lines_.size()) - 1));
  knopka_ = new usrKnopka(this);
  // Below the last line: a text wrapped to more lines than one would run under the button.
  knopka_->setGeometry(152, 80 + 20 * (static_cast<int>(lines_.size()) - 1), 98, 34);
  knopka_->SetCaption(QStringLiteral("Закрыть"));
  knopka_->setToolTip(QStringLiteral("Закрыть"));
  connect(knopka_, &usrKnopka::Click, this, &frmMsgBox::Finish);
  knopka_->setFocus();
}

QString frmMsgBox::HelpPage() const { return appPath_ + QStringLiteral("Help/Russian/Установка масштаба экрана.htm"); }

void frmMsgBox::Finish() {
  if (openHelp_) openHelp_(HelpPage());
  accept();
}

void frmMsgBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  PaintMessageBox(p, size(), title_, lines_, true, closePressed_);
}

void frmMsgBox::mousePressEvent(QMouseEvent *e) {
  closePressed_ = OnCaptionBox(e->position().toPoint(), MessageCloseBox(width()));
  update();
}

void frmMsgBox::mouseReleaseEvent(QMouseEvent *e) {
  const bool was = closePressed_;
  closePressed_ = false;
  update();
  if (was && OnCaptionBox(e->position().toPoint(), MessageCloseBox(width()))) Finish();
}

}  // namespace install
