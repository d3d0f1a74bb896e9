// The header dialog of a results file: school, class, teacher, test name, password and
// protection, for a new results file (mode 0) or the open one with its pupils to rename
// or remove (mode 1).
#include "results/frmChangeRezultat.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "model/NoProbelM.h"
#include "platform/SettingsStore.h"
#include "results/ShowTablicaRezM.h"

namespace {

// Edits the header of a results file and, for an open one, its pupils, without touching the shared
// results before Accept. The constructor fills the fields and copies the rows into list2_;
// renaming and deleting work on that copy, and list1_ shows its surnames at the same indices.
// kOK_Click checks the fields, writes them to Results and then either prepares a new file or
// carries the pupil changes over to the typed-answer records, replaces the rows and rebuilds the
// table page. The school and teacher are also kept in the settings to fill the next new file.
QString Setting(const char *key) {
  return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key));
}
void SaveSetting(const char *key, const QString &value) {
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key), value);
}

}  // namespace

// The mode is read from FormMode once and kept, because kChange_Click later overwrites that shared
// value. Any value but 1 means a new file.
frmChangeRezultat::frmChangeRezultat() : mode_(Shell().FormMode == 1 ? 1 : 0) {
  setObjectName(QStringLiteral("frmChangeRezultat"));
  const LanguageTexts &t = Txt();
  const ResultsState &r = Results();
  const auto &bar = Shell().MenuBar;
  setFixedSize(mode_ == 1 ? 628 : 320, 366);
  CentreOnScreen();
  FormCaptionM::FormCaption(*this, mode_ == 1 ? bar[8].Caption[2] : bar[0].Caption[6]);
  CloseBox()->setToolTip(t.frmForma.picClose);

  const QString labels[5] = {t.TxtNazvanieUchebnogoZavedeniya, t.TxtNomerKlassaKursa, t.TxtPrepodavatel, t.TxtNazvanieTesta,
                             t.TxtVvediteParol};
  // Each field takes 48 pixels, label above input: for i = 1 the label is at 88 and the input at
  // 106, level with the combo box beside it. The order school, class number, teacher, test name,
  // password is relied on by the indices used below.
  for (int i = 0; i < 5; ++i) {
    label_[i] = new QLabel(labels[i], this);
    label_[i]->setGeometry(8, 40 + 48 * i, 297, 18);
    text_[i] = new QLineEdit(this);
    text_[i]->setGeometry(8, 58 + 48 * i, i == 1 ? 65 : 297, 24);
  }
  combo_ = new QComboBox(this);
  combo_->setEditable(true);
  combo_->addItems({t.TxtKlass, t.TxtKurs});
  combo_->setGeometry(77, 106, 228, 24);
  check_ = new usrCheck(this);
  check_->setGeometry(8, 288, 297, 24);
  check_->SetCaption(Russian() ? QStringLiteral("Без пароля не открывать") : QStringLiteral("Without the password, do not open"));
  text_[3]->installEventFilter(this);
  // textEdited comes only from the user's editing, so the setText inside does not call this
  // handler again.
  connect(text_[3], &QLineEdit::textEdited, this, [this](const QString &text) {
    // "|" and "_" cannot be typed into the test name.
    QString kept = text;
    kept.remove(u'|').remove(u'_');
    if (kept == text) return;
    // setText moves the cursor to the end, so its place is worked out first, less the characters
    // removed: after "ab|" the cursor goes from 3 to 2.
    const int cursor = text_[3]->cursorPosition() - static_cast<int>(text.size() - kept.size());
    text_[3]->setText(kept);
    text_[3]->setCursorPosition(qMax(cursor, 0));
  });

  frame_ = new QWidget(this);
  frame_->setGeometry(320, 40, 297, 313);
  auto *frameLabel = new QLabel(t.TxtFamiliyaTestiruemogo, frame_);
  frameLabel->setGeometry(8, 0, 281, 18);
  list1_ = new QListWidget(frame_);
  list1_->setGeometry(8, 20, 281, 245);
  list1_->installEventFilter(this);
  kChange_ = new usrKnopka(frame_);
  kChange_->setGeometry(8, 272, 137, 34);
  kChange_->SetCaption(bar[0].Caption[2]);
  kDel_ = new usrKnopka(frame_);
  kDel_->setGeometry(152, 272, 137, 34);
  kDel_->SetCaption(t.TxtUdalit);
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { kChange_Click(); });
  connect(kChange_, &usrKnopka::Click, this, [this] { kChange_Click(); });
  connect(kDel_, &usrKnopka::Click, this, [this] { kDel_Click(); });

  std::tie(kOK_, kNO_) = AcceptAndClose(56, 320, [this] { kOK_Click(); });

  if (mode_ == 1) {
    text_[0]->setText(r.RezNameShkoly);
    text_[1]->setText(r.RezNomerKlassa);
    combo_->setEditText(r.RezNameKlassa);
    text_[2]->setText(r.RezFioUchitelya);
    text_[3]->setText(r.RezNameTest);
    text_[4]->setText(r.RezParol);
    check_->SetValue(r.RezNoOpenBezPW == 1 ? 1 : 0);
    // A copy, so that closing the dialog without Accept leaves the open results as they were.
    list2_ = r.lstAlfavit;
    FillList1(-1);
  } else {
    text_[0]->setText(Setting("NameShkoly"));
    text_[2]->setText(Setting("FioUchitelya"));
    combo_->setEditText(QString());
    text_[3]->setText(TheTest().NameTest);
    // A new file takes the name of the open test, which cannot be edited here.
    text_[3]->setReadOnly(true);
    frame_->hide();
  }
}

