// The collection's second page: institution, subject, title, passwords, question order
// with the randomness index, time limit, obligatory saving, hidden result, text display.
#include "params/ParamSbornik2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrCheck.h"
#include "model/NoProbelM.h"
#include "params/OpenPredmetyM.h"
#include "params/ParamControls.h"
#include "params/SbornikVars.h"

using namespace ParamControls;

// Collects what describes a collection and how it is run, and passes it to the dialog's variables.
// Load sets the captions and takes the values from the open collection, or the defaults for a new
// one; the settings shared with a test's page go through ParamControls as a bundle of control
// pointers. Proverka stops at the first field that fails, brings this page forward and focuses a
// control by its key. NewParametry copies without checking, but clears the values whose governing
// switch makes them meaningless.
ParamSbornik2::ParamSbornik2(SbornikHost &host, QWidget *parent) : QWidget(parent), host_(host) {
  setObjectName(QStringLiteral("ParamSbornik21"));
  Page(this, 355, 439);
  lblTypShkoly_ = Label(this, 0, 0, 353);
  selTypShkoly_ = DropDown(this, 0, 16, 353);
  lblPredmet_ = Label(this, 0, 48, 353);
  selPredmet_ = DropDown(this, 0, 64, 353, true);
  // A typed subject stays in the edit line; the default policy would also append it to the list
  // when Enter is pressed.
  selPredmet_->setInsertPolicy(QComboBox::NoInsert);
  lblNameTest_ = Label(this, 0, 96, 353);
  nameT_ = TextBox(this, 0, 112, 353);
  lblVvodParol_ = Label(this, 0, 152, 186);
  // The caption may run to a second line beside the password box, hence the wrapping and the fixed
  // height of 32.
  lblVvodParol_->setWordWrap(true);
  lblVvodParol_->resize(186, 32);
  tpw_ = PasswordBox(this, 192, 152, 161);
  naugad_ = CheckBox(this, 184);
  chIndex_ = CheckBox(this, 216);
  lblTimer_ = Label(this, 0, 251, 250);
  tChasy_ = TimeBox(this, 256, 248);
  Label(this, 288, 251, 9)->setText(QStringLiteral(":"));
  txtMinuty_ = TimeBox(this, 297, 248);
  Label(this, 328, 251, 26)->setText(QStringLiteral(":00"));
  chObSaveRez_ = CheckBox(this, 280);
  chParolDostupa_ = CheckBox(this, 312, 217);
  tpw2_ = PasswordBox(this, 224, 312, 129);
  selKodeText_ = DropDown(this, 0, 344, 353);
  chPeresdacha_ = CheckBox(this, 376);
  chNoShowRez_ = CheckBox(this, 408);
  SetTimeBox(tChasy_, 0);
  SetTimeBox(txtMinuty_, 0);

  const std::pair<QWidget *, const char *> names[] = {{selTypShkoly_, "selTypShkoly"},
                                                      {selPredmet_, "selPredmet"},
                                                      {nameT_, "NameT"},
                                                      {tpw_, "TPW"},
                                                      {naugad_, "Naugad"},
                                                      {chIndex_, "chIndex"},
                                                      {tChasy_, "tChasy"},
                                                      {txtMinuty_, "txtMinuty"},
                                                      {chObSaveRez_, "chObSaveRez"},
                                                      {chParolDostupa_, "chParolDostupa"},
                                                      {tpw2_, "TPW2"},
                                                      {selKodeText_, "selKodeText"},
                                                      {chPeresdacha_, "chPeresdacha"},
                                                      {chNoShowRez_, "chNoShowRez"}};
  for (const auto &[widget, name] : names) widget->setObjectName(QLatin1String(name));
  // The randomness index is asked while the order is not random, as on the test's page 2.
  ConnectRunFields(this, RunFields());
}

// Each subject finds its own place, so they may arrive in any order. An equal entry goes after its
// twin and does not replace it.
void ParamSbornik2::AddPredmety(const QString &s) { InsertSorted(selPredmet_, s); }

void ParamSbornik2::Load() {
  const LanguageTexts &t = Txt();
  const ModelState &m = Model();
  const OpenTest &test = m.Test;
  lblTypShkoly_->setText(t.TxtTipUchrezhdeniya);
  lblPredmet_->setText(t.TxtPredmet);
  lblNameTest_->setText(t.TxtNazvanieTesta);
  lblVvodParol_->setText(t.TxtVvediteParol);
  // AddPredmety only adds, so without clearing a second Load would list the subjects twice.
  selPredmet_->clear();
  OpenPredmetyM::OpenPredmety([this](const QString &s) { AddPredmety(s); });
  Fill(selTypShkoly_, {t.TxtTypShkoly.begin(), t.TxtTypShkoly.end()});

  const bool open = Shell().FormMode != CollectionDialogMode::NewCollection;
  if (open) {
    // Held to the entries the list has, so that a stored number out of range takes the nearest end
    // instead of leaving nothing chosen.
    selTypShkoly_->setCurrentIndex(qBound(0, test.TypShkoly, selTypShkoly_->count() - 1));
    nameT_->setText(test.NameTest);
    // Set after the list is filled, because the first item added to an empty combo box can become
    // current and put its own text in the edit line.
    selPredmet_->setEditText(test.NamePredmet);
    tpw_->setText(test.Parol);
  } else {
    selTypShkoly_->setCurrentIndex(qBound(0, m.TypShkolyDefault, selTypShkoly_->count() - 1));
    nameT_->clear();
    selPredmet_->setEditText(QString());
    tpw_->clear();
  }
  LoadRunFields(RunFields(), open ? &test : nullptr);
}

