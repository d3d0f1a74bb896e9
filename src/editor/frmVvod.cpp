// The one-line input dialog: passwords, the pupil's surname, a pupil's new name, the
// randomness index, the ticket count and text to code, its purpose given by FormMode.
#include "editor/frmVvod.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <limits>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "app/VvodSteps.h"
#include "controls/CaptionButton.h"
#include "controls/EntryFilter.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "model/ProverkaTestaM.h"
#include "platform/NumberText.h"
#include "results/VvodFIOm.h"

namespace {

// A whole number typed in the ticket-count box; numbers past 32 bits stay past them.
qint64 TicketCount(const QString &text) {
  qint64 n = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') break;
    n = n * 10 + (c.unicode() - u'0');
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<qint64>::max();
  }
  return n;
}

// The password that a password mode compares the entry with.
const QString &ExpectedPassword(int mode) {
  return mode == InputDialogMode::AccessPassword ? TheTest().ParolDostupa
         : mode == InputDialogMode::EditPassword ? TheTest().Parol
                                                 : Results().RezParol;
}

}  // namespace

frmVvod::frmVvod() : SingleWindow(nullptr), mode_(Shell().FormMode) {
  setObjectName(QStringLiteral("frmVvod"));
  const LanguageTexts &t = Txt();
  setFixedSize(481, 113);
  SetBackground(0xC8D0D4);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }

  tpw_ = new QLineEdit(this);
  tpw_->setGeometry(8, 40, 465, 28);
  tpw_->setFont(SkinFont::Sans(16, true));
  tpw_->setFrame(true);
  // The ticket count takes digits only.
  EntryFilter::Install(tpw_, mode_ == InputDialogMode::TicketCount);
  tpw_->installEventFilter(this);

  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(144, 73, 97, 34);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(248, 73, 97, 34);
  setTabOrder(tpw_, kOK_);
  setTabOrder(kOK_, kNO_);

  // The password modes show "*" for every character.
  if (mode_ >= InputDialogMode::AccessPassword) {
    tpw_->setEchoMode(QLineEdit::Password);
    tpw_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  }

  QString text;
  switch (mode_) {
    case InputDialogMode::TicketCount:
      title_ = t.TxtKolichestvoBiletov;
      if (TheTest().KWpr < 0) text = QString::number(-static_cast<qint64>(TheTest().KWpr));
      break;
    case InputDialogMode::NewSurname:
      title_ = t.TxtFamiliyaTestiruemogo;
      text = Port<VvodSteps>::Get().SelectedPupil();
      break;
    case InputDialogMode::TextToEncode:
      title_ = Shell().MenuBar[2].Caption[1];
      text = Port<VvodSteps>::Get().TextToEncode();
      break;
    case InputDialogMode::RandomnessIndex: title_ = t.TxtIndexSluchainosti + QStringLiteral(" <=999999"); break;
    case InputDialogMode::Surname:
      title_ = t.TxtFamiliyaTestiruemogo;
      text = Results().FIOUchenika;
      break;
    case InputDialogMode::AccessPassword: title_ = t.TxtVvediteParolDostupa; break;
    default: title_ = t.TxtVvediteParol; break;
  }
  FormCaptionM::FormCaption(*this, title_);
  if (!text.isEmpty()) {
    tpw_->setText(text);
    tpw_->setSelection(0, text.size());
  }

  // OK starts disabled even with a pre-filled text: the first edit applies the rule.
  kOK_->SetEnabled(false);
  kOK_->SetCaption(t.TxtPrinyat);
  kNO_->SetCaption(t.frmForma.picClose);
  kNO_->SetEnabled(true);
  CloseBox()->setToolTip(t.frmForma.picClose);

  connect(tpw_, &QLineEdit::textChanged, this, [this] { TPW_Change(); });
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Close(); });
  connect(this, &SkinnedWindow::Unloaded, this, [this] { unloaded_ = true; });
}

