// The print options dialog: which questions of the open test the printable page holds
// (all, N from question M on, or one ticket), in what order and with which answers.
#include "editor/frmPrint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "editor/SelEditVoprosM.h"
#include "platform/NumberText.h"

namespace {

constexpr int kAll = 0, kFromQuestion = 1, kTicket = 2;

// A box of at most five digits, typed or pasted.
QLineEdit *NumberBox(QWidget *parent, const QRect &r, const QString &text) {
  auto *box = new QLineEdit(text, parent);
  box->setGeometry(r);
  box->setFont(SkinFont::Sans(13, true));
  box->setMaxLength(5);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), box));
  box->hide();
  return box;
}
}  // namespace

frmPrint::frmPrint() : SingleWindow(nullptr) {
  setObjectName(QStringLiteral("frmPrint"));
  const LanguageTexts &t = Txt();
  const OpenTest &test = TheTest();
  setFixedSize(376, 231);
  SetBackground(0xC8D0D4);
  ScreenFit::Centre(this);
  const QFont font = SkinFont::Sans(13, true);

  lblVsegoVoprosov_ = new QLabel(t.TxtVsegoVoprosov + QStringLiteral(" ") + QString::number(test.KolVoprosov), this);
  lblVsegoVoprosov_->setFont(font);
  lblVsegoVoprosov_->setGeometry(8, 36, 353, 18);
  selKWpr_ = new QComboBox(this);
  selKWpr_->setObjectName(QStringLiteral("selKWpr"));
  selKWpr_->setFont(font);
  selKWpr_->setGeometry(8, 56, 289, 28);
  txtKWpr_ = NumberBox(this, QRect(304, 56, 57, 28), QString());
  txtKWpr_->setObjectName(QStringLiteral("txtKWpr"));
  selNmBilet_ = new QComboBox(this);
  selNmBilet_->setObjectName(QStringLiteral("SelNmBilet"));
  selNmBilet_->setFont(font);
  selNmBilet_->setGeometry(304, 56, 65, 28);
  selNmBilet_->hide();
  lblSKakogoVoprosa_ = new QLabel(t.TxtNachatS, this);
  lblSKakogoVoprosa_->setFont(font);
  lblSKakogoVoprosa_->setGeometry(8, 92, 289, 18);
  lblSKakogoVoprosa_->hide();
  txtSKakogoVoprosa_ = NumberBox(this, QRect(304, 88, 57, 28), QStringLiteral("1"));
  txtSKakogoVoprosa_->setObjectName(QStringLiteral("txtSKakogoVoprosa"));
  chNaugad_ = new usrCheck(this);
  chNaugad_->setGeometry(8, 120, 353, 25);
  chNaugad_->SetCaption(t.TxtVoprosyNaugad);
  chTolkoPravOtvet_ = new usrCheck(this);
  chTolkoPravOtvet_->setGeometry(8, 144, 353, 25);
  chTolkoPravOtvet_->SetCaption(t.TxtTolkoPrav);
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(88, 184, 97, 34);
  kOK_->SetCaption(t.TxtPrinyat);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(192, 184, 97, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);
  FormCaptionM::FormCaption(*this, Shell().MenuBar[1].Caption[10]);

  selKWpr_->addItem(t.TxtVseVoprosy);
  selKWpr_->addItem(t.TxtBudetZadano);
  connect(selKWpr_, &QComboBox::currentIndexChanged, this, [this] { selKWpr_Click(); });
  // A test with fewer questions than tickets has no ticket to print.
  if (test.KWpr < 0 && SelEditVoprosM::QuestionsPerTicket() > 0) {
    selKWpr_->addItem(t.frmForma.lblNmBilet);
    for (int i = 1; i <= -test.KWpr; ++i) selNmBilet_->addItem(QString::number(i));
    selNmBilet_->setCurrentIndex(0);
    selKWpr_->setCurrentIndex(kTicket);
  } else if (test.KWpr >= 1) {
    txtKWpr_->setText(QString::number(test.KWpr));
    selKWpr_->setCurrentIndex(kFromQuestion);
  } else {
    selKWpr_->setCurrentIndex(kAll);
  }
  selKWpr_Click();

  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmPrint::ShowDialog() {
  frmPrint dialog;
  dialog.selKWpr_->setFocus();
  dialog.ShowModal();
}

void frmPrint::selKWpr_Click() {
  const int item = selKWpr_->currentIndex();
  txtKWpr_->setVisible(item == kFromQuestion);
  lblSKakogoVoprosa_->setVisible(item == kFromQuestion);
  txtSKakogoVoprosa_->setVisible(item == kFromQuestion);
  selNmBilet_->setVisible(item == kTicket);
}

void frmPrint::kOK_Click() {
  const int item = selKWpr_->currentIndex();
  int n = 0, m = 0;
  if (item == kFromQuestion) {
    n = NumberText::LeadingInt(txtKWpr_->text());
    m = NumberText::LeadingInt(txtSKakogoVoprosa_->text());
    // A start before question 1 would print from outside the test.
    if (n < 1 || m < 1 || static_cast<qint64>(n) + m - 1 > TheTest().KolVoprosov) {
      txtKWpr_->setFocus();
      return;
    }
  }
  PrintOptions &p = Results().PrintParam;
  p.Naugad = chNaugad_->Value();
  p.TolkoPravOtvet = chTolkoPravOtvet_->Value();
  p.Regim = item;
  if (item == kFromQuestion) {
    p.KolVoprosov = n;
    p.NachatS = m - 1;
  } else if (item == kTicket) {
    p.NomerBileta = selNmBilet_->currentIndex();
  }
  Shell().FormMode = 1;
  Unload();
}