ParamControls::RunFields ParamSbornik2::RunFields() const {
  // The values follow the order of the struct's members. Neighbours share a type, so two swapped
  // check boxes or text boxes would compile and silently exchange their settings.
  return {naugad_,   chIndex_, chObSaveRez_, chParolDostupa_, chPeresdacha_, chNoShowRez_,
          lblTimer_, tChasy_,  txtMinuty_,   tpw2_,           selKodeText_};
}

int ParamSbornik2::Refuse(const QString &key) {
  // The page has to be in front before the focus is set; if it already is, the host is not asked.
  if (host_.Stranica() != 1) host_.ShowParam(1);
  FocusParam(key);
  return 0;
}

int ParamSbornik2::Proverka() {
  const LanguageTexts &t = Txt();
  if (selPredmet_->currentText().isEmpty()) return Refuse(t.TxtPredmet);
  // The cleaned title goes back into the box, so that the test below, the user and NewParametry
  // see the same text.
  nameT_->setText(NoProbelM::NoProbel(nameT_->text()));
  if (nameT_->text().isEmpty()) return Refuse(t.TxtNazvanieTesta);
  if (tpw_->text().isEmpty()) return Refuse(t.TxtVvediteParol);
  // 59 passes and 60 is refused, with the text selected so that typing replaces it. Hours are not
  // checked.
  if (WholeValue(txtMinuty_) > 59) {
    txtMinuty_->selectAll();
    return Refuse(QStringLiteral("Minuty"));
  }
  // An empty access password is refused only while its check box is on.
  if (chParolDostupa_->Value() == 1 && tpw2_->text().isEmpty()) return Refuse(t.TxtVvediteParolDostupa);
  return 1;
}

void ParamSbornik2::FocusParam(const QString &key) {
  const LanguageTexts &t = Txt();
  QWidget *target = nullptr;
  // Most keys are captions in the current interface language, so a key taken before a language
  // change no longer matches. "Minuty" and "KodirovkaTexta" are fixed words. A key without a match
  // moves nothing.
  if (key == t.TxtTipUchrezhdeniya) target = selTypShkoly_;
  else if (key == t.TxtPredmet) target = selPredmet_;
  else if (key == t.TxtNazvanieTesta) target = nameT_;
  else if (key == t.TxtVvediteParol) target = tpw_;
  else if (key == t.TxtVoprosyNaugad) target = naugad_;
  else if (key == t.TxtIndexSluchainosti) {
    // Asks whether the check box itself was hidden, as it is for a random order, and not whether
    // its page is in view. Then the focus stays where it was.
    if (!chIndex_->isHidden()) target = chIndex_;
  } else if (key == lblTimer_->text()) target = tChasy_;
  else if (key == QLatin1String("Minuty")) target = txtMinuty_;
  else if (key == t.TxtObSaveRez) target = chObSaveRez_;
  else if (key == t.TxtVvediteParolDostupa) target = chParolDostupa_;
  else if (key == t.TxtNoShowRez) target = chNoShowRez_;
  else if (key == QLatin1String("KodirovkaTexta")) target = selKodeText_;
  if (target) target->setFocus();
}

void ParamSbornik2::NewParametry() {
  SbornikVars &v = host_.Vars();
  // An index of -1, nothing chosen, is stored as 0.
  v.sTypShkoly = qMax(0, selTypShkoly_->currentIndex());
  v.sNameTest = nameT_->text();
  v.sNamePredmet = selPredmet_->currentText();
  v.sPW = tpw_->text();
  v.sVoprosyNaugad = naugad_->Value();
  // The index belongs to a fixed order; with a random one its check box is hidden, and a tick left
  // there must not be stored.
  v.sIndexSluchainosti = v.sVoprosyNaugad == 0 ? chIndex_->Value() : 0;
  v.sChasy = WholeValue(tChasy_);
  v.sMinuty = WholeValue(txtMinuty_);
  v.sObSaveRez = chObSaveRez_->Value();
  // A password typed before the switch was turned off remains in its box, so it is cleared here
  // rather than stored. Retakes depend on the same switch.
  if (chParolDostupa_->Value() == 1) {
    v.sPW2 = tpw2_->text();
    v.sPeresdachaTesta = chPeresdacha_->Value();
  } else {
    v.sPW2.clear();
    v.sPeresdachaTesta = 0;
  }
  v.sNoShowRez = chNoShowRez_->Value();
  v.sKodeText = qMax(0, selKodeText_->currentIndex());
}
