// The fast-load window for questions: questions with their answers typed or pasted as
// marked-up text, or the whole test edited as text, loaded into the open test on Accept.
#include "editor/frmLoadVopros.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "controls/SkinArt.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrCheck.h"
#include "editor/CopyVoprosM.h"
#include "model/LoadVopros1m.h"
#include "model/LoadVopros2m.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

namespace {

// Collects marked-up question text and hands it to one of two importers, chosen by the type of the
// open test. The mode is fixed at construction: an empty box that starts at the current question,
// or the whole test written out as text. Accepting first freezes the text in accepted_, and the
// importer then pulls everything it needs through Fields. The marker tools are plain surfaces
// whose painting and clicks are handled here, through PaintTool and the event filter.
const QString kMarkers = QStringLiteral("#@=/+?");

// k runs from 0 to 5 in the order of kMarkers, so both tables must keep that order: tool 3
// explains "/" and also inserts it.
QString ToolTip(int k, bool en) {
  static const char16_t *const ru[] = {u"«#» - в начале вопроса с одним или несколькими правильными ответами",
                                       u"«@» - в начале вопроса с перестановкой ответов",
                                       u"«=» - в начале вопроса на соответствие. «==» - между частями ответа",
                                       u"«/» - после вопроса занимающего несколько строк",
                                       u"«+» - в  начале правильных ответов, если их более одного",
                                       u"«?» - в начале помощи"};
  static const char16_t *const english[] = {
      u"«#» - at the beginning of the question with one or several correct answers",
      u"«@» - at the beginning of the issue with a permutation of the responses",
      u"«=» - at the beginning of the issue of conformity. «==» - between parts of the answer",
      u"«/» - after the question span multiple lines",
      u"«+» - at the beginning of the correct answer, if them more than one",
      u"«?» - at the beginning of aid"};
  return QString::fromUtf16(en ? english[k] : ru[k]);
}

}  // namespace

frmLoadVopros *frmLoadVopros::Current() { return qobject_cast<frmLoadVopros *>(FastLoadWindow::Current()); }