void frmVvod::ShowDialog() {
  // An empty password protects nothing: a test without an edit password is changed, an
  // unprotected results file, answer sheet or appended test opened, at once.
  const int mode = Shell().FormMode;
  if (mode >= InputDialogMode::EditPassword && mode <= InputDialogMode::SheetPassword && ExpectedPassword(mode).isEmpty()) {
    PasswordAccepted(mode);
    return;
  }
  frmVvod dialog;
  dialog.ShowModal();
}

void frmVvod::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  tpw_->setFocus();
}

bool frmVvod::eventFilter(QObject *watched, QEvent *event) {
  if (watched == tpw_ && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (kOK_->Enabled()) kOK_Click();
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmVvod::TPW_Change() {
  const QString text = tpw_->text();
  if (mode_ == InputDialogMode::RandomnessIndex) {
    const double v = NumberText::LeadingNumber(text);
    kOK_->SetEnabled(v >= 0 && v <= 999999);
  } else {
    kOK_->SetEnabled(!text.isEmpty());
  }
}

void frmVvod::Close() {
  if (!unloaded_) Unload();
}

void frmVvod::PasswordCheck() {
  if (tpw_->text() != ExpectedPassword(mode_)) {
    MsgBox::Show(Txt().TxtNeVernyjParol, 1);
    tpw_->selectAll();
    tpw_->setFocus();
    return;
  }
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  PasswordAccepted(mode_);
  Close();
}

void frmVvod::PasswordAccepted(int mode) {
  // A password accepted leaves its mode less one.
  if (mode != InputDialogMode::EditPassword) Shell().FormMode = mode - 1;
  else ChangeTest();
}

void frmVvod::ChangeTest() {
  Port<VvodSteps>::Get().SetFirstParamPage();
  ShellState &s = Shell();
  s.MenuBar[0].Enabled[2] = false;
  Model().NameFileTestLast = TheTest().NameFileTest;
  if (TheTest().TypTesta == TestType::Collection) s.FormMode = CollectionDialogMode::OpenCollection;
  else if (TheTest().KodOshibki != 0) ProverkaTestaM::ProverkaTesta(2);
  else Port<ModelScreens>::Get().NewTest(1);
}

void frmVvod::kOK_Click() {
  if (unloaded_ || !kOK_->Enabled()) return;
  const QString text = tpw_->text();
  ShellState &s = Shell();
  switch (mode_) {
    case InputDialogMode::TicketCount: {
      const qint64 count = TicketCount(text);
      const int questions = TheTest().KolVoprosov;
      if (count > 0 && (count > questions || questions % count != 0)) {
        ShowMsgBoxM::SetTypedTicketCount(static_cast<int>(qMin<qint64>(count, std::numeric_limits<int>::max())));
        ShowMsgBoxM::ShowMsgBox(QStringLiteral("NoBilety"), QString());
        return;
      }
      if (count > 0) s.FormMode = static_cast<int>(count);
      Close();
      return;
    }
    case InputDialogMode::NewSurname:
      Port<VvodSteps>::Get().ZamenaFIO(text);
      Close();
      return;
    case InputDialogMode::TextToEncode:
      hide();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      Port<VvodSteps>::Get().TextTag(text);
      s.FormMode = InputDialogMode::Done;
      Close();
      return;
    case InputDialogMode::RandomnessIndex: {
      const int value = NumberText::RoundToInt(NumberText::LeadingNumber(text));
      if (value >= 0) s.FormMode = value;
      Close();
      return;
    }
    case InputDialogMode::Surname: {
      // Markup characters, a blank name and a pupil who already has a result are refused.
      int bad = -1;
      const VvodFIOm::SurnameCheck check = VvodFIOm::AcceptSurname(text, &bad);
      if (check == VvodFIOm::SurnameCheck::BadCharacter) tpw_->setSelection(bad, 1);
      tpw_->setFocus();
      if (check != VvodFIOm::SurnameCheck::Accepted) return;
      s.FormMode = InputDialogMode::Done;
      Close();
      return;
    }
    default: PasswordCheck(); return;
  }
}
