// The grades page: grade type, the working grade table with its comments, no grades, the
// pass mark, percent counting, testing mode, first answer only and the indicator.
#include "params/Param3.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "model/SaveTestM.h"
#include "params/ParamControls.h"
#include "params/ParamHost.h"
#include "params/SbornikVars.h"
#include "params/frmOcenka.h"
#include "params/frmOcenkaKoment.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

using namespace ParamControls;

namespace {
// Edits how a test is graded, working on a grade table held in the model's Default fields and
// shown as text lines in the list. Load copies the open test's table into that working table or
// keeps the defaults, and the Click handlers then show, hide, tick and lock controls as type, mode
// and grading change. Proverka must accept the page before NewParametry stores it in the open test
// or NewParametrySbornika in the collection's variables. Both read the thresholds back from the
// list lines, so the line format built by GradeLineOf and parsed by LineThreshold has to stay in
// step.
constexpr int kLearning = 1;
usrCheck *Check(QWidget *page, int x, int y, int width) {
  auto *box = new usrCheck(page);
  box->setGeometry(x, y, width, 24);
  return box;
}
}  // namespace

Param3::Param3(ParamHost &host, QWidget *parent) : QWidget(parent), host_(host) {
  setObjectName(QStringLiteral("Param31"));
  Page(this, 353, 409);
  selTipOcenok_ = DropDown(this, 0, 0, 353);
  kChangeOcenki_ = Button(this, 168, 28, 185, 34);
  // Shares its place with the grade label and the button above the list; selTipOcenok_Click shows
  // one set or the other.
  chShowBally_ = Check(this, 0, 32, 353);
  lblOcenka_ = Label(this, 0, 48, 160);
  lstOcenka_ = new QListWidget(this);
  lstOcenka_->setFont(SkinFont::Sans(13, true));
  lstOcenka_->setGeometry(0, 64, 353, 100);
  chComOcenki_ = Check(this, 0, 170, 244);
  kComChange_ = Button(this, 248, 166, 105, 34);
  chBezOcenok_ = Check(this, 0, 200, 353);
  chTestSdan_ = Check(this, 0, 232, 284);
  txtTestSdan_ = DigitsBox(this, 288, 232, 49, 3);
  txtTestSdan_->resize(49, 24);
  lblProcent_ = Label(this, 339, 234, 14);
  lblProcent_->setText(QStringLiteral("%"));
  lblPodschetProcentov_ = Label(this, 0, 256, 353);
  selPodschetProcentov_ = DropDown(this, 0, 272, 353);
  lblRegim_ = Label(this, 0, 304, 353);
  selRegim_ = DropDown(this, 0, 320, 353);
  chPrinyatPervyjOtvet_ = Check(this, 0, 352, 353);
  chIndikator_ = Check(this, 0, 376, 353);

  const std::pair<QWidget *, const char *> names[] = {{selTipOcenok_, "selTipOcenok"},
                                                      {lstOcenka_, "lstOcenka"},
                                                      {chComOcenki_, "chComOcenki"},
                                                      {chBezOcenok_, "chBezOcenok"},
                                                      {chTestSdan_, "chTestSdan"},
                                                      {txtTestSdan_, "txtTestSdan"},
                                                      {selPodschetProcentov_, "selPodschetProcentov"},
                                                      {selRegim_, "selRegim"},
                                                      {chShowBally_, "chShowBally"},
                                                      {chPrinyatPervyjOtvet_, "chPrinyatPervyjOtvet"},
                                                      {chIndikator_, "ChIndikator"}};
  for (const auto &[widget, name] : names) widget->setObjectName(QLatin1String(name));
  // Changes made from code emit this signal too, which is why Load blocks it while it fills the
  // list.
  connect(selTipOcenok_, &QComboBox::currentIndexChanged, this, [this] { selTipOcenok_Click(); });
  connect(chComOcenki_, &usrCheck::Click, this, [this] { chComOcenki_Click(); });
  connect(chBezOcenok_, &usrCheck::Click, this, [this] { chBezOcenok_Click(); });
  connect(chTestSdan_, &usrCheck::Click, this, [this] { chTestSdan_Click(); });
  connect(selRegim_, &QComboBox::currentIndexChanged, this, [this] { selRegim_Click(); });
  connect(kChangeOcenki_, &usrKnopka::Click, this, [this] { frmOcenka::ShowDialog(*this); });
  connect(kComChange_, &usrKnopka::Click, this, [this] { frmOcenkaKoment::ShowDialog(*this); });
}

