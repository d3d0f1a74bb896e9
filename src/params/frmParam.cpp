// The test parameters dialog: three pages, a caption list per test type with a help
// strip, and the confirmation that stores the pages into the open or a new test.
#include "params/frmParam.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTime>

#include "app/CommandPorts.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "engine/ShowSelBiletWprM.h"
#include "model/MorzeLoadM.h"
#include "model/NewTestM.h"
#include "model/SaveParamM.h"
#include "model/SemaforLoadM.h"
#include "params/Param1.h"
#include "params/Param2.h"
#include "params/Param3.h"
#include "params/ParamControls.h"
#include "params/frmOcenka.h"
#include "platform/Canvas.h"
#include "platform/OpURL.h"
#include "results/AddRezultatM.h"

namespace {

// The dialog now open, or null. The constructor sets it as its last step, so it never points to a
// half-built window; unloading or destruction clears it, and just when it still points to that
// same window.
frmParam *g_current = nullptr;

// The caption lists a row belongs to, one bit per list: training, points, letters.
enum Lists { kTraining = 1, kPoints = 2, kAll = 7 };

// One row of the caption lists. Its number is the key that ties together the caption, the help
// text and the page that holds the parameter.
struct CaptionRow {
  int number;  // 0 for an empty line
  // A set of Lists bits; bit i stands for lstParam_[i], so kAll (7) puts the row in the three
  // lists and kPoints (2) in the second one alone.
  int lists;
  // Both help texts are null for an empty line, which RowOf never returns, so HelpText does not
  // read them.
  const char16_t *helpRu;
  const char16_t *helpEn;
};

// The caption table: rows in list order, each with the lists that carry it.
const CaptionRow kRows[] = {
    {1, kAll,
     u"Выберите один из трёх пунктов: 1) Учебный тест, 2) Психологический тест (набор баллов), 3) Психологический тест (набор "
     u"букв)",
     u"Select one of three points: 1) The educational test, 2) Psychological test (a set points); 3) Psychological test (a set "
     u"letters)"},
    {2, kAll,
     u"Выберите один из шести пунктов: 1) Средняя школа, 2) ПТУ, 3) ВУЗ, 4) Без ограничений, 5) Государственное учреждение, 6) "
     u"Частная фирма",
     u"Select one of the six points: 1) High school, 2) vocational school, 3) college, 4) No limitations 5) State Institution, "
     u"6) Private firm "},
    {3, kAll,
     u"Введите название предмета или выберите его из списка. Чтобы внести изменение в список, откройте файл Predmety.txt",
     u"The name of the object or select it from the list. To make changes to the list, open the file Subject.txt"},
    {4, kAll, u"При тестировании, название будет показываться в заголовке программы",
     u"When testing, the name will be displayed in the program header"},
    {5, kAll, u" Первый пароль нужен для того, чтобы никто кроме вас не смог внести изменение в тест",
     u"The first password is needed to ensure that no one except you could not make a change in the test"},
    {6, kAll, u"Например 100", u"For example 100"},
    {7, kPoints, u"Чтобы программа в конце показала только сумму набранных баллов, оставьте ноль",
     u"To end the program showed only the amount of points, leave zero"},
    {8, kAll, u"Введите своё имя, по желанию", u"Enter your name, as desired"},
    {0, kAll, nullptr, nullptr},
    {9, kAll, u"Программа покажет первые вопросы (например 20). Если установить флажок, тогда наугад выберет 20 вопросов из 100",
     u"The program will show the first questions (example 20).. If you check, then randomly selects 20 questions out of 100"},
    {10, kAll,
     u"Ученики должны ввести одно и то же число, от 1 до 999999. В этом случае, программа выберет одни и те же вопросы для всех",
     u"Students have to enter the same number, from 1 to 999999. In this case, the program will select the same 20 question for "
     u"all"},
    {11, kAll, u"Если время для решения теста ограничено, тогда введите часы или минуты",
     u"If the time for solving the test is limited, then enter the hours or minutes"},
    {12, kAll,
     u"Перед началом тестирования учащийся должен открыть файл (*.rez) и ввести свою фамилию. Не забудьте создать таблицу "
     u"результатов",
     u"Before starting the test the student must open the file (*.rez) and enter their name. Do not forget create table of "
     u"results"},
    {13, kAll, u"Ученик не сможет открыть тест самостоятельно.", u"The student will not be able to open the test yourself"},
    {14, kAll,
     u"Выберите один из трёх пунктов: 1) Не кодировать текст; 2) Кодировать текст в азбуку Морзе; 3) Кодировать текст в "
     u"семафорную азбуку",
     u"Select one of three points: 1) Do not encode text; 2) Encode text into Morse code; 3) Encode text into semaphore code"},
    {15, kTraining, u"Помощь будет показана только после того, как учащийся даст не правильный ответ",
     u"Help will be shown only after the student did not give the correct answer"},
    {16, kTraining, u"После прохождения теста появится надпись: «Результаты тестирования: Информация засекречена»",
     u"After passing the test will be displayed: «Test results: Information classified»"},
    {0, kTraining, nullptr, nullptr},
    {17, kTraining,
     u"Выберите один из трёх пунктов: 1) Тип оценок: цифры - 5, 4, 3...  2) Тип оценок: буквы - A, B, C... 3) Баллы - Для "
     u"каждого вопроса установить соответствующий балл",
     u"Select one of three points: 1) Type of assessment: figures - 5, 4. 3...; 2) Type of assessment: letters - A, B, C...; 3) "
     u"Scores"},
    {18, kTraining,
     u"Нажмите «Изменить оценки» и наберите количество оценок, от 1 до 26 и их критерии в процентном выражении. Числа должны "
     u"идти по возрастающей",
     u"Click «Change assessment» and enter the number of grade 1 to 26 and the criteria in terms of percentage. The numbers have "
     u"to go on increasing"},
    {19, kTraining,
     u"Критерием прохождения теста является количество верных ответов в процентах или в баллах. Параметр «Тест сдан» "
     u"устанавливает нижний предел для прохождения теста",
     u"Criterion for the test is the number of correct answers in percent or in scores. The  parameter «Test is handed over» "
     u"sets a lower limit for the test."},
    {20, kTraining, u"После прохождения теста программа сообщит, тест сдан или нет",
     u" After passing the test, the program tells you the test commissioned or not"},
    {21, kTraining, u"Выберите один из двух пунктов: 1) Подсчет % по целым вопросам; 2) Подсчет % по каждому ответу",
     u"Select one of two points: 1) Calculation % for whole issues; 2) Calculation % for each account"},
    {22, kTraining, u"Выберите один из четырёх пунктов: 1) Экзамен; 2) Обучение; 3) Выбор режима учащимся; 4) Изучение",
     u"Select one of four points: 1) Examination; 2) Education; 3) Selecting students; 4) Learning"},
    {23, kTraining,
     u"Этот параметр нужно устанавливать для тех тестов, в которых ученик после того, как дал ответ не смог его изменить",
     u"This option must be installed for the test, in which the student after the answer given was not able to change it"},
    {24, kTraining, u"В центре индикатора, на белом фоне вы увидите сумму процентов, набранных учеником.",
     u"In the center of the indicator on a white background, you will see the amount of interest accumulated student"},
};

// This caption is built here instead of being taken from the language texts, and both the caption
// list and encodingCaption_ get it from this one place.
QString EncodingCaption() { return Shell().NmJazik == 0 ? QStringLiteral("Кодировать текст") : QStringLiteral("Encode text"); }

// The caption of row `number` in the current language.
QString Caption(int number) {
  // Captions are looked up on each call rather than stored in the table, so they follow the
  // language texts in force at that moment.
  const LanguageTexts &t = Txt();
  switch (number) {
    case 1: return t.TxtTipTesta;
    case 2: return t.TxtTipUchrezhdeniya;
    case 3: return t.TxtPredmet;
    case 4: return t.TxtNazvanieTesta;
    case 5: return t.TxtVvediteParol;
    case 6: return t.TxtVsegoVoprosov;
    case 7: return t.TxtKolichestvoRezultatov;
    case 8: return t.TxtSostavitelTesta;
    case 9: return t.TxtVoprosyNaugad;
    case 10: return t.TxtIndexSluchainosti;
    case 11: return t.frmForma.picTimer;
    case 12: return t.TxtObSaveRez;
    case 13: return t.TxtVvediteParolDostupa;
    case 14: return EncodingCaption();
    case 15: return t.TxtShowHelp;
    case 16: return t.TxtNoShowRez;
    case 17: return Shell().NmJazik == 0 ? QStringLiteral("Тип оценок") : QStringLiteral("Type of assessment");
    case 18: return t.TxtOcenka;
    case 19: return t.TxtBezOcenok;
    case 20: return t.TxtTestSdan;
    case 21: return t.TxtPodschetProcentov;
    case 22: return t.TxtVyborSposoba;
    case 23: return t.TxtPrinyatPervyjOtvet;
    case 24: return t.TxtIndikator;
    // Number 0 ends here, and its empty string becomes the blank separator line in the lists.
    default: return QString();
  }
}

// Finds a row from its displayed text, since a list item carries nothing but its caption. The
// comparison uses the current language, and where two captions were equal the earlier row would
// win. Empty text is turned away first, so a separator has no row.
const CaptionRow *RowOf(const QString &caption) {
  if (caption.isEmpty()) return nullptr;
  for (const CaptionRow &row : kRows)
    if (row.number > 0 && Caption(row.number) == caption) return &row;
  return nullptr;
}

}  // namespace

