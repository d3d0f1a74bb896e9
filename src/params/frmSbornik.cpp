// The collection dialog: a caption list, the member-files, identity and grades pages,
// and Save, which writes a collection file that names the member tests.
#include "params/frmSbornik.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>

#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "model/PoiskTochkiM.h"
#include "model/SaveTestDialogM.h"
#include "model/SaveTestM.h"
#include "params/Param3.h"
#include "params/ParamControls.h"
#include "params/ParamSbornik1.h"
#include "params/ParamSbornik2.h"
#include "params/frmOcenka.h"
#include "platform/OpURL.h"

namespace {
QString RuEn(const char16_t *ru, const char16_t *en) { return QString::fromUtf16(Russian() ? ru : en); }

// The list's items in order; an empty text is a separating line.
QStringList ListItems() {
  const LanguageTexts &t = Txt();
  return {RuEn(u"Выбор папки", u"Selecting a folder"),
          RuEn(u"Список файлов", u"List of files"),
          RuEn(u"Количество вопросов из каждого файла:", u"The number of questions from each file:"),
          t.TxtSostavitelTesta,
          QString(),
          t.TxtTipUchrezhdeniya,
          t.TxtPredmet,
          t.TxtNazvanieTesta,
          t.TxtVvediteParol,
          t.TxtVoprosyNaugad,
          t.TxtIndexSluchainosti,
          t.frmForma.picTimer,
          t.TxtObSaveRez,
          t.TxtVvediteParolDostupa,
          RuEn(u"Кодировать текст", u"Encode text"),
          t.TxtNoShowRez,
          QString(),
          RuEn(u"Тип оценок", u"Type of assessment"),
          t.TxtOcenka,
          t.TxtBezOcenok,
          t.TxtTestSdan,
          t.TxtPodschetProcentov,
          t.TxtVyborSposoba,
          t.TxtPrinyatPervyjOtvet,
          t.TxtIndikator};
}

QString Folder(const QString &path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
}  // namespace

frmSbornik::frmSbornik() : mode_(Shell().FormMode) {
  setObjectName(QStringLiteral("frmSbornik"));
  ShellState &s = Shell();
  s.ActiveFormName = QStringLiteral("frmSbornik");
  setFixedSize(749, 532);
  SetBackground(0xC8D0D4);
  CentreOnScreen();
  FormCaptionM::FormCaption(*this, RuEn(u"Сборник учебных вопросов", u"Collection of educational issues"));

  lstParam_ = ParamControls::ChoiceList(this, QStringLiteral("lstParam"), QRect(8, 40, 369, 404));
  lstParam_->installEventFilter(this);
  connect(lstParam_, &QListWidget::itemDoubleClicked, this, [this] { lstParam_DblClick(); });

  kYouTube_ = ParamControls::Button(this, 8, 484, 97, 34, QStringLiteral("YouTube"));
  kSave_ = ParamControls::Button(this, 256, 484, 121, 34, RuEn(u"Сохранить", u"Save"));
  kNO_ = ParamControls::Button(this, 384, 484, 121, 34, RuEn(u"Закрыть", u"Close"));
  picHelp_ = new CaptionButton(ParamControls::HelpBox(false), ParamControls::HelpBox(true), this);
  picHelp_->setToolTip(RuEn(u"Вызов справки", u"Call of help"));
  CloseBox()->setToolTip(RuEn(u"Закрыть", u"Close"));
  PlaceCaptionBoxes();

  lstParam_->addItems(ListItems());

  page1_ = new ParamSbornik1(*this, this);
  page2_ = new ParamSbornik2(*this, this);
  page3_ = new Param3(*this, this);
  for (QWidget *page : {static_cast<QWidget *>(page1_), static_cast<QWidget *>(page2_), static_cast<QWidget *>(page3_)}) {
    page->move(384, 40);
    page->hide();
  }
  page1_->show();
  page1_->Load();
  page2_->Load();
  page3_->Load();
  s.StranicaParam = 0;

  connect(kSave_, &usrKnopka::Click, this, [this] { kSave_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Close(); });
  connect(kYouTube_, &usrKnopka::Click, this, [this] { kYouTube_Click(); });
  connect(picHelp_, &CaptionButton::Activated, this, [this] { picHelp_Click(); });
  connect(this, &SkinnedWindow::Unloaded, this, [] { Shell().ActiveFormName.clear(); });
}

frmSbornik::~frmSbornik() {
  if (Current() == this && Shell().ActiveFormName == QLatin1String("frmSbornik")) Shell().ActiveFormName.clear();
}

void frmSbornik::ShowDialog() {
  frmSbornik dialog;
  dialog.ShowModal();
}

void frmSbornik::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  lstParam_->setFocus();
}

void frmSbornik::PlaceCaptionBoxes() {
  SkinnedWindow::PlaceCaptionBoxes();
  if (picHelp_) picHelp_->move(700, 7);
}

QWidget *frmSbornik::Page(int n) const {
  switch (n) {
    case 0: return page1_;
    case 1: return page2_;
    case 2: return page3_;
    default: return nullptr;
  }
}

