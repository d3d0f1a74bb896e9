// The options dialog: the closing sound and its files, how tests are opened, what the
// result pages leave out and the count beside the question number, stored on OK.
#include "shell/frmOptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "model/SaveOptM.h"
#include "platform/OpURL.h"

namespace {
// Picks the text by the language at the moment of the call; labels filled with it do not follow a
// later change.
QString L(const char16_t *ru, const char16_t *en) { return QString::fromUtf16(Russian() ? ru : en); }
// Sound row k has its text box at y = 202 + 32k. The fifth, k = 4, spans 330 to 354 and just
// clears the buttons at 362.
constexpr int kRowTop = 200;
constexpr int kRowStep = 32;
}  // namespace

// Builds the controls, fills them from the model and shell state, and only then connects OK and
// close. Edits stay in the controls until kOK_Click copies them back, so the close button drops
// them.
frmOptions::frmOptions() : SkinnedWindow(nullptr, Qt::Dialog) {
  setFixedSize(445, 403);
  Draw().Clear(Bgr::kFace);
  ShellState &s = Shell();
  ModelState &m = Model();
  caption_ = s.MenuBar[3].Caption[0];
  FormCaptionM::FormCaption(*this, caption_);

  chDialog_ = new usrCheck(this);
  chDialog_->setGeometry(16, 40, 413, 25);
  chNoShowKritOcenok_ = new usrCheck(this);
  chNoShowKritOcenok_->setGeometry(16, 68, 413, 25);
  selBezOtveta_ = new QComboBox(this);
  selBezOtveta_->setGeometry(16, 98, 413, 24);
  chNoShowTarelka_ = new usrCheck(this);
  chNoShowTarelka_->setGeometry(16, 126, 413, 25);
  label1_ = new QLabel(this);
  label1_->setGeometry(16, 152, 413, 20);
  lstTypSound_ = new QComboBox(this);
  lstTypSound_->setGeometry(16, 172, 413, 24);
  for (int k = 0; k < 5; ++k) {
    QLineEdit *box = new QLineEdit(this);
    box->setGeometry(16, kRowTop + 2 + kRowStep * k, 380, 24);
    txtNameWav_[static_cast<size_t>(k)] = box;
    CaptionButton *b = new CaptionButton(SkinArt::BrowseBox(false), SkinArt::BrowseBox(true), this);
    b->setGeometry(404, kRowTop + 5 + kRowStep * k, 21, 19);
    connect(b, &CaptionButton::Activated, this, [this, k] { kObzor_Click(k); });
    kObzor_[static_cast<size_t>(k)] = b;
  }
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(60, 362, 150, 34);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(235, 362, 150, 34);
  picHelp_ = new CaptionButton(SkinArt::HelpBox(false), SkinArt::HelpBox(true), this);
  picHelp_->setGeometry(width() - 52, 7, 21, 19);
  connect(picHelp_, &CaptionButton::Activated, this, [this] { picHelp_Click(); });

  kOK_->SetCaption(Txt().TxtPrinyat);
  picHelp_->setToolTip(s.MenuBar[4].Caption[2]);
  kNO_->SetCaption(Txt().frmForma.picClose);
  CloseBox()->setToolTip(Txt().frmForma.picClose);

  label1_->setText(L(u"Издать звук после прохождения учебного теста:", u"Play a sound after passage of the educational test:"));
  // The position in this list is the stored PlayWav value: 0 silent, 1 one sound, 2 a sound per
  // rating. Reordering it would change the meaning of saved settings.
  lstTypSound_->addItems({L(u"Не издавать звук", u"Not play a sound"), L(u"Один звук", u"One sound"),
                          L(u"Отдельный звук для каждой оценки", u"Separate sound for each rating")});
  chDialog_->SetCaption(L(u"Стандартное открытие файлов", u"Standard opening of files"));
  chNoShowKritOcenok_->SetCaption(L(u"Не показывать критерии оценок", u"Do not show the assessment criteria"));
  chNoShowTarelka_->SetCaption(L(u"Не показывать: тарелку, торт и свечку", u"Do not show: a plate of cake and a candle"));

  // Corrected in the model itself, so a stored 5 becomes 0 even when the dialog closes without OK.
  if (m.PlayWav < 0 || m.PlayWav > 2) m.PlayWav = 0;
  connect(lstTypSound_, &QComboBox::currentIndexChanged, this, [this] { lstTypSound_Click(); });
  lstTypSound_->setCurrentIndex(m.PlayWav);
  // Called by hand because addItems has already made item 0 current: with PlayWav 0 the index does
  // not change, no signal comes, and the sound rows would not be hidden.
  lstTypSound_Click();
  // Hidden rows are filled too, as OK writes all five back and would otherwise blank the unused
  // names.
  for (int k = 0; k < 5; ++k) txtNameWav_[static_cast<size_t>(k)]->setText(m.NameFileWav[static_cast<size_t>(k)]);
  chDialog_->SetValue(s.TypDialog != 0 ? 1 : 0);
  chNoShowKritOcenok_->SetValue(m.NoShowKritOcenok != 0 ? 1 : 0);
  const QString h = Txt().frmForma.lblNmWpr + QStringLiteral("1");
  selBezOtveta_->addItems({h + Txt().TxtBezOtveta + QStringLiteral(" N"), h + Txt().TxtOstalosVypolnit + QStringLiteral(" N-1")});
  selBezOtveta_->setCurrentIndex(m.BezOtveta == 1 ? 1 : 0);
  chNoShowTarelka_->SetValue(m.NoShowTarelka != 0 ? 1 : 0);

  // The controls answer to their own names, as the program's driver finds them.
  lstTypSound_->setObjectName(QStringLiteral("lstTypSound"));
  selBezOtveta_->setObjectName(QStringLiteral("selBezOtveta"));
  for (int k = 0; k < 5; ++k) {
    txtNameWav_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("txtNameWav%1").arg(k));
    kObzor_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("kObzor%1").arg(k));
  }

  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

