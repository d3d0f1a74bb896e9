// The grade comments editor: one text per grade, edited on a copy of the working comment
// set and written back on OK, after which the grades page shows them.
#include "params/frmOcenkaKoment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "params/Param3.h"
#include "params/ParamControls.h"
#include "platform/Canvas.h"

frmOcenkaKoment::frmOcenkaKoment(Param3 &page) : SkinnedWindow(nullptr, Qt::Dialog), page_(page) {
  setObjectName(QStringLiteral("frmOcenkaKoment"));
  const LanguageTexts &t = Txt();
  const ModelState &m = Model();
  setFixedSize(607, 335);
  SetBackground(0xC8D0D4);
  if (QScreen *screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  FormCaptionM::FormCaption(*this, t.TxtKommentOcenok);
  list_ = new QListWidget(this);
  list_->setFont(SkinFont::Sans(13, true));
  list_->setGeometry(8, 40, 593, 164);
  kPlus_ = ParamControls::Button(this, 8, 208, 33, 25, QStringLiteral("+"));
  kMinus_ = ParamControls::Button(this, 48, 208, 33, 25, QStringLiteral("-"));
  label1_ = ParamControls::Label(this, 8, 243, 593);
  txtComment_ = ParamControls::TextBox(this, 8, 264, 593);
  txtComment_->hide();
  txtComment_->installEventFilter(this);
  kOK_ = ParamControls::Button(this, 208, 296, 97, 28, t.TxtPrinyat);
  kNO_ = ParamControls::Button(this, 312, 296, 97, 28, t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);

  n_ = m.KolKommentDefault;
  comments_ = m.KommentOcenokDefault.mid(0, n_ + 1);
  while (comments_.size() < n_ + 1) comments_ << QString();
  for (int i = 0; i <= n_; ++i) list_->addItem(Line(i));
  kMinus_->SetEnabled(n_ >= 0);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { listComOcenka_Click(row); });
  connect(txtComment_, &QLineEdit::textChanged, this, [this] { txtComment_Change(); });
  connect(kPlus_, &usrKnopka::Click, this, [this] { kPlus_Click(); });
  connect(kMinus_, &usrKnopka::Click, this, [this] { kMinus_Click(); });
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmOcenkaKoment::ShowDialog(Param3 &page) {
  frmOcenkaKoment dialog(page);
  dialog.ShowModal();
}

QString frmOcenkaKoment::Line(int i) const {
  return Txt().TxtOcenka + Param3::GradeName(i, Model().KolOcenokDefault) + u' ' + comments_.value(i);
}

void frmOcenkaKoment::listComOcenka_Click(int index) {
  if (index < 0 || index >= list_->count()) return;
  selected_ = index;
  label1_->setText(Txt().TxtOcenka + u' ' + QString::number(index + 1));
  updating_ = true;
  txtComment_->setText(comments_.value(index));
  updating_ = false;
  txtComment_->show();
}

void frmOcenkaKoment::txtComment_Change() {
  if (updating_ || selected_ < 0 || selected_ >= list_->count()) return;
  comments_[selected_] = txtComment_->text();
  list_->item(selected_)->setText(Line(selected_));
}

void frmOcenkaKoment::kPlus_Click() {
  ++n_;
  // Growing keeps what the array holds; a shorter array is cut to the new size.
  while (comments_.size() < n_ + 1) comments_ << QString();
  comments_ = comments_.mid(0, n_ + 1);
  list_->addItem(Line(n_));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  list_->setCurrentRow(n_);
  kMinus_->SetEnabled(true);
  txtComment_->show();
  txtComment_->setFocus();
}

void frmOcenkaKoment::kMinus_Click() {
  if (list_->count() == 0) return;
  delete list_->takeItem(list_->count() - 1);
  n_ = list_->count() - 1;
  if (selected_ > n_) selected_ = -1;
  txtComment_->setVisible(n_ >= 0);
  kMinus_->SetEnabled(n_ >= 0);
}

void frmOcenkaKoment::kOK_Click() {
  ModelState &m = Model();
  m.KolKommentDefault = n_;
  m.KommentOcenokDefault = comments_.mid(0, n_ + 1);
  page_.chComOcenki_Click();
  Unload();
}

bool frmOcenkaKoment::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtComment_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up && selected_ > 0) {
      list_->setCurrentRow(selected_ - 1);
      return true;
    }
    if (key == Qt::Key_Down && selected_ >= 0 && selected_ < n_) {
      list_->setCurrentRow(selected_ + 1);
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}