QString Param3::GradeName(int i, int k) {
  // Letters run backwards so that the highest grade is A: with k = 4, i = 0 gives 69, E, and i = 4
  // gives 65, A. In digits the same two grades are 1 and 5.
  return Model().TipOcenokDefault == GradeType::Letters ? QString(QChar(65 + k - i)) : QString::number(i + 1);
}

QString Param3::GradeLineOf(int i, int k, int percent) {
  // LineThreshold depends on the blank before the number and the percent sign straight after it.
  return Txt().TxtOcenka + u' ' + GradeName(i, k) + QStringLiteral(" => ") + QString::number(percent) + u'%';
}

QString Param3::GradeLine(int i, bool withComment) {
  const ModelState &m = Model();
  // A grade with no stored threshold shows 0.
  const int p = i < static_cast<int>(m.ProcentOcenokDefault.size()) ? m.ProcentOcenokDefault[static_cast<size_t>(i)] : 0;
  QString line = GradeLineOf(i, m.KolOcenokDefault, p);
  // KolKommentDefault is the index of the last comment, -1 for none; the list's own size is
  // checked too, as the two can differ.
  if (withComment && i <= m.KolKommentDefault && i < m.KommentOcenokDefault.size()) line += u' ' + m.KommentOcenokDefault[i];
  return line;
}

int Param3::LineThreshold(const QString &line) {
  const int percent = line.indexOf(u'%');
  // Cutting at the first percent sign keeps digits and signs in a comment out of the result: "G 2
  // => 40% top 50%" is cut to "G 2 => 40%".
  const QString head = percent < 0 ? line : line.left(percent + 1);
  const int blank = head.lastIndexOf(u' ');
  // The length leaves out the percent sign as well: in "G 2 => 40%", of size 10 with its last
  // blank at 6, mid(7, 2) gives 40.
  return NumberText::LeadingInt(QStringView(head).mid(blank + 1, head.size() - blank - 2));
}

// The position in the type list doubles as the GradeType value, so the order of the entries must
// not change.
bool Param3::Grades() const { return selTipOcenok_->currentIndex() < GradeType::Points; }

// KolKommentDefault is a last index, so 0 already means one comment.
int Param3::CommentsShown() const { return chComOcenki_->Value() == 1 && Model().KolKommentDefault >= 0 ? 1 : 0; }

