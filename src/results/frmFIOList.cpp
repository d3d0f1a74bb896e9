// The pick list of the pupils listed in the chosen results file: a surname box over the
// list of placeholder rows, Accept and Cancel; the surname is checked before it is taken.
#include "results/frmFIOList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "results/VvodFIOm.h"

frmFIOList::frmFIOList() {
  setObjectName(QStringLiteral("frmFIOList"));
  const LanguageTexts &t = Txt();
  setFixedSize(433, 439);
  CentreOnScreen();
  FormCaptionM::FormCaption(*this, t.TxtFamiliyaTestiruemogo);

  txt_ = new QLineEdit(this);
  txt_->setGeometry(8, 40, 417, 28);
  txt_->setFont(SkinFont::Sans(16, true));
  txt_->installEventFilter(this);
  list_ = new QListWidget(this);
  list_->setGeometry(8, 72, 417, 324);
  list_->setFont(SkinFont::Sans(16, true));
  list_->addItems(VvodFIOm::PlaceholderSurnames());
  std::tie(kOK_, kNO_) = AcceptAndClose(112, 400, [this] { kOK_Click(); });
  // Accept is off until the box's text changes to something not empty. The prefill below runs
  // before textChanged is connected, so it does not switch Accept on by itself.
  kOK_->SetEnabled(false);
  CloseBox()->setToolTip(t.frmForma.picClose);

  const QString &surname = Results().FIOUchenika;
  if (!surname.isEmpty()) {
    txt_->setText(surname);
    txt_->selectAll();
  }
  connect(txt_, &QLineEdit::textChanged, this, [this](const QString &text) { kOK_->SetEnabled(!text.isEmpty()); });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) txt_->setText(list_->item(row)->text());
  });
  // A click on the row that is already current changes no row, so this second connection is what
  // puts its surname back over typed text.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { txt_->setText(item->text()); });
}

void frmFIOList::ShowDialog() {
  frmFIOList dialog;
  dialog.ShowModal();
}

void frmFIOList::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  txt_->setFocus();
}

// The arrows move the list's row while the focus stays in the box, and currentRowChanged copies
// the surname up. There is no wrapping: with five rows, Down on row 4 and Up on row 0 do nothing.
// With no current row, Down takes row 0.
bool frmFIOList::eventFilter(QObject *watched, QEvent *event) {
  if (watched != txt_ || event->type() != QEvent::KeyPress) return SkinnedWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  const int row = list_->currentRow();
  if (key == Qt::Key_Up) {
    if (row > 0) list_->setCurrentRow(row - 1);
    return true;
  }
  if (key == Qt::Key_Down) {
    if (row < 0 && list_->count() > 0) list_->setCurrentRow(0);
    else if (row >= 0 && row < list_->count() - 1) list_->setCurrentRow(row + 1);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (kOK_->Enabled()) kOK_Click();
    // Enter is consumed even while Accept is off, so it goes no further than the box.
    return true;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmFIOList::kOK_Click() {
  if (IsUnloaded() || !kOK_->Enabled()) return;
  int bad = -1;
  // For a bad character `bad` is its position in the text, and that one character is selected for
  // retyping. Each refusal leaves the dialog open and does not touch FormMode here.
  switch (VvodFIOm::AcceptSurname(txt_->text(), &bad)) {
    case VvodFIOm::SurnameCheck::BadCharacter:
      txt_->setSelection(bad, 1);
      txt_->setFocus();
      return;
    case VvodFIOm::SurnameCheck::Empty:
    case VvodFIOm::SurnameCheck::Recorded: txt_->setFocus(); return;
    case VvodFIOm::SurnameCheck::Accepted:
      Shell().FormMode = FioListMode::Accepted;
      Close();
      return;
  }
}
