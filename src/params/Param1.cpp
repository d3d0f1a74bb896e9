// The first page of the test parameters: type, institution, subject, title, edit
// password, how many questions are asked, tickets, outcomes and author.
#include "params/Param1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "model/NoProbelM.h"
#include "params/OpenPredmetyM.h"
#include "params/Param2.h"
#include "params/ParamControls.h"
#include "params/ParamHost.h"

using namespace ParamControls;

namespace {
// The type list shows the letters type as its third item.
int TypeOfItem(int item) { return item == 2 ? TestType::PsychologicalLetters : item; }
int ItemOfType(int type) { return type == TestType::PsychologicalLetters ? 2 : qBound(0, type, 1); }
// The count mode that an asked count stands for: all, some at random or tickets.
int CountModeOf(int kwpr) { return kwpr > 0 ? kCountSome : kwpr < 0 ? kCountTickets : kCountAll; }
}  // namespace

Param1::Param1(ParamHost &host, QWidget *parent) : QWidget(parent), host_(host) {
  setObjectName(QStringLiteral("Param11"));
  Page(this, 353, 409);
  label6_ = Label(this, 0, 0, 353);
  selTypTesta_ = DropDown(this, 0, 18, 353);
  lblTypShkoly_ = Label(this, 0, 46, 353);
  selTypShkoly_ = DropDown(this, 0, 64, 353);
  lblPredmet_ = Label(this, 0, 92, 353);
  selPredmet_ = DropDown(this, 0, 110, 353, true);
  selPredmet_->setInsertPolicy(QComboBox::NoInsert);
  lblNameTest_ = Label(this, 0, 138, 353);
  nameT_ = TextBox(this, 0, 156, 353);
  lblVvodParol_ = Label(this, 0, 188, 353);
  tpw_ = PasswordBox(this, 0, 206, 353);
  lblVsegoVoprosov_ = Label(this, 0, 238, 260);
  txtVsegoWpr_ = DigitsBox(this, 264, 234, 89, 5);
  selKWpr_ = DropDown(this, 0, 272, 256);
  txtKWpr_ = DigitsBox(this, 264, 270, 89, 5);
  selVyborBileta_ = DropDown(this, 0, 302, 353);
  label5_ = Label(this, 0, 276, 260);
  txtKRezultat_ = DigitsBox(this, 264, 270, 89, 5);
  selKolRezultat_ = DropDown(this, 264, 272, 89);
  label1_ = Label(this, 0, 336, 353);
  txtSostavitel_ = TextBox(this, 0, 354, 353);

  const std::pair<QWidget *, const char *> names[] = {{selTypTesta_, "selTypTesta"},
                                                      {selTypShkoly_, "selTypShkoly"},
                                                      {selPredmet_, "selPredmet"},
                                                      {nameT_, "NameT"},
                                                      {tpw_, "TPW"},
                                                      {txtVsegoWpr_, "txtVsegoWpr"},
                                                      {selKWpr_, "selKWpr"},
                                                      {txtKWpr_, "txtKWpr"},
                                                      {selVyborBileta_, "selVyborBileta"},
                                                      {txtKRezultat_, "txtKRezultat"},
                                                      {selKolRezultat_, "selKolRezultat"},
                                                      {txtSostavitel_, "txtSostavitelTesta"}};
  for (const auto &[widget, name] : names) widget->setObjectName(QLatin1String(name));
  connect(selTypTesta_, &QComboBox::currentIndexChanged, this, [this] { selTypTesta_Click(); });
  connect(selKWpr_, &QComboBox::currentIndexChanged, this, [this] { selKWpr_Click(); });
}

void Param1::AddPredmety(const QString &s) {
  // The subject box is sorted; duplicates stay.
  InsertSorted(selPredmet_, s);
}

int Param1::ListTypTesta() const { return selTypTesta_->currentIndex(); }

