// The grade threshold editor: how many grades (1 to 26) and from which percentage each
// starts, edited on the lines of a grades page and handed back to it on OK.
#include "params/frmOcenka.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "params/Param3.h"
#include "params/ParamControls.h"
#include "platform/NumberText.h"

namespace {
constexpr int kMaxIndex = 25;  // grades A to Z

}  // namespace

frmOcenka::frmOcenka(Param3 &page) : SkinnedWindow(nullptr, Qt::Dialog), page_(page) {
  setObjectName(QStringLiteral("frmOcenka"));
  const LanguageTexts &t = Txt();
  setFixedSize(240, 391);
  SetBackground(0xC8D0D4);
  if (QScreen *screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  FormCaptionM::FormCaption(*this, t.TxtOcenka);
  lstOcenka_ = new QListWidget(this);
  lstOcenka_->setFont(SkinFont::Sans(13, true));
  lstOcenka_->setGeometry(8, 40, 225, 244);
  kPlus_ = ParamControls::Button(this, 8, 288, 33, 25, QStringLiteral("+"));
  kMinus_ = ParamControls::Button(this, 48, 288, 33, 25, QStringLiteral("-"));
  label1_ = ParamControls::Label(this, 8, 323, 180);
  label1_->setText(t.TxtOcenka);
  txtOcenka_ = ParamControls::DigitsBox(this, 192, 320, 41, 3);
  txtOcenka_->hide();
  txtOcenka_->installEventFilter(this);
  kOK_ = ParamControls::Button(this, 24, 352, 97, 28, t.TxtPrinyat);
  kNO_ = ParamControls::Button(this, 128, 352, 97, 28, t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);

  lstOcenka_->addItems(page_.ListOcenka());
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  n_ = lstOcenka_->count() - 1;
  for (int i = 0; i <= n_; ++i) percent_.push_back(Param3::LineThreshold(lstOcenka_->item(i)->text()));
  kPlus_->SetEnabled(n_ < kMaxIndex);
  kMinus_->SetEnabled(n_ >= 0);
  kOK_->SetEnabled(n_ >= 0);

  connect(lstOcenka_, &QListWidget::currentRowChanged, this, [this](int row) { lstOcenka_Click(row); });
  connect(txtOcenka_, &QLineEdit::textChanged, this, [this] { txtOcenka_Change(); });
  connect(kPlus_, &usrKnopka::Click, this, [this] { kPlus_Click(); });
  connect(kMinus_, &usrKnopka::Click, this, [this] { kMinus_Click(); });
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmOcenka::ShowDialog(Param3 &page) {
  frmOcenka dialog(page);
  dialog.ShowModal();
}

QString frmOcenka::Line(int i) const {
  return Param3::GradeLineOf(i, n_, percent_[static_cast<size_t>(i)]);
}

void frmOcenka::Rebuild() {
  const int current = lstOcenka_->currentRow();
  const QSignalBlocker block(lstOcenka_);
  lstOcenka_->clear();
  for (int i = 0; i <= n_; ++i) lstOcenka_->addItem(Line(i));
  if (current >= 0 && current <= n_) lstOcenka_->setCurrentRow(current);
}

void frmOcenka::lstOcenka_Click(int index) {
  if (index < 0 || index > n_) return;
  selected_ = index;
  label1_->setText(Txt().TxtOcenka + u' ' + Param3::GradeName(index, n_));
  txtOcenka_->setVisible(index >= 1);
  updating_ = true;
  txtOcenka_->setText(QString::number(percent_[static_cast<size_t>(index)]));
  updating_ = false;
}

void frmOcenka::txtOcenka_Change() {
  if (updating_ || selected_ < 0 || selected_ > n_) return;
  const int v = NumberText::LeadingInt(txtOcenka_->text());
  if (v > 100) return;
  percent_[static_cast<size_t>(selected_)] = v;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  lstOcenka_->item(selected_)->setText(Line(selected_));
}

void frmOcenka::kPlus_Click() {
  if (n_ >= kMaxIndex) return;
  ++n_;
  percent_.resize(static_cast<size_t>(n_) + 1);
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
  percent_.resize(static_cast<size_t>(n_ + 1));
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
    if (percent_[static_cast<size_t>(i - 1)] < percent_[static_cast<size_t>(i)]) continue;
    lstOcenka_->setCurrentRow(i);
    txtOcenka_->setFocus();
    kOK_->SetEnabled(true);
    MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Проценты идут не по возрастанию.")
                                      : QStringLiteral("Percent are not in ascending."),
                 1);
    return;
  }
  QStringList lines;
  for (int i = 0; i < lstOcenka_->count(); ++i) lines << lstOcenka_->item(i)->text();
  page_.NewOcenki(lines);
  Unload();
}

bool frmOcenka::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtOcenka_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up && selected_ >= 2) {
      lstOcenka_->setCurrentRow(selected_ - 1);
      return true;
    }
    if (key == Qt::Key_Down && selected_ >= 0 && selected_ < n_) {
      lstOcenka_->setCurrentRow(selected_ + 1);
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}
