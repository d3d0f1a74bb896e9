// The grade comments editor: one text per grade, edited on a copy of the working comment
// set and written back on OK, after which the grades page shows them.
#include "params/frmOcenkaKoment.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "controls/usrKnopka.h"
#include "params/Param3.h"
#include "params/ParamControls.h"

frmOcenkaKoment::frmOcenkaKoment(Param3 &page)
    : GradeListEditor(page, {QStringLiteral("frmOcenkaKoment"), Txt().TxtKommentOcenok, QStringLiteral("listComOcenka"),
                             QStringLiteral("txtComment"), QSize(607, 335), QRect(8, 40, 593, 164), 208, QRect(8, 243, 593, 20),
                             QRect(8, 264, 593, 28), 0, QPoint(208, 296), 0}) {
  const ModelState &m = Model();
  n_ = m.KolKommentDefault;
  comments_ = m.KommentOcenokDefault.mid(0, n_ + 1);
  while (comments_.size() < n_ + 1) comments_ << QString();
  for (int i = 0; i <= n_; ++i) list_->addItem(Line(i));
  kMinus_->SetEnabled(n_ >= 0);
}

void frmOcenkaKoment::ShowDialog(Param3 &page) {
  frmOcenkaKoment dialog(page);
  dialog.ShowModal();
}

QString frmOcenkaKoment::Line(int i) const {
  return Txt().TxtOcenka + Param3::GradeName(i, Model().KolOcenokDefault) + u' ' + comments_.value(i);
}

void frmOcenkaKoment::RowClick(int index) {
  if (index < 0 || index >= list_->count()) return;
  selected_ = index;
  label1_->setText(Txt().TxtOcenka + u' ' + QString::number(index + 1));
  updating_ = true;
  box_->setText(comments_.value(index));
  updating_ = false;
  box_->show();
}

void frmOcenkaKoment::BoxChange() {
  if (updating_ || selected_ < 0 || selected_ >= list_->count()) return;
  comments_[selected_] = box_->text();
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
  box_->show();
  box_->setFocus();
}

void frmOcenkaKoment::kMinus_Click() {
  if (list_->count() == 0) return;
  // The list would make the line above current and chosen in place of a current line
  // that goes.
  if (list_->currentRow() == list_->count() - 1) ParamControls::ChooseNone(list_);
  delete list_->takeItem(list_->count() - 1);
  n_ = list_->count() - 1;
  if (selected_ > n_) selected_ = -1;
  if (n_ < 0) box_->hide();
  kMinus_->SetEnabled(n_ >= 0);
}

void frmOcenkaKoment::kOK_Click() {
  ModelState &m = Model();
  m.KolKommentDefault = n_;
  m.KommentOcenokDefault = comments_.mid(0, n_ + 1);
  page_.chComOcenki_Click();
  Unload();
}