void Param3::Load() {
  const LanguageTexts &t = Txt();
  ModelState &m = Model();
  const OpenTest &test = m.Test;
  // Decides how long the type and mode lists are, and later whether Proverka may write to the open
  // test.
  collection_ = Shell().ActiveFormName == QLatin1String("frmSbornik");
  const bool ru = Russian();

  lblOcenka_->setText(t.TxtOcenka);
  QStringList types =
      ru ? QStringList{QStringLiteral("Тип оценок: цифры - 5, 4, 3..."), QStringLiteral("Тип оценок: буквы - A, B, C...")}
         : QStringList{QStringLiteral("Type of assessment: figures - 5, 4. 3..."),
                       QStringLiteral("Type of assessment: letters - A, B, C...")};
  if (!collection_) types << t.frmForma.lblBally;
  {
    // Refilling moves the index to 0, and the handler would store that as TipOcenokDefault before
    // the new-test branch below has read it.
    const QSignalBlocker block(selTipOcenok_);
    Fill(selTipOcenok_, types);
  }
  chShowBally_->SetCaption(ru ? QStringLiteral("Показывать баллы учащемуся") : QStringLiteral("Show scores student"));
  kChangeOcenki_->SetCaption(ru ? QStringLiteral("Изменить оценки") : QStringLiteral("\u0421hange assessment"));
  kComChange_->SetCaption(Shell().MenuBar[0].Caption[2]);
  chComOcenki_->SetCaption(t.TxtKommentOcenok);
  chBezOcenok_->SetCaption(t.TxtBezOcenok);
  chTestSdan_->SetCaption(t.TxtTestSdan);
  lblPodschetProcentov_->setText(t.TxtPodschetProcentov);
  Fill(selPodschetProcentov_, {t.TxtPoCelomuVoprosu, t.TxtPoKazhdomuOtvetu});
  lblRegim_->setText(t.TxtVyborSposoba);
  {
    // Blocked so that selRegim_Click does not change the pass mark while the modes are being
    // filled in.
    const QSignalBlocker block(selRegim_);
    QStringList modes{t.TxtEkzamen};
    if (!collection_) modes << t.frmForma.picObuchenie << t.TxtVyborRezhimaUchashchimsya << t.TxtIzuchenie;
    Fill(selRegim_, modes);
  }
  chPrinyatPervyjOtvet_->SetCaption(t.TxtPrinyatPervyjOtvet);
  chIndikator_->SetCaption(t.TxtIndikator);
  // Drops the setting of an earlier load, which selRegim_Click would otherwise bring back when the
  // mode is set below.
  rememberedTestSdan_ = 0;

  const bool singleMode = selRegim_->count() == 1;
  // The mode comes first and its Click runs, also where the list shows that mode already:
  // the pass mark set after it stands, in the learning mode too.
  const auto setMode = [this](int mode) {
    // Setting the index a list already has emits no signal, so the handler is called directly in
    // that case.
    if (selRegim_->currentIndex() == mode) selRegim_Click();
    else selRegim_->setCurrentIndex(mode);
  };
  if (Shell().FormMode != ParamDialogMode::NewTest) {
    setMode(singleMode ? 0 : qBound(0, test.RegimObuchenia, 3));
    chPrinyatPervyjOtvet_->SetValue(test.PrinyatPervyjOtvet);
    // A test without a grade table of its own leaves the working table as it is.
    if (test.TipOcenok < GradeType::Points && test.BezOcenok == 0 && test.KolOcenok >= 0) {
      m.KolOcenokDefault = test.KolOcenok;
      m.ProcentOcenokDefault.assign(test.ProcentOcenok.begin(),
                                    test.ProcentOcenok.begin() + qMin<qsizetype>(test.KolOcenok + 1, test.ProcentOcenok.size()));
      // Pads a short table with zeros: KolOcenok 4 with three stored thresholds gives five
      // entries, the last two 0. Proverka then refuses it, because thresholds must rise.
      m.ProcentOcenokDefault.resize(static_cast<size_t>(test.KolOcenok) + 1, 0);
    }
    m.KolKommentDefault = test.KolKomment;
    if (test.KolKomment >= 0) m.KommentOcenokDefault = test.KommentOcenok.mid(0, test.KolKomment + 1);
    // Set before the type, because selTipOcenok_Click rebuilds the list and reads this box to
    // decide whether comments are added.
    chComOcenki_->SetValue(SaveTestM::CommentsShown(test));
    if (selTipOcenok_->currentIndex() == qBound(0, test.TipOcenok, selTipOcenok_->count() - 1)) selTipOcenok_Click();
    else selTipOcenok_->setCurrentIndex(qBound(0, test.TipOcenok, selTipOcenok_->count() - 1));
    if (test.TipOcenok >= GradeType::Points) chShowBally_->SetValue(test.ShowBally);
    else if (test.BezOcenok == 1) chBezOcenok_->SetValue(1);
    if (test.TestSdan > 0) {
      txtTestSdan_->setText(QString::number(test.TestSdan));
      chTestSdan_->SetValue(1);
    } else {
      chTestSdan_->SetValue(chTestSdan_->Value());
    }
    selPodschetProcentov_->setCurrentIndex(qBound(0, test.PodschetProcentov, 1));
    chIndikator_->SetValue(test.Indikator);
  } else {
    {
      // The handler is held back until every box is set and runs once at the end. It would also
      // overwrite TipOcenokDefault too early: in a collection with the points default the index
      // becomes 0, yet the test for the no-grades box below must still see points.
      const QSignalBlocker block(selTipOcenok_);
      selTipOcenok_->setCurrentIndex(selTipOcenok_->count() == 2 ? 0 : qBound(0, m.TipOcenokDefault, 2));
    }
    chShowBally_->SetValue(m.ShowBallyDefault);
    chComOcenki_->SetValue(m.ShowCommentOcenkiDefault == 1 && m.KolKommentDefault >= 0 ? 1 : 0);
    // A test of points per question is stored without grades by its kind, not by the
    // teacher's choice: as for an open test, the choice counts for digits and letters only.
    chBezOcenok_->SetValue(m.TipOcenokDefault < GradeType::Points ? m.BezOcenokDefault : 0);
    setMode(singleMode ? 0 : qBound(0, m.RegimObucheniaDefault, 3));
    if (m.TestSdanDefault > 0) {
      txtTestSdan_->setText(QString::number(m.TestSdanDefault));
      chTestSdan_->SetValue(1);
    } else {
      chTestSdan_->SetValue(0);
    }
    selPodschetProcentov_->setCurrentIndex(qBound(0, m.PodschetProcentovDefault, 1));
    chPrinyatPervyjOtvet_->SetValue(m.PrinyatPervyjOtvetDefault);
    chIndikator_->SetValue(m.IndikatorDefault);
    selTipOcenok_Click();
  }
  // The pass mark as loaded is the setting that a mode other than learning brings back.
  rememberedTestSdan_ = chTestSdan_->Value();
}

