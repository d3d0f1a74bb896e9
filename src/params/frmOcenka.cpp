// The grade threshold editor: how many grades (1 to 26) and from which percentage each
// starts, edited on the lines of a grades page and handed back to it on OK.
#include "params/frmOcenka.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "params/Param3.h"
#include "platform/NumberText.h"

namespace {
// Bounds n_, which is the index of the last grade rather than a count: 26 grades give n_ = 25 and
// an empty list gives -1.
constexpr int kMaxIndex = 25;  // grades A to Z
}  // namespace

frmOcenka::frmOcenka(Param3 &page)
    : GradeListEditor(page, {QStringLiteral("frmOcenka"), Txt().TxtOcenka, QStringLiteral("lstOcenka"),
                             QStringLiteral("txtOcenka"), QSize(240, 391), QRect(8, 40, 225, 244), 288, QRect(8, 323, 180, 20),
                             QRect(192, 320, 41, 28), 3, QPoint(24, 352), 1}) {
  label1_->setText(Txt().TxtOcenka);
  list_->addItems(page_.ListOcenka());
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  n_ = list_->count() - 1;
  // The thresholds are parsed back out of the page's own text lines, so percent_ starts with one
  // entry per line.
  for (int i = 0; i <= n_; ++i) percent_.push_back(Param3::LineThreshold(list_->item(i)->text()));
  kPlus_->SetEnabled(n_ < kMaxIndex);
  kMinus_->SetEnabled(n_ >= 0);
  kOK_->SetEnabled(n_ >= 0);
}

void frmOcenka::ShowDialog(Param3 &page) {
  frmOcenka dialog(page);
  dialog.ShowModal();
}

// The line's text depends on n_ as well as on the grade's own index, which is why a change in the
// number of grades redraws the whole list.
QString frmOcenka::Line(int i) const { return Param3::GradeLineOf(i, n_, percent_[static_cast<size_t>(i)]); }

void frmOcenka::Rebuild() {
  {
    // The block covers just the clearing and refilling. It ends before setCurrentRow, whose
    // signals have to get through.
    const QSignalBlocker block(list_);
    list_->clear();
    for (int i = 0; i <= n_; ++i) list_->addItem(Line(i));
  }
  // The chosen line is chosen again, its label following the grade's new name; with none
  // chosen, none is.
  if (selected_ >= 0 && selected_ <= n_) list_->setCurrentRow(selected_);
}

void frmOcenka::RowClick(int index) {
  if (index < 0 || index > n_) return;
  selected_ = index;
  label1_->setText(Txt().TxtOcenka + u' ' + Param3::GradeName(index, n_));
  // The first grade gets no box, so its threshold stays as it was loaded or added.
  box_->setVisible(index >= 1);
  // Setting the text from code raises the same change as typing; the flag makes BoxChange ignore
  // it.
  updating_ = true;
  box_->setText(QString::number(percent_[static_cast<size_t>(index)]));
  updating_ = false;
}

void frmOcenka::BoxChange() {
  if (updating_ || selected_ < 0 || selected_ > n_) return;
  const int v = NumberText::LeadingInt(box_->text());
  // A number above 100 is dropped and the last accepted one stays: typing 505 stores 5, then 50,
  // and keeps 50.
  if (v > 100) return;
  percent_[static_cast<size_t>(selected_)] = v;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  list_->item(selected_)->setText(Line(selected_));
}

void frmOcenka::kPlus_Click() {
  if (n_ >= kMaxIndex) return;
  ++n_;
  percent_.resize(static_cast<size_t>(n_) + 1);
  // The new grade starts at 0, so with a grade before it kOK_Click refuses the list until a higher
  // percentage is entered.
  percent_[static_cast<size_t>(n_)] = 0;
  Rebuild();
  if (n_ == 0) {
    kMinus_->SetEnabled(true);
    kOK_->SetEnabled(true);
  }
  if (n_ == kMaxIndex) kPlus_->SetEnabled(false);
}

void frmOcenka::kMinus_Click() {
  if (n_ < 0) return;
  --n_;
  percent_.resize(static_cast<size_t>(n_) + 1);
  // The choice is dropped before Rebuild, which would otherwise work with the index of a grade
  // that is gone.
  if (selected_ > n_) selected_ = -1;
  if (n_ == -1) {
    kMinus_->SetEnabled(false);
    kOK_->SetEnabled(false);
  }
  Rebuild();
  if (n_ < kMaxIndex) kPlus_->SetEnabled(true);
}

void frmOcenka::kOK_Click() {
  kOK_->SetEnabled(false);
  for (int i = 1; i <= n_; ++i) {
    // Each threshold must be strictly above the one before. With 0, 50, 50 the loop stops at i =
    // 2, chooses that line and keeps the editor open.
    if (percent_[static_cast<size_t>(i - 1)] < percent_[static_cast<size_t>(i)]) continue;
    list_->setCurrentRow(i);
    box_->setFocus();
    kOK_->SetEnabled(true);
    MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Проценты идут не по возрастанию.")
                                      : QStringLiteral("Percent are not in ascending."),
                 1);
    return;
  }
  QStringList lines;
  // The page receives the lines as displayed, in the same text form the constructor reads.
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  page_.NewOcenki(lines);
  Unload();
}
