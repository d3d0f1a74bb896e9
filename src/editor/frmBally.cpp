// The scores dialog: the ten per-answer points of the shown question of a psychological
// test with point sums, stored into the editor's rows and the question on Accept.
#include "editor/frmBally.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "app/EditorState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "platform/NumberText.h"

frmBally::frmBally() : SingleWindow(nullptr), preselect_(Shell().FormMode) {
  setObjectName(QStringLiteral("frmBally"));
  const LanguageTexts &t = Txt();
  setFixedSize(219, 362);
  SetBackground(Bgr::kFace);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  const QFont font = SkinFont::Sans(13, false);
  for (int i = 0; i < 10; ++i) {
    auto *label = new QLabel(QString::number(i + 1) + u')', this);
    label->setFont(font);
    label->setGeometry(40, 40 + 28 * i + 4, 36, 20);
    auto *box = new QLineEdit(QString::number(Editor().Otvety[static_cast<size_t>(i)].Verno), this);
    box->setObjectName(QStringLiteral("txtNomer%1").arg(i));
    box->setGeometry(80, 40 + 28 * i, 57, 24);
    box->setFont(font);
    // Typed or pasted, digits only, at most nine of them.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), box));
    box->installEventFilter(this);
    txtNomer_ << box;
  }
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(10, 320, 97, 34);
  kOK_->SetCaption(t.TxtPrinyat);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(112, 320, 97, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);
  FormCaptionM::FormCaption(*this, t.frmForma.lblBally);
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmBally::ShowDialog(const std::function<void(const QStringList &boxes)> &stored) {
  frmBally dialog;
  dialog.stored_ = stored;
  dialog.ShowModal();
}

void frmBally::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  if (preselect_ >= 0 && preselect_ <= 9) {
    QLineEdit *box = txtNomer_[preselect_];
    box->setSelection(0, box->text().size());
    box->setFocus();
  } else {
    txtNomer_[0]->setFocus();
  }
  // Later activations keep the focus where it is.
  preselect_ = -1;
  Shell().FormMode = -1;
}

bool frmBally::eventFilter(QObject *watched, QEvent *event) {
  // The filter watches other objects too: the boxes are found by their address alone.
  if (txtNomer_.contains(watched)) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      enterDown_ = key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : 0;
    } else if (event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      const bool enter = enterDown_ == 13 && (key == Qt::Key_Return || key == Qt::Key_Enter);
      enterDown_ = 0;
      if (enter) {
        kOK_Click();
        return true;
      }
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmBally::kOK_Click() {
  OpenTest &t = TheTest();
  clsTest &q = t.Vopros(t.NomerVoprosa);
  QStringList boxes;
  for (int i = 0; i < 10; ++i) {
    boxes << txtNomer_[i]->text();
    const int v = NumberText::RoundToInt(NumberText::LeadingNumber(boxes.back()));
    Editor().Otvety[static_cast<size_t>(i)].Verno = v;
    q.AddNomeraOtvetov(i, v);
  }
  Model().TestModified = true;
  if (stored_) stored_(boxes);
  Unload();
}