void Param3::selTipOcenok_Click() {
  // Stored first, because GradeName takes digits or letters from the model when the list is
  // rebuilt below.
  Model().TipOcenokDefault = qMax(0, selTipOcenok_->currentIndex());
  const bool grades = Grades();
  chShowBally_->setVisible(!grades);
  for (QWidget *w : std::initializer_list<QWidget *>{kChangeOcenki_, lblOcenka_, lstOcenka_, chComOcenki_, chBezOcenok_,
                                                     lblPodschetProcentov_, selPodschetProcentov_})
    w->setVisible(grades);
  kComChange_->setVisible(grades && chComOcenki_->Value() == 1);
  // With points the pass mark is not a percentage, so the sign is hidden while the number box may
  // stay.
  lblProcent_->setVisible(grades && chTestSdan_->Value() == 1);
  if (grades) chComOcenki_Click();
  // Comes last because the loop above has just shown the controls that the no-grades choice hides.
  if (grades && chBezOcenok_->Value() == 1) chBezOcenok_Click();
}

// The lines are rebuilt from the working table, so anything that exists only in the list text is
// lost.
void Param3::chComOcenki_Click() {
  lstOcenka_->clear();
  const bool comments = chComOcenki_->Value() == 1;
  // KolOcenokDefault is the last index: 4 gives five lines, -1 an empty list.
  for (int i = 0; i <= Model().KolOcenokDefault; ++i) lstOcenka_->addItem(GradeLine(i, comments));
  // Without grades the comments box itself is hidden, and its edit button must not reappear alone.
  kComChange_->setVisible(comments && !chComOcenki_->isHidden());
}

void Param3::chBezOcenok_Click() {
  const bool without = chBezOcenok_->Value() == 1;
  for (QWidget *w : std::initializer_list<QWidget *>{selTipOcenok_, kChangeOcenki_, lblOcenka_, lstOcenka_, chComOcenki_})
    w->setVisible(!without);
  kComChange_->setVisible(!without && chComOcenki_->Value() == 1);
  if (without) {
    // Without grades the pass mark is the one result left, so it is ticked and locked.
    chTestSdan_->SetValue(1);
    chTestSdan_->SetEnabled(false);
  } else {
    // Once grades are back, the forced tick goes if the number is 0; with 60 in the box it stays.
    if (WholeValue(txtTestSdan_) == 0) chTestSdan_->SetValue(0);
    // The learning mode keeps its own lock on the pass mark, whatever happens to the grades.
    chTestSdan_->SetEnabled(selRegim_->currentIndex() != kLearning);
  }
}

void Param3::chTestSdan_Click() {
  const bool on = chTestSdan_->Value() == 1;
  lblProcent_->setVisible(on && Grades());
  txtTestSdan_->setVisible(on);
  // In learning mode the box is cleared by selRegim_Click, and remembering that 0 would lose the
  // earlier choice. Ticked in the first mode, it is remembered as 1, shown as 0 in learning, and
  // returns as 1 afterwards.
  if (selRegim_->currentIndex() != kLearning) rememberedTestSdan_ = chTestSdan_->Value();
}

void Param3::selRegim_Click() {
  if (selRegim_->currentIndex() == kLearning) {
    chTestSdan_->SetValue(0);
    chTestSdan_->SetEnabled(false);
  } else {
    chTestSdan_->SetValue(rememberedTestSdan_);
    // With points the no-grades box is hidden, and a tick left in it must not keep the pass mark
    // locked.
    chTestSdan_->SetEnabled(chBezOcenok_->Value() == 0 || chBezOcenok_->isHidden());
  }
}

void Param3::BringForward() {
  if (host_.Stranica() != 2) host_.ShowParam(2);
}