void frmSbornik::ShowParam(int n) {
  ShellState &s = Shell();
  if (QWidget *shown = Page(s.StranicaParam)) shown->hide();
  s.StranicaParam = n;
  if (QWidget *page = Page(n)) page->show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int frmSbornik::Stranica() const { return Shell().StranicaParam; }

void frmSbornik::AddFile(const QString &name) { files_.append(name); }

void frmSbornik::lstParam_DblClick() {
  const int i = ParamControls::ChosenRow(lstParam_);
  if (i < 0 || i == 4 || i == 16) return;
  const int page = i <= 3 ? 0 : i <= 15 ? 1 : 2;
  if (page != Stranica()) ShowParam(page);
  const QString key = i == 14 ? QStringLiteral("KodirovkaTexta") : lstParam_->item(i)->text();
  switch (page) {
    case 0: page1_->FocusParam(key); break;
    case 1: page2_->FocusParam(key); break;
    default: page3_->FocusParam(key); break;
  }
}

OpenTest frmSbornik::CollectionTest(const SbornikVars &v, const QStringList &members) {
  const ModelState &m = Model();
  OpenTest t;
  t.TypTesta = TestType::Collection;
  t.NamePredmet = v.sNamePredmet;
  t.NameTest = v.sNameTest;
  t.Chasy = v.sChasy;
  t.Minuty = v.sMinuty;
  t.KWpr = v.sKWprShow;
  t.TypShkoly = v.sTypShkoly;
  t.Parol = v.sPW;
  t.ParolDostupa = v.sPW2;
  t.VoprosyNaugad = v.sVoprosyNaugad;
  t.KWprIzFila = v.sKWprIzFila;
  t.SbornikKolFiles = static_cast<int>(members.size()) - 1;
  t.SbornikFiles = members;
  t.PrinyatPervyjOtvet = v.sPrinyatPervyjOtvet;
  t.PeresdachaTesta = v.sPeresdachaTesta;
  t.ObSaveRez = v.sObSaveRez;
  t.Indikator = v.sIndikator;
  t.KolOcenok = m.KolOcenokDefault;
  t.ProcentOcenok = m.ProcentOcenokDefault;
  t.PodschetProcentov = v.sPodschetProcentov;
  t.TestSdan = v.sTestSdan;
  t.RegimObuchenia = v.sRegimObuchenia;
  t.ShowCommentOcenki = m.ShowCommentOcenkiDefault;
  t.KolKomment = m.KolKommentDefault;
  t.KommentOcenok = m.KommentOcenokDefault;
  t.ChIndex = v.sIndexSluchainosti;
  t.BezOcenok = v.sBezOcenok;
  t.VyborBileta = v.sVyborBileta;
  t.KolVoprosov = 0;
  t.ShowHelp = 0;
  t.NoShowRez = v.sNoShowRez;
  t.SostavitelTesta = v.sSostavitelTesta;
  t.TipOcenok = v.sTipOcenok;
  t.ShowBally = v.sShowBally;
  t.KodirovkaTexta = v.sKodeText;
  return t;
}

void frmSbornik::kSave_Click() {
  if (IsUnloaded() || !kSave_->isEnabled()) return;
  kSave_->SetEnabled(false);
  Save();
  if (!IsUnloaded()) kSave_->SetEnabled(true);
}

void frmSbornik::Save() {
  if (page1_->Proverka() == 0) return;
  if (page2_->Proverka() == 0) return;
  const int grades = page3_->Proverka();
  if (grades == -1) {
    frmOcenka::ShowDialog(*page3_);
    return;
  }
  if (grades == 0) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  files_ = QStringList{QString()};
  page1_->NewParametry();
  page2_->NewParametry();
  page3_->NewParametrySbornika(vars_);

  ShellState &s = Shell();
  s.DialogFolder = page1_->xPath;
  QString name = vars_.sNameTest;
  if (mode_ == CollectionDialogMode::OpenCollection) {
    const QString &last = Model().NameFileTestLast;
    name = last.mid(last.lastIndexOf(s.PathSep) + 1);
  }
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(1, name, SaveTestDialogM::TestFilter());
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".brv");

  // Member names carry no folder: a collection elsewhere never finds its members.
  if (Folder(QFileInfo(path).absolutePath()) != Folder(page1_->xPath)) {
    const QString question =
        RuEn(u"Сборник сохраняется не в папке его тестов и не найдёт их при открытии. Сохранить?",
             u"The collection is saved outside the folder of its tests and will not find them when opened. Save?");
    if (MsgBox::Show(question + QStringLiteral("\n") + path, 2) != 6) return;
  }
  if (QFileInfo::exists(path) && ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), path) != 6) return;
  SaveTestM::WriteTestFile(path, SaveTestM::TestFileContent(CollectionTest(vars_, files_)));
}

void frmSbornik::kYouTube_Click() {
  ShellState &s = Shell();
  const int remembered = s.FormMode;
  s.FormMode = 2;
  Port<EditorCommands>::Get().QuestionListDialog();
  s.FormMode = remembered;
}

void frmSbornik::picHelp_Click() {
  const ShellState &s = Shell();
  OpURL::OpURL(s.AppPath + QStringLiteral("Help") + s.PathSep +
               (s.NmJazik == 1 ? QStringLiteral("English") : QStringLiteral("Russian")) + s.PathSep +
               QStringLiteral("Create a collection of educational questions.htm"));
}

void frmSbornik::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_F1 && e->modifiers() != Qt::AltModifier) {
    picHelp_Click();
    return;
  }
  SkinnedWindow::keyPressEvent(e);
}

bool frmSbornik::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstParam_ && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ParamControls::ChosenRow(lstParam_) >= 0) {
      lstParam_DblClick();
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}