// Row 0 serves both sound modes, so choice 1 shows it alone, choice 2 shows all five rows and
// choice 0 none. Hiding a row keeps its text.
void frmOptions::lstTypSound_Click() {
  const int i = lstTypSound_->currentIndex();
  for (int k = 0; k < 5; ++k) {
    const bool visible = k == 0 ? (i == 1 || i == 2) : i == 2;
    txtNameWav_[static_cast<size_t>(k)]->setVisible(visible);
    kObzor_[static_cast<size_t>(k)]->setVisible(visible);
  }
}

void frmOptions::kObzor_Click(int k) {
  // A zero character parts the filter's description from its patterns. An empty answer leaves the
  // row's name as it was.
  const QString path = Port<ModalWindows>::Get().OpenSaveDialog(
      0, QString(), QStringLiteral("Sound (*.wav; *.mp3)") + QChar(0) + QStringLiteral("*.wav;*.mp3"));
  if (!path.isEmpty()) txtNameWav_[static_cast<size_t>(k)]->setText(path);
}

void frmOptions::kOK_Click() {
  hide();
  // Lets the hiding take effect before the saving. User input is held back, not lost, so a second
  // click cannot start kOK_Click again from inside this call.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ModelState &m = Model();
  m.PlayWav = lstTypSound_->currentIndex();
  for (int k = 0; k < 5; ++k) m.NameFileWav[static_cast<size_t>(k)] = txtNameWav_[static_cast<size_t>(k)]->text();
  Shell().TypDialog = chDialog_->Value();
  m.NoShowKritOcenok = chNoShowKritOcenok_->Value();
  m.NoShowTarelka = chNoShowTarelka_->Value();
  // Comes after the assignments above so the fields are current when the saving begins; the
  // counter choice, 0 or 1, travels as the argument instead.
  SaveOptM::SaveOpt(selBezOtveta_->currentIndex());
  Unload();
}

void frmOptions::picHelp_Click() {
  const ShellState &s = Shell();
  // No separator is added after AppPath, so it must end with one; the language then picks the
  // subfolder.
  OpURL::OpURL(s.AppPath + QStringLiteral("Help") + s.PathSep +
               (Russian() ? QStringLiteral("Russian") : QStringLiteral("English")) + s.PathSep +
               QStringLiteral("Program settings.htm"));
}
