// The second page of the test parameters: question order, randomness index, time limit,
// obligatory saving, access password and retakes, help after wrong answers, display coding.
#include "params/Param2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"
#include "controls/usrCheck.h"
#include "params/ParamControls.h"
#include "params/ParamHost.h"

using namespace ParamControls;

// Gathers the run options of a test on one page and moves them between the controls and the test
// model. Load fills the controls from the open test or, for a new one, from the model's defaults;
// Proverka checks what was typed; NewParametry then writes the values into the open test without
// checking them again, so a passed Proverka has to come first. The visibility rules and most of
// the loading are shared code in ParamControls, which reaches this page's controls through
// RunFields.
Param2::Param2(ParamHost &host, QWidget *parent) : QWidget(parent), host_(host) {
  setObjectName(QStringLiteral("Param21"));
  Page(this, 353, 273);
  naugad_ = CheckBox(this, 0);
  chIndex_ = CheckBox(this, 32);
  lblTimer_ = Label(this, 0, 67, 240);
  tChasy_ = TimeBox(this, 256, 64);
  Label(this, 286, 67, 10)->setText(QStringLiteral(":"));
  tMinuty_ = TimeBox(this, 297, 64);
  Label(this, 327, 67, 26)->setText(QStringLiteral(":00"));
  chObSaveRez_ = CheckBox(this, 96);
  chParolDostupa_ = CheckBox(this, 128);
  chParolDostupa_->resize(228, 24);
  tpw2_ = PasswordBox(this, 232, 128, 121);
  selKodeText_ = DropDown(this, 0, 160, 353);
  chPeresdacha_ = CheckBox(this, 192);
  chShowHelp_ = CheckBox(this, 216);
  chNoShowRez_ = CheckBox(this, 240);
  SetTimeBox(tChasy_, 0);
  SetTimeBox(tMinuty_, 0);

  const std::pair<QWidget *, const char *> names[] = {{naugad_, "Naugad"},
                                                      {chIndex_, "chIndex"},
                                                      {tChasy_, "tChasy"},
                                                      {tMinuty_, "tMinuty"},
                                                      {chObSaveRez_, "chObSaveRez"},
                                                      {chParolDostupa_, "chParolDostupa"},
                                                      {tpw2_, "TPW2"},
                                                      {selKodeText_, "selKodeText"},
                                                      {chPeresdacha_, "chPeresdacha"},
                                                      {chShowHelp_, "chShowHelp"},
                                                      {chNoShowRez_, "chNoShowRez"}};
  for (const auto &[widget, name] : names) widget->setObjectName(QLatin1String(name));
  // RunFields copies the pointers as they are now, so all the controls must exist before this
  // call.
  ConnectRunFields(this, RunFields());
}

ParamControls::RunFields Param2::RunFields() const {
  return {naugad_,   chIndex_, chObSaveRez_, chParolDostupa_, chPeresdacha_, chNoShowRez_,
          lblTimer_, tChasy_,  tMinuty_,     tpw2_,           selKodeText_};
}

void Param2::Load() {
  const ModelState &m = Model();
  // For a new test the fields of m.Test are passed over and the model's defaults are shown
  // instead.
  const bool open = Shell().FormMode != ParamDialogMode::NewTest;
  chShowHelp_->SetCaption(Txt().TxtShowHelp);
  LoadRunFields(RunFields(), open ? &m.Test : nullptr);
  // The help option is not part of RunFields, so its caption and value are set here rather than in
  // LoadRunFields.
  chShowHelp_->SetValue(open ? m.Test.ShowHelp : m.ShowHelpDefault);
}

// Brings the page forward before giving the field the focus, and returns 0 so that Proverka can
// pass the result straight on.
int Param2::Refuse(QWidget *field) {
  if (host_.Stranica() != 1) host_.ShowParam(1);
  field->setFocus();
  return 0;
}

int Param2::Proverka() {
  // Two digits allow up to 99, but minutes stop at 59: 75 is refused and must be entered as 1 hour
  // and 15 minutes.
  if (WholeValue(tMinuty_) >= 60) {
    Refuse(tMinuty_);
    tMinuty_->selectAll();
    return 0;
  }
  if (chParolDostupa_->Value() == 1 && tpw2_->text().isEmpty()) return Refuse(tpw2_);
  return 1;
}

void Param2::NewParametry() {
  OpenTest &t = TheTest();
  t.VoprosyNaugad = naugad_->Value();
  // The index box is hidden while random order is ticked but keeps its value. With both at 1, the
  // stored index is therefore 0.
  t.ChIndex = t.VoprosyNaugad == 0 ? chIndex_->Value() : 0;
  t.Chasy = WholeValue(tChasy_);
  t.Minuty = WholeValue(tMinuty_);
  if (TimeLimit::IsSet(t.Chasy, t.Minuty)) Port<EditorWindow>::Get().DrawTimerText(TimeLimit::Text(t.Chasy, t.Minuty));
  t.ObSaveRez = chObSaveRez_->Value();
  // An empty stored password is how LoadRunFields recognises an unprotected test, so unticking the
  // box clears the password, and the retake permission with it.
  if (chParolDostupa_->Value() == 1) {
    t.ParolDostupa = tpw2_->text();
    t.PeresdachaTesta = chPeresdacha_->Value();
  } else {
    t.ParolDostupa.clear();
    t.PeresdachaTesta = 0;
  }
  // Reads the test's type, so TypTesta must be set before this method runs; a tick left in the
  // hidden box is stored as 0 for other types.
  t.ShowHelp = t.TypTesta == TestType::Training ? chShowHelp_->Value() : 0;
  t.NoShowRez = chNoShowRez_->Value();
  // A list with no selection has index -1, which is stored as 0, the entry for plain text.
  t.KodirovkaTexta = qMax(0, selKodeText_->currentIndex());
}

void Param2::FocusParam(const QString &caption) {
  const LanguageTexts &t = Txt();
  QWidget *target = nullptr;
  if (caption == t.TxtVoprosyNaugad) target = naugad_;
  else if (caption == t.TxtIndexSluchainosti && !chIndex_->isHidden()) target = chIndex_;
  else if (caption == t.frmForma.picTimer) target = tChasy_;
  else if (caption == t.TxtObSaveRez) target = chObSaveRez_;
  else if (caption == t.TxtVvediteParolDostupa) target = chParolDostupa_;
  else if (caption == t.TxtShowHelp) target = chShowHelp_;
  else if (caption == t.TxtNoShowRez) target = chNoShowRez_;
  else if (caption == QLatin1String("KodirovkaTexta")) target = selKodeText_;
  if (target) target->setFocus();
}

void Param2::TestPsiho(bool training) {
  chShowHelp_->setVisible(training);
  chNoShowRez_->setVisible(training);
}

// Resets to zero and empty, not to the model's defaults that Load shows for a new test.
void Param2::Sbros() {
  SetTimeBox(tChasy_, 0);
  SetTimeBox(tMinuty_, 0);
  naugad_->SetValue(0);
  chShowHelp_->SetValue(0);
  chNoShowRez_->SetValue(0);
  chIndex_->hide();
  chIndex_->SetValue(0);
  chObSaveRez_->SetValue(0);
  chParolDostupa_->SetValue(0);
  tpw2_->clear();
  chPeresdacha_->SetValue(0);
  selKodeText_->setCurrentIndex(0);
}