// FormMode is copied at once because it is shared state that other windows set too; the rest of
// the dialog's life relies on mode_.
frmParam::frmParam() : SkinnedWindow(nullptr, Qt::Dialog), mode_(Shell().FormMode) {
  setObjectName(QStringLiteral("frmParam"));
  const LanguageTexts &t = Txt();
  ShellState &s = Shell();
  setFixedSize(749, 558);
  SetBackground(0xC8D0D4);
  if (QScreen *screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  FormCaptionM::FormCaption(*this, s.MenuBar[1].Caption[0]);

  for (size_t i = 0; i < lstParam_.size(); ++i) {
    QListWidget *list = ParamControls::ChoiceList(this, QStringLiteral("lstParam%1").arg(i), QRect(8, 40, 369, 404));
    // The filter lets the dialog see Enter released on a list, which eventFilter treats as a
    // double click.
    list->installEventFilter(this);
    const int index = static_cast<int>(i);
    // A line is chosen by a click or a key; the help strip stays empty until then.
    connect(list, &QListWidget::itemClicked, this, [this, index] { lstParam_Click(index); });
    // A click that also changes the selection calls lstParam_Click twice; the second call ends
    // early there because the row is already in paramNom_.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, index] { lstParam_Click(index); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, index] { lstParam_DblClick(index); });
    lstParam_[i] = list;
  }
  auto *info = new QWidget(this);
  info->setGeometry(8, 456, 729, 41);
  // Disabling the holder also disables the label inside it, hence the palette change below.
  info->setEnabled(false);
  lblInfo_ = new QLabel(info);
  lblInfo_->setGeometry(0, 0, 729, 41);
  lblInfo_->setWordWrap(true);
  lblInfo_->setFont(SkinFont::Sans(13, true));
  // The strip takes no input, yet its help reads in the normal text colour.
  QPalette infoPalette = lblInfo_->palette();
  infoPalette.setColor(QPalette::Disabled, QPalette::WindowText, infoPalette.color(QPalette::Active, QPalette::WindowText));
  lblInfo_->setPalette(infoPalette);

  kYouTube_ = ParamControls::Button(this, 8, 508, 97, 34, QStringLiteral("YouTube"));
  kOK_ = ParamControls::Button(this, 224, 508, 97, 34, t.TxtPrinyat);
  kNO_ = ParamControls::Button(this, 328, 508, 97, 34, t.frmForma.picClose);
  kSbros_ = ParamControls::Button(this, 432, 508, 97, 34, t.TxtSbros);
  picHelp_ = new CaptionButton(ParamControls::HelpBox(false), ParamControls::HelpBox(true), this);
  picHelp_->setToolTip(s.MenuBar[4].Caption[2]);
  CloseBox()->setToolTip(t.frmForma.picClose);
  // Placed again here because picHelp_ exists only from this point; an earlier call would have
  // skipped it.
  PlaceCaptionBoxes();

  // The pages are children of the dialog, so Qt deletes them with it. They share one spot at the
  // right of the caption list, and ShowParam swaps which of them is visible.
  param1_ = new Param1(*this, this);
  param2_ = new Param2(*this, this);
  param3_ = new Param3(*this, this);
  param1_->SetPage2(param2_);
  for (QWidget *page : {static_cast<QWidget *>(param1_), static_cast<QWidget *>(param2_), static_cast<QWidget *>(param3_)}) {
    page->move(384, 40);
    page->hide();
  }
  param1_->show();

  encodingCaption_ = EncodingCaption();
  // No row has been described yet. The lists are then filled before the pages load their values.
  paramNom_ = -1;
  FillLists();
  param1_->Load();
  param2_->Load();
  // The third page is loaded just for a new test or a training test. page3Loaded_ records this,
  // and kOK_Click neither checks nor stores the page without it.
  if (mode_ == ParamDialogMode::NewTest || TheTest().TypTesta == TestType::Training) {
    param3_->Load();
    page3Loaded_ = true;
  }
  // A new test starts on the first page whatever page was shown last.
  if (mode_ == ParamDialogMode::NewTest) {
    s.StranicaParam = 0;
  } else if (s.StranicaParam > 0) {
    param1_->hide();
    const int page = s.StranicaParam;
    // StranicaParam arrives as a request for a page, but ShowParam reads it as the page now
    // visible. It is set to 0 first so the switch starts from the first page: a request for 2
    // hides page 0 and shows page 2.
    s.StranicaParam = 0;
    ShowParam(page);
  }

  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Close(); });
  connect(kSbros_, &usrKnopka::Click, this, [this] { kSbros_Click(); });
  connect(kYouTube_, &usrKnopka::Click, this, [this] { kYouTube_Click(); });
  connect(picHelp_, &CaptionButton::Activated, this, [this] { picHelp_Click(); });
  // Unloading can come before destruction, so the flag stops a later OK or Close from acting on
  // the window again, and Current() stops returning it straight away.
  connect(this, &SkinnedWindow::Unloaded, this, [this] {
    unloaded_ = true;
    if (g_current == this) g_current = nullptr;
  });
  g_current = this;
}

