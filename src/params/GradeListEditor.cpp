// The frame the grade threshold and grade comment editors share: the list of grades with
// "+" and "-", the chosen line's box under its label, Accept and Close, and Up and Down
// in the box moving along the list.
#include "params/GradeListEditor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include "app/LanguageTexts.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "params/ParamControls.h"

GradeListEditor::GradeListEditor(Param3 &page, const Layout &l)
    : SkinnedWindow(nullptr, Qt::Dialog), page_(page), firstEditable_(l.firstEditable) {
  setObjectName(l.name);
  const LanguageTexts &t = Txt();
  setFixedSize(l.size);
  SetBackground(0xC8D0D4);
  if (QScreen *screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  FormCaptionM::FormCaption(*this, l.caption);
  list_ = ParamControls::ChoiceList(this, l.listName, l.list);
  kPlus_ = ParamControls::Button(this, 8, l.plusMinusY, 33, 25, QStringLiteral("+"));
  kMinus_ = ParamControls::Button(this, 48, l.plusMinusY, 33, 25, QStringLiteral("-"));
  label1_ = ParamControls::Label(this, l.label.x(), l.label.y(), l.label.width());
  box_ = l.boxDigits > 0 ? ParamControls::DigitsBox(this, l.box.x(), l.box.y(), l.box.width(), l.boxDigits)
                         : ParamControls::TextBox(this, l.box.x(), l.box.y(), l.box.width());
  box_->setObjectName(l.boxName);
  box_->hide();
  box_->installEventFilter(this);
  kOK_ = ParamControls::Button(this, l.okAt.x(), l.okAt.y(), 97, 28, t.TxtPrinyat);
  kNO_ = ParamControls::Button(this, l.okAt.x() + 104, l.okAt.y(), 97, 28, t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);

  // A line chosen by a click, a key or the code; until then the box stays hidden.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (const int row = ParamControls::ChosenRow(list_); row >= 0) RowClick(row);
  });
  connect(box_, &QLineEdit::textChanged, this, [this] { BoxChange(); });
  connect(kPlus_, &usrKnopka::Click, this, [this] { kPlus_Click(); });
  connect(kMinus_, &usrKnopka::Click, this, [this] { kMinus_Click(); });
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

bool GradeListEditor::eventFilter(QObject *watched, QEvent *event) {
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up && selected_ > firstEditable_) {
      list_->setCurrentRow(selected_ - 1);
      return true;
    }
    if (key == Qt::Key_Down && selected_ >= 0 && selected_ < n_) {
      list_->setCurrentRow(selected_ + 1);
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}
