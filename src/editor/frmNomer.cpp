// The question list dialog: choose the question to edit, copy several questions as
// fast-load text, or open a help video, as FormMode says (0, 1 or 2).
#include "editor/frmNomer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/ChoiceListWidget.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/usrKnopka.h"
#include "editor/CopyVoprosM.h"
#include "editor/LoadYouTubeM.h"
#include "editor/SelEditVoprosM.h"

namespace {
// Runs one modal list for three purposes, with the mode read once from FormMode at construction.
// The mode decides which of two lists is shown, what fills it and which action kOK_Click takes.
// For questions, rows_ runs parallel to the list, so a list row is turned into a question number
// by indexing it; for videos the row itself is the index. Keys in the list act on release, and
// only after a press that found a row.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

QList<frmNomer::Row> frmNomer::QuestionRows() {
  OpenTest &t = TheTest();
  QList<Row> rows;
  const int per = SelEditVoprosM::QuestionsPerTicket();
  if (per == 0) {
    rows.reserve(qMax(t.KolVoprosov, 0));
    for (int n = 1; n <= t.KolVoprosov; ++n) rows.append({QString::number(n) + QStringLiteral(") ") + t.Vopros(n).Vopros, n});
    return rows;
  }
  // KWpr holds the number of tickets as a negative value: -3 means three tickets.
  const int tickets = -t.KWpr;
  const QString &label = Txt().frmForma.lblNmBilet;
  rows.reserve(static_cast<qsizetype>(tickets) * (per + 1));
  for (int ticket = 1; ticket <= tickets; ++ticket) {
    rows.append({label + QString::number(ticket), 0});
    for (int j = 1; j <= per; ++j) {
      // Rows show the place within the ticket but carry the number within the test. With 4
      // questions per ticket, the third row of ticket 2 reads "3) " and stands for question (2 -
      // 1) * 4 + 3 = 7.
      const int n = (ticket - 1) * per + j;
      rows.append({QString::number(j) + QStringLiteral(") ") + t.Vopros(n).Vopros, n});
    }
  }
  return rows;
}

// mode_ is clamped to 0..2 before anything else runs, because List() picks its widget by it.
frmNomer::frmNomer() : SingleWindow(nullptr), mode_(qBound(0, Shell().FormMode, 2)) {
  setObjectName(QStringLiteral("frmNomer"));
  const LanguageTexts &t = Txt();
  const ShellState &s = Shell();
  setFixedSize(602, 491);
  SetBackground(0xC8D0D4);
  ScreenFit::Centre(this);

  // Both lists are built at the same place and start hidden; only the one for the mode is shown at
  // the end.
  for (int i = 0; i < 2; ++i) {
    QListWidget *list = new ChoiceListWidget(this);
    list->setObjectName(QStringLiteral("List1_%1").arg(i));
    list->setGeometry(8, 40, 585, 404);
    list->setFont(SkinFont::Sans(16, true));
    list->setSelectionMode(i == 0 ? QAbstractItemView::SingleSelection : QAbstractItemView::MultiSelection);
    // Lets Qt measure one row instead of all of them, which matters for a long test.
    list->setUniformItemSizes(true);
    list->hide();
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
      // In copy mode a click toggles a row, so a double click must not accept there.
      if (mode_ != CopyQuestions && !List()->selectedItems().isEmpty()) kOK_Click();
    });
    list_[i] = list;
  }
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(208, 448, 97, 34);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(312, 448, 97, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);

  if (mode_ == HelpVideos) {
    title_ = QStringLiteral("YouTube");
    kOK_->SetCaption(s.MenuBar[0].Caption[1]);
    list_[0]->addItems(LoadYouTubeM::LoadYouTube());
  } else {
    title_ = s.MenuBar[1].Caption[mode_ == ChooseQuestion ? 3 : 8];
    kOK_->SetCaption(t.TxtPrinyat);
    // Must keep the order and length of the list's items: ChooseRow and CopyRows index it by list
    // row.
    rows_ = QuestionRows();
    QStringList texts;
    texts.reserve(rows_.size());
    for (const Row &r : rows_) texts << r.text;
    List()->addItems(texts);
  }
  List()->show();
  FormCaptionM::FormCaption(*this, title_);

  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmNomer::ShowDialog() {
  frmNomer dialog;
  dialog.ShowModal();
}

void frmNomer::kOK_Click() {
  switch (mode_) {
    case ChooseQuestion: ChooseRow(); break;
    case CopyQuestions: CopyRows(); break;
    default: OpenVideo(); break;
  }
}

void frmNomer::ChooseRow() {
  const QList<QListWidgetItem *> chosen = List()->selectedItems();
  if (chosen.isEmpty()) return;
  const int row = List()->row(chosen.first());
  if (row < 0 || row >= rows_.size() || rows_[row].question == 0) return;  // a ticket header
  kOK_->SetEnabled(false);
  // SelectEditQuestion takes no argument, so the number has to be in the test before the call.
  TheTest().NomerVoprosa = rows_[row].question;
  SelEditVoprosM::SelectEditQuestion();
  Unload();
}

void frmNomer::CopyRows() {
  kOK_->SetEnabled(false);
  QList<int> rows;
  for (QListWidgetItem *item : List()->selectedItems()) rows << List()->row(item);
  // Qt does not promise selected items in list order; sorting makes the copied text follow the
  // test.
  std::sort(rows.begin(), rows.end());
  QString text;
  // A selected ticket header has question 0 and adds no text.
  for (const int row : rows)
    if (row >= 0 && row < rows_.size() && rows_[row].question > 0) text += CopyVoprosM::QuestionToText(rows_[row].question);
  text += QStringLiteral("\r\n");
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
  Unload();
}

// The dialog stays open afterwards, so the button is enabled again and another video can be
// chosen.
void frmNomer::OpenVideo() {
  const QList<QListWidgetItem *> chosen = List()->selectedItems();
  if (chosen.isEmpty()) return;
  kOK_->SetEnabled(false);
  LoadYouTubeM::OpenYouTube(List()->row(chosen.first()));
  kOK_->SetEnabled(true);
}

bool frmNomer::eventFilter(QObject *watched, QEvent *event) {
  if (watched != List() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
    return SkinnedWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (event->type() == QEvent::KeyPress) {
    // A row counts once the user has chosen one: the list's focus makes none current, and
    // the single-choice lists count it only while it is selected.
    const bool none = mode_ != CopyQuestions && List()->selectedItems().isEmpty();
    keyDownIndex_ = none ? -1 : List()->currentRow();
    // Enter and Esc are swallowed on press, so neither the list nor the window reacts before the
    // release is handled below.
    return IsEnter(key) || key == Qt::Key_Escape;
  }
  const int remembered = keyDownIndex_;
  keyDownIndex_ = -1;
  // Ignores a release whose press did not land here with a row chosen, such as that of the Enter
  // key that opened the dialog.
  if (remembered == -1) return false;
  // Enter accepts only when choosing a question; in the other two modes its release does nothing
  // here.
  if (IsEnter(key) && mode_ == ChooseQuestion) {
    if (!List()->selectedItems().isEmpty()) kOK_Click();
    return true;
  }
  if (key == Qt::Key_Escape) {
    Unload();
    return true;
  }
  return false;
}