frmParam::~frmParam() {
  // Covers a dialog destroyed without having been unloaded; after an unload there is nothing left
  // to clear.
  if (g_current == this) g_current = nullptr;
}

frmParam *frmParam::Current() { return g_current; }

void frmParam::ShowDialog() {
  // The dialog lives on the stack until ShowModal returns, so code that runs after Close inside
  // kOK_Click can still read its members.
  frmParam dialog;
  dialog.ShowModal();
}

void frmParam::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  // The keyboard goes to the caption list of the current test type, the others being hidden by
  // TypeChosen.
  for (QListWidget *list : lstParam_)
    if (!list->isHidden()) list->setFocus();
}

void frmParam::PlaceCaptionBoxes() {
  SkinnedWindow::PlaceCaptionBoxes();
  // The base class may place its boxes before picHelp_ has been created, so the pointer is tested.
  if (picHelp_) picHelp_->move(700, 7);
}

// Gives an empty string for a caption that matches no row, which lstParam_Click takes as nothing
// to show.
QString frmParam::HelpText(const QString &caption) {
  const CaptionRow *row = RowOf(caption);
  if (!row) return QString();
  return QString::fromUtf16(Shell().NmJazik == 0 ? row->helpRu : row->helpEn);
}

void frmParam::FillLists() {
  for (size_t i = 0; i < lstParam_.size(); ++i) {
    // List 0 tests bit 1 (training), list 1 bit 2 (points) and list 2 bit 4 (letters, present only
    // within kAll).
    const int bit = 1 << i;
    for (const CaptionRow &row : kRows) {
      if (!(row.lists & bit)) continue;
      // The test type can be picked just while a test is being created, so its row is left out
      // otherwise. Row positions therefore differ between modes, and callers find a row by its
      // caption instead of its position.
      if (row.number == 1 && mode_ != ParamDialogMode::NewTest) continue;
      lstParam_[i]->addItem(Caption(row.number));
    }
  }
}