// More than a check: for a test outside a collection, acceptance also writes the percent counting
// and, for type index 0, the pass mark into the open test.
int Param3::Proverka() {
  OpenTest &t = TheTest();
  const ModelState &m = Model();
  // Other test types skip the grade and pass-mark checks, so leftover values on the page cannot
  // block them.
  if (host_.TypeIndex() != 0) {
    if (!collection_) t.PodschetProcentov = 0;
    return 1;
  }
  // Graded tests need at least one grade; a last index of -1 means the table is empty.
  bool valid = !(Grades() && chBezOcenok_->Value() == 0 && m.KolOcenokDefault < 0);
  // Each threshold must be higher than the one before, and the loop ends at the first that is not:
  // 0, 40, 40 fails at i = 2.
  for (int i = 1; valid && i <= m.KolOcenokDefault && i < static_cast<int>(m.ProcentOcenokDefault.size()); ++i)
    valid = m.ProcentOcenokDefault[static_cast<size_t>(i - 1)] < m.ProcentOcenokDefault[static_cast<size_t>(i)];
  if (!valid) {
    BringForward();
    lstOcenka_->setFocus();
    return -1;
  }
  int passMark = 0;
  if (chTestSdan_->Value() == 1) {
    passMark = WholeValue(txtTestSdan_);
    // A ticked pass mark must be from 1 to 100, since a stored 0 means that there is none.
    if (passMark < 1 || passMark > 100) {
      BringForward();
      txtTestSdan_->setSelection(0, 2);
      txtTestSdan_->setFocus();
      return 0;
    }
  }
  // A collection takes its values through NewParametrySbornika, so the open test is left alone
  // here.
  if (!collection_) {
    t.TestSdan = passMark;
    t.PodschetProcentov = qMax(0, selPodschetProcentov_->currentIndex());
  }
  return 1;
}

void Param3::NewParametry() {
  ModelState &m = Model();
  OpenTest &t = m.Test;
  t.Indikator = 0;
  // Depends on TypTesta being set already, and leaves before anything on the page is read.
  if (TestType::IsPsychological(t.TypTesta)) {
    // Nothing of the test open before carries over into one whose type has no grading.
    t.ClearGrading();
    if (Shell().FormMode == ParamDialogMode::NewTest) {
      t.BezOcenok = 0;
      t.PrinyatPervyjOtvet = 0;
    }
    return;
  }
  t.TestSdan = chTestSdan_->Value() == 1 ? WholeValue(txtTestSdan_) : 0;
  t.RegimObuchenia = qMax(0, selRegim_->currentIndex());
  t.PrinyatPervyjOtvet = chPrinyatPervyjOtvet_->Value();
  t.TipOcenok = m.TipOcenokDefault;
  if (t.TipOcenok >= GradeType::Points) {
    t.ShowBally = chShowBally_->Value();
    // Points are stored as a test without grades; Load therefore does not show this 1 as the
    // teacher's choice.
    t.BezOcenok = 1;
    t.PodschetProcentov = 0;
    m.ShowCommentOcenkiDefault = 0;
    t.ShowCommentOcenki = 0;
    t.KolOcenok = 0;
    t.NoShowRez = 0;
  } else {
    t.BezOcenok = chBezOcenok_->Value();
    m.ShowCommentOcenkiDefault = CommentsShown();
    t.ShowCommentOcenki = m.ShowCommentOcenkiDefault;
    // Emptied first, so that a test without grades ends with last index -1 and no thresholds.
    t.KolOcenok = -1;
    t.ProcentOcenok.clear();
    if (t.BezOcenok == 0) {
      // Takes the numbers from the displayed lines; comments after the percent sign do not disturb
      // them.
      for (int i = 0; i < lstOcenka_->count(); ++i) t.ProcentOcenok.push_back(LineThreshold(lstOcenka_->item(i)->text()));
      t.KolOcenok = lstOcenka_->count() - 1;
    }
    t.ShowBally = 0;
    if (t.ShowCommentOcenki == 1 && t.BezOcenok == 0) {
      t.KolKomment = m.KolKommentDefault;
      t.KommentOcenok = m.KommentOcenokDefault.mid(0, m.KolKommentDefault + 1);
    }
  }
  // Comments that are not shown are not kept, as the test's file does not keep them.
  if (t.ShowCommentOcenki != 1 || t.BezOcenok != 0) {
    t.KolKomment = -1;
    t.KommentOcenok.clear();
  }
  // Worked out again from the test itself, after its comments have been stored or cleared above.
  t.ShowCommentOcenki = SaveTestM::CommentsShown(t);
  // Results that are not shown switch the indicator off. NoShowRez is written by
  // Param2::NewParametry, so this line needs that method to have run first.
  t.Indikator = t.NoShowRez == 1 ? 0 : chIndikator_->Value();
}