void frmChangeRezultat::ShowDialog() {
  frmChangeRezultat dialog;
  dialog.ShowModal();
}

// Rebuilds list1_ from list2_ so that a row has the same index in both; the other methods depend
// on this. A `select` out of range, such as -1, selects nothing.
void frmChangeRezultat::FillList1(int select) {
  list1_->clear();
  for (const QString &row : list2_) list1_->addItem(ResultRows::Surname(row));
  if (select >= 0 && select < list1_->count()) list1_->setCurrentRow(select);
}

// Enter on the pupil list, from the main keys or the keypad, acts like the change button; the
// event is then used up and not passed on.
bool frmChangeRezultat::eventFilter(QObject *watched, QEvent *event) {
  if (watched == list1_ && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      kChange_Click();
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

// The current row may exist without being selected, so both are checked; an empty string means
// that no pupil is chosen.
QString frmChangeRezultat::SelectedPupil() {
  const int i = list1_->currentRow();
  return i >= 0 && list1_->currentItem()->isSelected() ? list1_->item(i)->text() : QString();
}

// Only opens the input dialog. The list itself is changed by ZamenaFIO, which works on the current
// row, so that row must stay current until then.
void frmChangeRezultat::kChange_Click() {
  if (SelectedPupil().isEmpty()) return;
  Shell().FormMode = InputDialogMode::NewSurname;
  Port<ModalWindows>::Get().InputDialog();
}

void frmChangeRezultat::ZamenaFIO(const QString &surname) {
  const int i = list1_->currentRow();
  if (i < 0 || i >= list2_.size()) return;
  const QString old = ResultRows::Surname(list2_[i]);
  QString refusal;
  if (surname.trimmed().isEmpty()) {
    refusal = Russian() ? QStringLiteral("Вы не ввели фамилию.") : QStringLiteral("You have not entered a surname.");
  } else if (surname.contains(u'<') || surname.contains(u'>')) {
    refusal = Russian() ? QStringLiteral("Фамилия не может содержать знаки «<» и «>».")
                        : QStringLiteral("A surname cannot hold the characters «<» and «>».");
  } else {
    // The row itself is skipped, so a pupil can keep his own surname with, say, only its case
    // changed.
    for (int j = 0; j < list2_.size(); ++j)
      if (j != i && ResultRows::HasSurname(list2_[j], surname))
        refusal = (Russian() ? QStringLiteral("Тестируемый «%1» уже есть в списке.")
                             : QStringLiteral("The pupil «%1» is already in the list."))
                      .arg(surname);
  }
  if (!refusal.isEmpty()) {
    MsgBox::Show(refusal, 1);
    return;
  }
  // Only the leading surname is replaced: with an old surname of 5 characters the rest is taken
  // from position 5. The codes in the row's check link still hold the old name until RenameLinks
  // runs. Insert may put the row at another index, which is then the one selected.
  const QString row = surname + list2_.takeAt(i).mid(old.size());
  FillList1(static_cast<int>(ResultRows::Insert(list2_, row)));
  renamed_ = true;
}

// Gives the name under which the pupil's typed answers are recorded. The link codes keep it even
// after a rename in this dialog, so they come before the shown surname, which serves only for rows
// without a link.
QString frmChangeRezultat::RecordName(const QString &row) {
  qsizetype start = 0, end = 0;
  if (!ResultRows::CheckLinkCodesAt(row, &start, &end)) return ResultRows::Surname(row);
  return ResultRows::SurnameFromCodes(row.mid(start, end - start));
}

void frmChangeRezultat::kDel_Click() {
  const QString name = SelectedPupil();
  if (name.isEmpty()) return;
  const int i = list1_->currentRow();
  // The record name is noted, not the shown one, because kOK_Click looks up the typed answers by
  // it.
  deleted_ << RecordName(list2_.takeAt(i));
  // The row that moves up is selected, or the new last one: deleting index 2 of 3 rows selects 1.
  // An emptied list gives -1, no selection.
  FillList1(qMin(i, static_cast<int>(list2_.size()) - 1));
}

// Brings the check links and the typed-answer records in line with the renamed rows. A row whose
// codes already give its surname is left alone, and one without a link has no codes to change. One
// record at most is renamed per row.
void frmChangeRezultat::RenameLinks() {
  std::vector<clsProvTextOtveta> &records = Results().RezProvText;
  for (QString &row : list2_) {
    qsizetype start = 0, end = 0;
    if (!ResultRows::CheckLinkCodesAt(row, &start, &end)) continue;
    const QString name = ResultRows::Surname(row);
    const QString old = ResultRows::SurnameFromCodes(row.mid(start, end - start));
    if (old == name) continue;
    row = row.left(start) + ResultRows::LinkCodes(name) + row.mid(end);
    for (clsProvTextOtveta &record : records) {
      if (record.xFIOUchenika != old) continue;
      record.xFIOUchenika = name;
      break;
    }
  }
}

void frmChangeRezultat::kOK_Click() {
  if (IsUnloaded()) return;
  for (int i = 0; i < 5; ++i) {
    // Done before the test for empty text, so a field that this call leaves empty is refused as
    // well.
    if (i == 1 || i == 3) text_[i]->setText(NoProbelM::NoProbel(text_[i]->text()));
    // All five fields are required in both modes, the password included. The first empty one stops
    // Accept with the dialog still open and nothing written to Results.
    if (!text_[i]->text().isEmpty()) continue;
    text_[i]->setFocus();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    MsgBox::Show((Russian() ? QStringLiteral("Вы не ввели информацию в поле «")
                            : QStringLiteral("You have not entered information into the field «")) +
                     label_[i]->text() + QStringLiteral("»"),
                 1);
    text_[i]->setFocus();
    return;
  }
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ResultsState &r = Results();
  // Taken before the fields are written, as it is what the changes are measured against below.
  const ResultsFileContent before = r.FileContent();
  r.RezNameShkoly = text_[0]->text();
  r.RezNomerKlassa = text_[1]->text();
  r.RezNameKlassa = combo_->currentText();
  r.RezFioUchitelya = text_[2]->text();
  SaveSetting("NameShkoly", r.RezNameShkoly);
  SaveSetting("FioUchitelya", r.RezFioUchitelya);
  r.RezNameTest = text_[3]->text();
  r.RezParol = text_[4]->text();
  r.RezNoOpenBezPW = check_->Value() == 1 ? 1 : 0;
  if (mode_ == 0) {
    const OpenTest &test = TheTest();
    // A new file starts without typed answers; its grading is the open test's.
    r.RezProvText.clear();
    r.ProvTextOtveta.KolVoprosov = 0;
    r.RezTipOcenok = test.StoredGrading();
    r.RezBezOcenok = test.BezOcenok;
    r.RezTestSdan = test.TestSdan;
    // FormMode was not 1 when the dialog opened in this mode, so 1 now tells acceptance from
    // cancelling.
    Shell().FormMode = 1;
    Close();
    return;
  }
  if (renamed_) RenameLinks();
  // The typed answers of a removed pupil are dropped at the next save.
  for (const QString &name : deleted_) {
    for (clsProvTextOtveta &record : r.RezProvText) {
      // Records already marked are passed over, so two removed rows with the same name mark two
      // records and not the same one twice.
      if (record.Provereno || record.xFIOUchenika != name) continue;
      record.Provereno = true;
      break;
    }
  }
  // Must follow RenameLinks, which rewrites the link codes inside list2_.
  r.lstAlfavit = list2_;
  const ResultsFileContent after = r.FileContent();
  const bool changed = before.Rows != after.Rows || before.RezNameShkoly != after.RezNameShkoly ||
                       before.RezNomerKlassa != after.RezNomerKlassa || before.RezNameKlassa != after.RezNameKlassa ||
                       before.RezFioUchitelya != after.RezFioUchitelya || before.RezNameTest != after.RezNameTest ||
                       before.RezParol != after.RezParol || before.RezNoOpenBezPW != after.RezNoOpenBezPW;
  // The flag is only set here and not cleared, so earlier unsaved changes are still known when
  // this Accept changed nothing.
  if (changed) r.ViewerUnsaved = true;
  ShowTablicaRezM::ShowTablicaRez();
  Close();
}