void Param1::Load() {
  const LanguageTexts &t = Txt();
  const ModelState &m = Model();
  const OpenTest &test = m.Test;
  const bool open = Shell().FormMode != ParamDialogMode::NewTest;

  label6_->setText(t.TxtTipTesta);
  lblTypShkoly_->setText(t.TxtTipUchrezhdeniya);
  const QSignalBlocker block(selTypTesta_);
  Fill(selTypTesta_, {t.TxtTypTesta[0], t.TxtTypTesta[1], t.TxtTypTesta[3]});
  Fill(selTypShkoly_, {t.TxtTypShkoly.begin(), t.TxtTypShkoly.end()});
  lblPredmet_->setText(t.TxtPredmet);
  selPredmet_->clear();
  OpenPredmetyM::OpenPredmety([this](const QString &s) { AddPredmety(s); });
  lblNameTest_->setText(t.TxtNazvanieTesta);
  lblVvodParol_->setText(t.TxtVvediteParol);
  lblVsegoVoprosov_->setText(t.TxtVsegoVoprosov);
  label5_->setText(t.TxtKolichestvoRezultatov);
  label1_->setText(t.TxtSostavitelTesta);
  {
    const QSignalBlocker blockCount(selKWpr_);
    Fill(selKWpr_, {t.TxtVseVoprosy, t.TxtBudetZadano, t.TxtKolichestvoBiletov});
  }
  Fill(selVyborBileta_, {t.TxtSluchajnyjVybor, t.TxtVyborBiletaUchashchimsya, t.TxtVyborBiletaKompyuterom});
  Fill(selKolRezultat_, {"2", "3", "4", "5", "6", "7", "8", "9", "10"});
  txtVsegoWpr_->setText(QStringLiteral("1"));
  txtKRezultat_->setText(QStringLiteral("0"));

  if (open) {
    selTypTesta_->setEnabled(false);
    selTypTesta_->setCurrentIndex(ItemOfType(test.TypTesta));
    selTypShkoly_->setCurrentIndex(test.TypShkoly);
    nameT_->setText(test.NameTest);
    selPredmet_->setEditText(test.NamePredmet);
    tpw_->setText(test.Parol);
    countMode_[0] = CountModeOf(test.KWpr);
    if (test.KWpr != 0) txtKWpr_->setText(QString::number(qAbs(static_cast<qint64>(test.KWpr))));
    selVyborBileta_->setCurrentIndex(test.VyborBileta);
    if (test.KolVoprosov > 0) txtVsegoWpr_->setText(QString::number(test.KolVoprosov));
    if (test.TypTesta == TestType::PsychologicalPoints) txtKRezultat_->setText(QString::number(test.KolRezultatov));
    // A count the list has no entry for stays until the author chooses one.
    if (test.TypTesta == TestType::PsychologicalLetters)
      selKolRezultat_->setCurrentIndex(test.KolRezultatov >= 2 && test.KolRezultatov <= 10 ? test.KolRezultatov - 2 : -1);
    txtSostavitel_->setText(test.SostavitelTesta);
  } else {
    selTypTesta_->setEnabled(true);
    selTypTesta_->setCurrentIndex(0);
    selTypShkoly_->setCurrentIndex(m.TypShkolyDefault);
    countMode_[0] = kCountAll;
    // No subject is proposed: the check on confirming makes the author choose one.
    selPredmet_->setCurrentIndex(-1);
    selPredmet_->setEditText(QString());
    selVyborBileta_->setCurrentIndex(m.VyborBiletaDefault);
    txtSostavitel_->setText(m.SostavitelTestaDefault);
    selKolRezultat_->setCurrentIndex(0);
  }
  selTypTesta_Click();
  // The open test keeps its own count whatever its type; the type cannot change here.
  if (open) selKWpr_->setCurrentIndex(CountModeOf(test.KWpr));
}

void Param1::selTypTesta_Click() {
  const int type = qMax(0, selTypTesta_->currentIndex());
  host_.TypeChosen(type);
  label5_->setVisible(type >= 1);
  txtKRezultat_->setVisible(type == 1);
  selKolRezultat_->setVisible(type == 2);
  if (page2_) page2_->TestPsiho(type == 0);
  selKWpr_->setVisible(type == 0);
  if (selKWpr_->currentIndex() == countMode_[static_cast<size_t>(type)]) selKWpr_Click();
  else selKWpr_->setCurrentIndex(countMode_[static_cast<size_t>(type)]);
}

void Param1::selKWpr_Click() {
  const int mode = selKWpr_->currentIndex();
  // The count row is the training type's: the outcome count takes its place otherwise.
  const bool training = ListTypTesta() <= 0;
  txtKWpr_->setVisible(training && mode >= kCountSome);
  selVyborBileta_->setVisible(training && mode == kCountTickets);
  if (training) countMode_[0] = qMax(0, mode);
}

int Param1::Refuse(QWidget *field, const QString &name) {
  if (host_.Stranica() != 0) host_.ShowParam(0);
  field->setFocus();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const QString text = Shell().NmJazik == 0
                           ? QStringLiteral("Вы не ввели информацию в поле «") + name + QStringLiteral("»")
                           : QStringLiteral("You have not entered information into the field «") + name + QStringLiteral("»");
  MsgBox::Show(text, 1);
  return 0;
}

