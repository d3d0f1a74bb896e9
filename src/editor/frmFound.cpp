// The search dialog: finds a text, letter case aside, in the question texts, answers and
// [?] help of the open test, lists every hit and shows the hit's question in the editor.
#include "editor/frmFound.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/EditorState.h"
#include "app/LanguageTexts.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "platform/SettingsStore.h"

namespace {
// The cast is unchecked, so only key events may be passed in; the event filter sorts out other
// types before calling this. Both the main Return key and the keypad Enter count.
bool IsEnter(const QEvent *e) {
  const int key = static_cast<const QKeyEvent *>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// Milliseconds a search may run before it hands its new hits to the list and lets events in. The
// time is checked after each question, so 0 yields after every one.
int frmFound::YieldEveryMs = 30;

frmFound::frmFound() : SingleWindow(nullptr) {
  setObjectName(QStringLiteral("frmFound"));
  const LanguageTexts &t = Txt();
  const bool ru = Shell().NmJazik == 0;
  setFixedSize(711, 490);
  SetBackground(0xC8D0D4);
  ScreenFit::Centre(this);
  const QFont font = SkinFont::Sans(13, true);

  txtText_ = new QComboBox(this);
  txtText_->setObjectName(QStringLiteral("txtText"));
  txtText_->setEditable(true);
  txtText_->setInsertPolicy(QComboBox::NoInsert);
  txtText_->setGeometry(8, 40, 481, 28);
  txtText_->setFont(font);
  // KolFound is the index of the last history entry, not a count: 2 offers three entries, -1
  // offers none.
  txtText_->addItems(Editor().FoundHistory.mid(0, qMax(Model().KolFound + 1, 0)));
  // Filling an empty combo box selects its first item, so the edit line is cleared again. The
  // signals are connected further down, so this leaves Find disabled.
  txtText_->setEditText(QString());
  // A key reaches the box through the combo box, which holds the focus for it.
  txtText_->installEventFilter(this);
  txtText_->lineEdit()->installEventFilter(this);

  kFound_ = new usrKnopka(this);
  kFound_->setGeometry(496, 34, 105, 34);
  kFound_->SetCaption(ru ? QStringLiteral("Найти") : QStringLiteral("Found"));
  kFound_->SetEnabled(false);
  kNO_ = new usrKnopka(this);
  // One column right of where Find ends, so that Find's focus frame is not covered.
  kNO_->setGeometry(601, 34, 105, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);

  const QString captions[3] = {ru ? QStringLiteral("Искать в вопросе") : QStringLiteral("Search for in question"),
                               ru ? QStringLiteral("Искать в ответе") : QStringLiteral("Search for the answer"),
                               ru ? QStringLiteral("Искать в [?]") : QStringLiteral("Search for in [?]")};
  for (int i = 0; i < 3; ++i) {
    usrCheck *box = new usrCheck(this);
    box->setObjectName(QStringLiteral("chTypFound%1").arg(i));
    box->setGeometry(8 + 232 * i, 68, 222, 25);
    box->SetCaption(captions[i]);
    box->SetValue(Model().TypFound[static_cast<size_t>(i)] != 0 ? 1 : 0);
    chTypFound_[i] = box;
  }
  answerHit_ = ru ? QStringLiteral(") Ответ из вопроса №") : QStringLiteral(") The answer of the question №");
  helpHit_ = ru ? QStringLiteral(") [?] из вопроса №") : QStringLiteral(") [?] of the question №");

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(8, 96, 697, 388);
  list1_->setFont(font);
  list1_->setUniformItemSizes(true);
  list1_->installEventFilter(this);

  FormCaptionM::FormCaption(*this, Shell().MenuBar[1].Caption[2]);

  connect(txtText_, &QComboBox::editTextChanged, this, [this] { TextChanged(); });
  connect(txtText_, &QComboBox::activated, this, [this] { TextChanged(); });
  connect(kFound_, &usrKnopka::Click, this, [this] { kFound_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { GoToHit(); });
  connect(this, &SkinnedWindow::Unloaded, this, [this] { unloaded_ = true; });
}

void frmFound::ShowDialog() {
  frmFound dialog;
  dialog.txtText_->setFocus();
  dialog.ShowModal();
}

// Find follows the text only between searches. During one it stays disabled whatever is typed, and
// kFound_Click calls this at the end to catch up.
void frmFound::TextChanged() {
  if (!searching_) kFound_->SetEnabled(!txtText_->currentText().isEmpty());
}

void frmFound::kFound_Click() {
  // The search lets clicks in while it runs: a second one must not start another.
  if (searching_) return;
  const QString text = txtText_->currentText();
  if (text.isEmpty()) return;
  searching_ = true;
  kFound_->SetEnabled(false);
  list1_->clear();
  list1_->setFocus();

  ModelState &m = Model();
  bool in[3];
  for (int i = 0; i < 3; ++i) {
    int &flag = m.TypFound[static_cast<size_t>(i)];
    const int value = chTypFound_[i]->Value();
    in[i] = value == 1;
    // The store already holds a flag that did not change since it was read or written.
    if (value == flag && savedFlags_) continue;
    flag = value;
    SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("TypFound%1").arg(i),
                               QString::number(flag));
  }
  savedFlags_ = true;
  QStringList &history = Editor().FoundHistory;
  // The history is brought to exactly KolFound + 1 entries, so the appended text becomes the last
  // one. With KolFound 2 it is cut or padded to three, the text lands at index 3 and KolFound
  // becomes 3. A repeated text is added again.
  history.resize(qMax(m.KolFound + 1, 0));
  history.append(text);
  m.KolFound = static_cast<int>(history.size()) - 1;
  txtText_->addItem(text);

  const QString s = text.toLower();
  const QString questionHit = QStringLiteral(") ") + Txt().frmForma.lblNmWpr;
  hits_.clear();
  QStringList pending;
  // The position in hits_ matches the row in the list, which is how GoToHit finds the question.
  // The printed number is taken after the push and so starts at 1: the third hit, in an answer of
  // question 7, begins "3) The answer of the question №7: ".
  auto hit = [&](int q, const QString &label, const QString &found) {
    hits_.push_back(q);
    pending << QString::number(hits_.size()) + label + QString::number(q) + QStringLiteral(": ") + found;
  };
  OpenTest &t = TheTest();
  QElapsedTimer sinceYield;
  sinceYield.start();
  // Questions are numbered from 1. Closing the dialog during a yield sets unloaded_, which ends
  // the loop before another question is read.
  for (int q = 1; q <= t.KolVoprosov && !unloaded_; ++q) {
    const clsTest &v = t.Vopros(q);
    if (in[0] && v.Vopros.toLower().contains(s)) hit(q, questionHit, v.Vopros);
    if (in[1]) {
      // CountOtvetov serves as the last index, held to 0 to 9: 12 gives 9, and a negative value
      // still reads answer 0.
      const int last = qBound(0, v.CountOtvetov, 9);
      for (int i = 0; i <= last; ++i) {
        const QString answer = v.ListOtvety(i);
        if (answer.toLower().contains(s)) hit(q, answerHit_, answer);
      }
    }
    if (in[2] && v.Help.toLower().contains(s)) hit(q, helpHit_, v.Help);
    if (sinceYield.elapsed() >= YieldEveryMs) {
      // The waiting lines go in before events are handled, so a row chosen during the search
      // already has its entry in hits_.
      list1_->addItems(pending);
      pending.clear();
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
  }
  // After a close nothing more is written to the controls, and searching_ stays set so that no new
  // search starts.
  if (unloaded_) return;
  list1_->addItems(pending);
  if (hits_.empty())
    list1_->addItem(Shell().NmJazik == 0 ? QStringLiteral("Совпадений не найдено") : QStringLiteral("No matches found"));
  // This must be cleared before TextChanged, which does nothing while a search is running.
  searching_ = false;
  TextChanged();
}

void frmFound::GoToHit() {
  const int row = list1_->currentRow();
  // The line saying that nothing was found is a row without a hit; the empty hits_ keeps it from
  // being opened.
  if (hits_.empty() || row < 0 || row >= static_cast<int>(hits_.size()) || list1_->selectedItems().isEmpty()) return;
  hide();
  Port<ModelScreens>::Get().Yield();
  // SelectEditQuestion takes no argument, so the question number is set before it is called.
  TheTest().NomerVoprosa = hits_[static_cast<size_t>(row)];
  Port<ModelScreens>::Get().SelectEditQuestion();
  Unload();
}

// Enter acts on release, and only if its press reached the same control: the box starts a search,
// the list opens the selected hit. Other keys pass through to the control.
bool frmFound::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return SkinnedWindow::eventFilter(watched, event);
  const bool box = watched == txtText_ || watched == txtText_->lineEdit();
  if (!box && watched != list1_) return SkinnedWindow::eventFilter(watched, event);
  if (type == QEvent::KeyPress) {
    // 1 means Enter went down in the box, 2 in the list with a row selected, 0 neither. Pressing
    // another key in between resets it, so the later release of Enter does nothing.
    enterDown_ = !IsEnter(event) ? 0 : box ? 1 : list1_->selectedItems().isEmpty() ? 0 : 2;
    return IsEnter(event);
  }
  // The state is taken and cleared first because kFound_Click processes events, and further keys
  // can come through this filter before it returns.
  const int down = enterDown_;
  enterDown_ = 0;
  if (!IsEnter(event)) return false;
  if (down == 1 && box && kFound_->Enabled()) kFound_Click();
  else if (down == 2 && !box) GoToHit();
  return true;
}