void Param3::NewParametrySbornika(SbornikVars &v) {
  ModelState &m = Model();
  v.sTestSdan = chTestSdan_->Value() == 1 ? WholeValue(txtTestSdan_) : 0;
  v.sRegimObuchenia = qMax(0, selRegim_->currentIndex());
  v.sPrinyatPervyjOtvet = chPrinyatPervyjOtvet_->Value();
  m.ShowCommentOcenkiDefault = CommentsShown();
  v.sTipOcenok = m.TipOcenokDefault;
  v.sPodschetProcentov = qMax(0, selPodschetProcentov_->currentIndex());
  v.sBezOcenok = chBezOcenok_->Value();
  // Stays -1 when there are no grades; otherwise the list sets it below, five lines giving 4.
  m.KolOcenokDefault = -1;
  if (v.sBezOcenok == 0) {
    m.ProcentOcenokDefault.clear();
    for (int i = 0; i < lstOcenka_->count(); ++i) m.ProcentOcenokDefault.push_back(LineThreshold(lstOcenka_->item(i)->text()));
    m.KolOcenokDefault = lstOcenka_->count() - 1;
  }
  // Reads sNoShowRez without setting it, so the caller must have filled it in before this call.
  v.sIndikator = v.sNoShowRez == 1 ? 0 : chIndikator_->Value();
}

void Param3::FocusParam(const QString &caption) {
  const LanguageTexts &t = Txt();
  QWidget *target = nullptr;
  // isHidden looks at the control's own flag, so a control still counts as available while its
  // whole page is off screen.
  auto visible = [](QWidget *w) { return !w->isHidden(); };
  if (caption == QStringLiteral("Тип оценок") || caption == QLatin1String("Type of assessment")) {
    if (visible(selTipOcenok_)) target = selTipOcenok_;
  } else if (caption == t.TxtOcenka) {
    if (visible(lstOcenka_)) target = lstOcenka_;
  } else if (caption == t.TxtBezOcenok) {
    if (visible(chBezOcenok_)) target = chBezOcenok_;
  } else if (caption == t.TxtTestSdan) {
    // The pass mark is locked in learning mode and without grades, and a locked box is not given
    // the focus.
    if (visible(chTestSdan_) && chTestSdan_->Enabled()) target = chTestSdan_;
  } else if (caption == t.TxtPodschetProcentov) {
    if (visible(selPodschetProcentov_)) target = selPodschetProcentov_;
  } else if (caption == t.TxtVyborSposoba) {
    if (visible(selRegim_)) target = selRegim_;
  } else if (caption == t.TxtPrinyatPervyjOtvet) {
    if (chPrinyatPervyjOtvet_->Enabled()) target = chPrinyatPervyjOtvet_;
  } else if (caption == t.TxtIndikator) {
    target = chIndikator_;
  }
  if (target) target->setFocus();
}

// The grade type and the working grade table are not reset here.
void Param3::Sbros() {
  chComOcenki_->SetValue(0);
  chBezOcenok_->SetValue(0);
  if (selRegim_->count() > 0) selRegim_->setCurrentIndex(0);
  // Must follow the mode: leaving the learning mode runs selRegim_Click, which would restore the
  // remembered tick.
  chTestSdan_->SetValue(0);
  txtTestSdan_->clear();
  selPodschetProcentov_->setCurrentIndex(0);
  chPrinyatPervyjOtvet_->SetValue(0);
  chIndikator_->SetValue(0);
}

QStringList Param3::ListOcenka() const {
  QStringList lines;
  for (int i = 0; i < lstOcenka_->count(); ++i) {
    const QString line = lstOcenka_->item(i)->text();
    const int percent = line.indexOf(u'%');
    // The percent sign is kept, because NewOcenki hands such lines back to LineThreshold.
    lines << (percent < 0 ? line : line.left(percent + 1));
  }
  return lines;
}

void Param3::NewOcenki(const QStringList &lines) {
  ModelState &m = Model();
  const bool comments = chComOcenki_->Value() == 1;
  lstOcenka_->clear();
  m.ProcentOcenokDefault.clear();
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // Comments are joined again by position, so a grade that has moved in the edited lines takes
    // the comment of its new place.
    if (comments && i <= m.KolKommentDefault && i < m.KommentOcenokDefault.size()) line += u' ' + m.KommentOcenokDefault[i];
    lstOcenka_->addItem(line);
    // Parsed from the line as it was handed in, before any comment was added.
    m.ProcentOcenokDefault.push_back(LineThreshold(lines[i]));
  }
  // No lines give -1, which Proverka refuses while grades are in use.
  m.KolOcenokDefault = static_cast<int>(lines.size()) - 1;
}