int Param1::Proverka() {
  if (ListTypTesta() == 0 && selPredmet_->currentText().isEmpty()) return Refuse(selPredmet_, lblPredmet_->text());
  nameT_->setText(NoProbelM::NoProbel(nameT_->text()));
  if (nameT_->text().isEmpty()) return Refuse(nameT_, lblNameTest_->text());
  if (tpw_->text().isEmpty()) return Refuse(tpw_, lblVvodParol_->text());
  const int total = WholeValue(txtVsegoWpr_);
  if (total <= 0) return Refuse(txtVsegoWpr_, lblVsegoVoprosov_->text());
  if (!txtKWpr_->isHidden()) {
    const int n = WholeValue(txtKWpr_);
    const bool tickets = selKWpr_->currentIndex() == kCountTickets;
    if (n < 1 || n > total || (tickets && total % n != 0)) return Refuse(txtKWpr_, selKWpr_->currentText());
  }
  return 1;
}

void Param1::NewParametry() {
  OpenTest &t = TheTest();
  const bool open = Shell().FormMode != ParamDialogMode::NewTest;
  t.TypTesta = TypeOfItem(ListTypTesta());
  t.TypShkoly = qMax(0, selTypShkoly_->currentIndex());
  t.NameTest = nameT_->text();
  t.NamePredmet = selPredmet_->currentText();
  t.Parol = tpw_->text();
  t.VyborBileta = 0;
  const int mode = selKWpr_->currentIndex();
  if (mode >= kCountSome) {
    t.KWpr = WholeValue(txtKWpr_);
    if (t.TypTesta == TestType::Training && mode == kCountTickets) {
      t.KWpr = -t.KWpr;
      t.VyborBileta = qMax(0, selVyborBileta_->currentIndex());
    }
  } else {
    t.KWpr = 0;
  }
  t.KolVoprosovZadat = WholeValue(txtVsegoWpr_);
  if (t.TypTesta == TestType::PsychologicalPoints) t.KolRezultatov = WholeValue(txtKRezultat_);
  if (t.TypTesta == TestType::PsychologicalLetters && selKolRezultat_->currentIndex() >= 0)
    t.KolRezultatov = selKolRezultat_->currentIndex() + 2;
  const size_t outcomes = static_cast<size_t>(qMax(0, t.KolRezultatov)) + 1;
  if (open) {
    t.EnlargeQuestions(t.KolVoprosovZadat);
    t.NomerVoprosa = 1;
    if (TestType::IsPsychological(t.TypTesta)) t.Rezultaty.resize(outcomes);
  } else {
    t.Voprosy.clear();
    t.ResizeQuestions(t.KolVoprosovZadat);
    t.Rezultaty.clear();
    if (TestType::IsPsychological(t.TypTesta)) t.Rezultaty.resize(outcomes);
  }
  t.KolVoprosov = t.KolVoprosovZadat;
  Port<EditorWindow>::Get().ShowQuestionChooser(t.KolVoprosov >= 2);
  Port<ModelScreens>::Get().ShowResultsButton(t.KolRezultatov >= 1);
  t.SostavitelTesta = txtSostavitel_->text();
}

void Param1::FocusParam(const QString &caption) {
  const LanguageTexts &t = Txt();
  QWidget *target = nullptr;
  if (caption == t.TxtTipTesta) target = selTypTesta_;
  else if (caption == t.TxtTipUchrezhdeniya) target = selTypShkoly_;
  else if (caption == t.TxtPredmet) target = selPredmet_;
  else if (caption == t.TxtNazvanieTesta) target = nameT_;
  else if (caption == t.TxtVvediteParol) target = tpw_;
  else if (caption == t.TxtVsegoVoprosov) target = txtVsegoWpr_;
  else if (caption == t.TxtKolichestvoRezultatov && !txtKRezultat_->isHidden()) target = txtKRezultat_;
  else if (caption == t.TxtSostavitelTesta) target = txtSostavitel_;
  if (target) target->setFocus();
}

void Param1::Sbros() {
  selTypShkoly_->setCurrentIndex(0);
  if (selKWpr_->currentIndex() == kCountAll) selKWpr_Click();
  else selKWpr_->setCurrentIndex(kCountAll);
  selVyborBileta_->setCurrentIndex(0);
  nameT_->clear();
  selPredmet_->setEditText(QString());
  tpw_->clear();
  txtKWpr_->clear();
  txtVsegoWpr_->clear();
  txtKRezultat_->clear();
  txtSostavitel_->clear();
}