QWidget *frmParam::Page(int n) const {
  switch (n) {
    case 0: return param1_;
    case 1: return param2_;
    case 2: return param3_;
    // An unknown page number gives null, which ShowParam accepts: it then hides the old page and
    // shows none.
    default: return nullptr;
  }
}

void frmParam::ShowParam(int n) {
  ShellState &s = Shell();
  // The old page has to be hidden before StranicaParam is overwritten, as that field is the sole
  // record of which page is visible.
  if (QWidget *shown = Page(s.StranicaParam)) shown->hide();
  s.StranicaParam = n;
  if (QWidget *page = Page(n)) page->show();
  // Lets the switch be painted at once while user input waits, so no click lands in the middle of
  // it.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int frmParam::Stranica() const { return Shell().StranicaParam; }

int frmParam::TypeIndex() const { return param1_->ListTypTesta(); }

void frmParam::TypeChosen(int type) {
  for (size_t i = 0; i < lstParam_.size(); ++i) lstParam_[i]->setVisible(static_cast<int>(i) == type);
  // paramNom_ is a row in the list shown until now and means nothing in the new one. Resetting it
  // lets the same row number in the new list be described afresh.
  paramNom_ = -1;
  lstParam_Click(type);
}

void frmParam::lstParam_Click(int index) {
  QListWidget *list = lstParam(index);
  const int i = ParamControls::ChosenRow(list);
  // Repeated signals for the row already described end here, which saves setting the same text
  // again.
  if (i == paramNom_) return;
  paramNom_ = i;
  const QString s = i >= 0 ? list->item(i)->text() : QString();
  // Either no row is chosen or it is a separator, and the strip is emptied.
  if (s.isEmpty()) {
    lblInfo_->clear();
    return;
  }
  const QString help = HelpText(s);
  if (help.isEmpty()) return;
  // A closing colon gives way to the dash, so a caption "Subject:" is shown as "Subject - "
  // followed by its help.
  const QString prefix = (s.endsWith(u':') ? s.chopped(1) : s) + QStringLiteral(" - ");
  lblInfo_->setText(prefix + help);
}

// Takes the user from a caption to its control: the row number picks the page, and the page then
// finds the control by a key.
void frmParam::lstParam_DblClick(int index) {
  QListWidget *list = lstParam(index);
  const int i = ParamControls::ChosenRow(list);
  if (i < 0) return;
  const QString s = list->item(i)->text();
  const CaptionRow *row = RowOf(s);
  if (!row) return;
  // Rows 1 to 8 belong to the first page, 9 to 16 to the second and 17 to 24 to the third; row 14,
  // for instance, gives page 1. A row added to the table must keep to these ranges.
  const int page = row->number <= 8 ? 0 : row->number <= 16 ? 1 : 2;
  // The key is normally the caption itself. Row 14 is passed under a fixed name, so the second
  // page need not know its caption.
  const QString key = row->number == 14 ? QStringLiteral("KodirovkaTexta") : s;
  if (page != Stranica()) ShowParam(page);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The page is read again after the events have run, so the focus goes to the page that is really
  // shown.
  switch (Stranica()) {
    case 0: param1_->FocusParam(key); break;
    case 1: param2_->FocusParam(key); break;
    case 2: param3_->FocusParam(key); break;
    default: break;
  }
}

// Checks everything before storing anything: a page that refuses leaves the dialog open and the
// test unchanged by this method. The steps after the checks depend on their order, since each
// works on what the pages have already written.
void frmParam::kOK_Click() {
  if (unloaded_) return;
  // Each page's check answers 0 to refuse, and the first refusal ends the confirmation, so later
  // pages are not checked.
  if (param1_->Proverka() == 0) return;
  if (param2_->Proverka() == 0) return;
  // A third page that was never loaded counts as passed.
  const int r = page3Loaded_ ? param3_->Proverka() : 1;
  // -1 sends the user to the grade editor. The confirmation does not resume afterwards; OK has to
  // be pressed again, which repeats the checks.
  if (r == -1) {
    frmOcenka::ShowDialog(*param3_);
    return;
  }
  if (r == 0) return;

  OpenTest &t = TheTest();
  // Changing parameters during a test that records results first adds a result row, with dashes
  // for grade and percentage and the current time. It comes before NewParametry so that ObSaveRez
  // is still the value the running test used.
  if (Engine().RegimProgi == ProgramState::Testing && t.ObSaveRez == 1) {
    ResultsState &res = Results();
    res.OcenkaText = QStringLiteral("-");
    res.ProcentText = QStringLiteral("-");
    res.VremyaText = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    AddRezultatM::AddRezultat();
  }
  // The window disappears before the slower storing and loading; it is unloaded later by Close.
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  param1_->NewParametry();
  param2_->NewParametry();
  if (page3Loaded_) param3_->NewParametry();
  // The new test is created after the pages have stored their parameters and before the caption is
  // built from its names.
  if (mode_ == ParamDialogMode::NewTest) NewTestM::NewTest(0);
  // Keeps the part of the file name after the last separator. A test "Algebra" in a file
  // "tests/a1" gives "Algebra - [a1] - "; with no separator lastIndexOf returns -1 and the whole
  // name is used.
  t.CaptionTest = t.NameTest + QStringLiteral(" - [") + t.NameFileTest.mid(t.NameFileTest.lastIndexOf(Shell().PathSep) + 1) +
                  QStringLiteral("] - ");
  // KodirovkaTexta is read after the pages have stored their values, so the code table loaded is
  // the one just chosen. Any value but 1 or 2 loads none.
  if (t.KodirovkaTexta == 1) MorzeLoadM::MorzeLoad();
  else if (t.KodirovkaTexta == 2) SemaforLoadM::SemaforLoad();
  SaveParamM::SaveParam();
  Close();
  // For an existing test the question selection is run again after the save and the unload; a new
  // test skips it.
  if (mode_ != ParamDialogMode::NewTest) ShowSelBiletWprM::ShowSelBiletWpr();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const bool points = t.TipOcenok == GradeType::Points;
  // The points box follows the grade type just stored. The current question is read just when
  // points are in use, and otherwise 0 is passed.
  Port<EditorWindow>::Get().ShowPointsBox(points, points ? t.Vopros(t.NomerVoprosa).Bally : 0);
}

// Nothing is written to the test at this level; storing is left to kOK_Click.
void frmParam::kSbros_Click() {
  param1_->Sbros();
  param2_->Sbros();
  param3_->Sbros();
}

// FormMode serves as an argument to the command. The earlier value is put back afterwards so that
// code relying on it is not left with 2.
void frmParam::kYouTube_Click() {
  ShellState &s = Shell();
  const int remembered = s.FormMode;
  s.FormMode = 2;
  Port<EditorCommands>::Get().QuestionListDialog();
  s.FormMode = remembered;
}

void frmParam::picHelp_Click() {
  static const char16_t *const kPages[] = {u"Create training test.htm", u"Create a psychological test (a set points).htm",
                                           u"Create a psychological test (a set letters).htm"};
  const ShellState &s = Shell();
  // The type is kept within 0 to 2 because it indexes kPages; with no type chosen, -1 would become
  // 0 and open the training page.
  const int type = qBound(0, param1_->ListTypTesta(), 2);
  // AppPath is joined to "Help" with no separator between them, while the folders after it get
  // PathSep.
  OpURL::OpURL(s.AppPath + QStringLiteral("Help") + s.PathSep +
               (s.NmJazik == 1 ? QStringLiteral("English") : QStringLiteral("Russian")) + s.PathSep +
               QString::fromUtf16(kPages[type]));
}

void frmParam::Close() {
  // The Cancel button and kOK_Click both end here, and the flag keeps a window from being unloaded
  // twice.
  if (!unloaded_) Unload();
}

bool frmParam::eventFilter(QObject *watched, QEvent *event) {
  // Acts on the release of Enter, when the press has been fully handled. Returning true stops the
  // release from going further; with no row chosen it passes on to the base class.
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    for (size_t i = 0; i < lstParam_.size(); ++i) {
      if (watched == lstParam_[i] && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
          ParamControls::ChosenRow(lstParam_[i]) >= 0) {
        lstParam_DblClick(static_cast<int>(i));
        return true;
      }
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}