// An open fast-load window of any kind blocks a new one: it is brought forward even when it is the
// window for answers.
void frmLoadVopros::Open() {
  if (FastLoadWindow *open = FastLoadWindow::Current()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // The whole test as text, when a line of it is too long for the box: the window would
  // show less than the test holds, and accepting it would lose the rest.
  if (Shell().FormMode == 1 && !PlainTextBox::Fits(CopyVoprosM::AllQuestionsText())) {
    MsgBox::Show(PlainTextBox::TooLongText(0, 0), 1);
    return;
  }
  auto *w = new frmLoadVopros();
  w->Load();
  FastLoadWindow::Open(w);
}

// Any FormMode other than 1 counts as 0. The value is copied here, so a later change of FormMode
// does not affect an open window.
frmLoadVopros::frmLoadVopros(QWidget *owner)
    : FastLoadWindow(owner, QStringLiteral("frmLoadVopros"), 3, 516, 136, 472), mode_(Shell().FormMode == 1 ? 1 : 0) {
  picToolBox_ = new SurfaceWidget(this);
  picToolBox_->setGeometry(504, 52, 174, 28);
  picToolBox_->SetBackground(0xC8D0D4);
  picToolBox_->setFocusPolicy(Qt::NoFocus);
  for (int k = 0; k < 6; ++k) {
    auto *tool = new SurfaceWidget(picToolBox_);
    tool->setObjectName(QStringLiteral("picToolK%1").arg(k));
    tool->setGeometry(28 * k + 4, 3, 26, 22);
    tool->setFocusPolicy(Qt::NoFocus);
    // The tools report their clicks only through this filter; without it a tool would neither
    // redraw as pressed nor insert its marker.
    tool->installEventFilter(this);
    picToolK_ << tool;
  }
  chBezReshotki_ = new usrCheck(this);
  chBezReshotki_->setObjectName(QStringLiteral("chBezReshotki"));
  chBezReshotki_->setGeometry(8, 84, 297, 25);
  chBezReshotki_->hide();
  lblBezReshotki_ = new QLabel(this);
  lblBezReshotki_->setFont(SkinFont::Sans(13, true));
  lblBezReshotki_->move(312, 88);
  lblBezReshotki_->hide();
  selKolOtv_ = new QComboBox(this);
  selKolOtv_->setObjectName(QStringLiteral("selKolOtv"));
  selKolOtv_->setFont(SkinFont::Sans(13, true));
  selKolOtv_->setGeometry(616, 84, 49, 24);
  // There is no "1", so an item's index is not its count: index 1 is "2". Read the text, not the
  // index.
  selKolOtv_->addItems({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                        QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                        QStringLiteral("10")});
  selKolOtv_->hide();
  connect(chBezReshotki_, &usrCheck::Click, this, [this] {
    const bool on = chBezReshotki_->Value() == 1;
    lblBezReshotki_->setVisible(on);
    selKolOtv_->setVisible(on);
  });
}

void frmLoadVopros::Load() {
  const OpenTest &test = TheTest();
  const LanguageTexts &t = Txt();
  const bool en = Shell().NmJazik == 1;
  LoadCommon(12 + 2 * mode_, mode_ == 1 ? 1 : test.NomerVoprosa);
  if (mode_ == 1) txtText()->setPlainText(CopyVoprosM::AllQuestionsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Label1()->setText(t.TxtVvediteVoprosy);
  Label1()->adjustSize();
  for (int k = 0; k < 6; ++k) {
    PaintTool(k, false);
    picToolK_[k]->setToolTip(ToolTip(k, en));
  }
  // These controls stay hidden for other test types and when the whole test is edited as text.
  if (mode_ != 1 && TestType::IsPsychological(test.TypTesta)) {
    chBezReshotki_->SetCaption(t.TxtBezReshotki);
    chBezReshotki_->show();
    lblBezReshotki_->setText(t.TxtKolichestvoOtvetovKazhdom);
    lblBezReshotki_->adjustSize();
    // The caption's width depends on the language, so the count box is placed only after
    // adjustSize has measured it.
    selKolOtv_->move(lblBezReshotki_->x() + lblBezReshotki_->width() + 8, 84);
    // Here the count is dictated by the test: it equals the number of outcomes and is locked. A
    // number the list lacks, such as 12, is appended first, because setCurrentText on a list that
    // is not editable ignores a text it does not hold.
    if (test.TypTesta == TestType::PsychologicalLetters) {
      const QString outcomes = QString::number(test.KolRezultatov);
      if (selKolOtv_->findText(outcomes) < 0) selKolOtv_->addItem(outcomes);
      selKolOtv_->setCurrentText(outcomes);
      selKolOtv_->setEnabled(false);
    } else {
      selKolOtv_->setCurrentIndex(0);
    }
  }
}

// The strip holds two 26-pixel pictures per tool, normal then pressed. Tool 2 pressed is cut from
// x = 52 * 2 + 26 = 130.
void frmLoadVopros::PaintTool(int k, bool pressed) {
  picToolK_[k]->Draw().Copy(SkinArt::MarkerStrip(), QRect(52 * k + (pressed ? 26 : 0), 0, 26, 22), QPoint(0, 0));
}

// The start number is read afresh at each call. Changing it from 1 to 5 in whole-test mode makes
// this false, and Accept then skips the warning about content the text cannot carry.
bool frmLoadVopros::WholeTest() const { return mode_ == 1 && StartNumber() == 1; }

FastLoadFields frmLoadVopros::Fields() const {
  FastLoadFields f;
  // Comes from accepted_, not from the box, so before the first Accept this is just a line break.
  f.txtText = accepted_ + QStringLiteral("\r\n");
  f.SelNomer = StartNumber();
  // isHidden tells whether the box itself was hidden, whatever the state of its window; a box that
  // was never offered counts as unchecked.
  f.chBezReshotki = chBezReshotki_->isHidden() ? 0 : chBezReshotki_->Value();
  f.selKolOtv = NumberText::LeadingInt(selKolOtv_->currentText());
  f.wholeTest = WholeTest();
  return f;
}

// accepted_ has to be set first, since both the whole-test check and the import work from it.
// Training tests go to LoadVopros1, all other types to LoadVopros2.
void frmLoadVopros::kOK_Click() {
  accepted_ = Text();
  if (WholeTest()) {
    // Loading the whole test back must not lose what the text could not show.
    const QString message = CopyVoprosM::UncarriedMessage(CopyVoprosM::UncarriedQuestions(accepted_));
    // Any answer but 6 leaves the window open with its text, and nothing has been loaded yet.
    if (!message.isEmpty() && MsgBox::Show(message, 2) != 6) return;
  }
  // The import reads the fields, closes this window and loads the questions.
  if (TheTest().TypTesta == TestType::Training) LoadVopros1m::LoadVopros1();
  else LoadVopros2m::LoadVopros2();
}

bool frmLoadVopros::eventFilter(QObject *watched, QEvent *event) {
  // For an object that is not a SurfaceWidget the cast gives null, which is not in the list, so k
  // is -1 and the event goes to the base class.
  const qsizetype k = picToolK_.indexOf(qobject_cast<SurfaceWidget *>(watched));
  if (k >= 0) {
    const int i = static_cast<int>(k);
    if (event->type() == QEvent::MouseButtonPress) {
      toolPressed_ = true;
      PaintTool(i, true);
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      PaintTool(i, false);
      const QPointF p = static_cast<QMouseEvent *>(event)->position();
      const bool inside = p.x() >= 0 && p.x() <= 25 && p.y() >= 0 && p.y() <= 25;
      // The marker goes in on release, and only if the press also began on a tool. Dragging off
      // before letting go, say to x = 40, inserts nothing.
      if (toolPressed_ && inside) Insert(kMarkers.mid(i, 1));
      toolPressed_ = false;
      // Puts the keyboard back in the text, so typing can go on right behind the inserted marker.
      txtText()->setFocus();
      return true;
    }
  }
  return FastLoadWindow::eventFilter(watched, event);
}
