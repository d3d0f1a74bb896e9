// The answer-entry key panel on the testing window: the prompt bar, the text box, the
// grid of answer letters with backspace, Accept, the Ru / En button and the close box,
// drawn from the key-panel model and handing every press to it.
#include "engine/usrVvodOtvet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "engine/KeyPanel.h"

namespace {
// Paints the panel's fixed layout by hand and lays three real child widgets over it: the text box
// and two buttons. The KeyPanel model holds the state. Mouse and key input becomes model calls,
// after which PullText fetches text and caret, and Sync fetches place, captions and pictures. The
// box and the model each keep a caret, so PushCaret has to run before a key acts on the text.
// Detach may come while a model call runs, which is why handlers test model_ again afterwards.
const QColor kPanelFace(212, 208, 200);

// The backspace key: a square of `face` edged with `edge`, and a left arrow in `arrow`;
// the pressed look draws it `shift` pixels lower and to the right.
QImage BackKeyLook(const QColor &face, const QColor &edge, const QColor &arrow, int shift) {
  QImage i(25, 25, QImage::Format_RGB32);
  i.fill(face);
  QPainter p(&i);
  p.setPen(edge);
  // An outline drawn with a one-pixel pen reaches one pixel past the given size, so 24 by 24
  // covers the edge of the 25-pixel image. It is drawn before antialiasing is switched on, which
  // keeps it sharp.
  p.drawRect(0, 0, 24, 24);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(arrow, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF d(shift, shift);
  QPainterPath a;
  a.moveTo(QPointF(19, 12.5) + d);
  a.lineTo(QPointF(6, 12.5) + d);
  a.moveTo(QPointF(10.5, 8) + d);
  a.lineTo(QPointF(6, 12.5) + d);
  a.lineTo(QPointF(10.5, 17) + d);
  p.drawPath(a);
  return i;
}
}  // namespace

const QImage &usrVvodOtvet::Background() {
  static const QImage img = [] {
    QImage i(471, 141, QImage::Format_RGB32);
    Canvas c(&i);
    c.Clear(Bgr::kFace);
    // The well of the text box and the key area, sunk into the face.
    c.FillBox(5, 35, 466, 137, 0xD8DCDE);
    c.Box(5, 35, 466, 137, Bgr::kGrey);
    c.Line(6, 137, 466, 137, Bgr::kWhite);
    c.Line(466, 36, 466, 137, Bgr::kWhite);
    FormCaptionM::DrawFrame(c, 471, 140);
    return i;
  }();
  return img;
}

const QImage &usrVvodOtvet::BackKey(bool pressed) {
  static const QImage keys[2] = {BackKeyLook(kPanelFace, QColor(128, 128, 128), QColor(160, 0, 0), 0),
                                 BackKeyLook(QColor(160, 160, 160), QColor(64, 64, 64), QColor(120, 0, 0), 1)};
  return keys[pressed ? 1 : 0];
}

// The model is kept as a bare pointer and is not owned here, so whoever ends it has to call Detach
// first.
usrVvodOtvet::usrVvodOtvet(KeyPanel &model, QWidget *parent) : QWidget(parent), model_(&model) {
  setObjectName(QStringLiteral("usrVvodOtvet1"));
  setGeometry(model.Left, model.Top, 472, 142);
  // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);

  txt_ = new QLineEdit(this);
  txt_->setGeometry(8, 40, 456, 28);
  txt_->setFont(SkinFont::Sans(16, true));
  txt_->installEventFilter(this);
  // textEdited comes only from the user's edits, not from setText, so PullText cannot loop back
  // into this handler. It serves the edits that eventFilter lets through, such as Backspace or a
  // paste. The caret is read first because Sync may rewrite the box.
  connect(txt_, &QLineEdit::textEdited, this, [this](const QString &text) {
    if (!model_) return;
    const int caret = txt_->cursorPosition();
    model_->SetText(text);
    model_->SetCaret(caret);
    Sync();
  });

  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(360, 72, 97, 34);
  kRuEn_ = new usrKnopka(this);
  // Just below Accept, so that their 34-px frames do not overlap.
  kRuEn_->setGeometry(360, 106, 97, 34);
  kRuEn_->SetEnabled(true);
  connect(kOK_, &usrKnopka::Click, this, [this] {
    if (!model_) return;
    PushCaret();
    model_->OkClick();
    // OkClick may end in Detach, and then neither the text nor the focus is to be touched.
    if (!model_) return;
    PullText();
    Sync();
    if (isVisible()) FocusText();
  });
  connect(kRuEn_, &usrKnopka::Click, this, [this] {
    if (!model_) return;
    model_->RuEnClick();
    FocusText();
  });
  connect(qApp, &QApplication::focusChanged, this, [this] { FocusChanged(); });
}

void usrVvodOtvet::Detach() { model_ = nullptr; }

// FocusChanged is also called directly, so the model hears of the change at once. If the
// application's signal has already reported it, focusInside_ turns the second call into nothing.
void usrVvodOtvet::FocusText() {
  txt_->setFocus();
  FocusChanged();
}

void usrVvodOtvet::FocusChanged() {
  if (!model_) return;
  // With no focus widget at all the answer is false, so leaving the application counts as leaving
  // the panel.
  const bool inside = isAncestorOf(QApplication::focusWidget());
  if (inside == focusInside_) return;
  focusInside_ = inside;
  model_->UserFocus(inside ? 0 : 1);
  update(TitleRect());
}

void usrVvodOtvet::PushCaret() {
  if (!model_) return;
  if (txt_->text() != model_->Text()) model_->SetText(txt_->text());
  // A selection goes over as its start and length: with "bc" selected in "abcd" the model gets
  // SetCaret(1, 2). Without one, only the caret position is passed.
  if (txt_->hasSelectedText()) model_->SetCaret(txt_->selectionStart(), static_cast<int>(txt_->selectedText().size()));
  else model_->SetCaret(txt_->cursorPosition());
}

void usrVvodOtvet::PullText() {
  if (!model_) return;
  if (txt_->text() != model_->Text()) txt_->setText(model_->Text());
  // Set after the text, because setText moves the cursor to the end. It also runs when the text is
  // unchanged, since the caret alone may have moved.
  txt_->setCursorPosition(model_->Caret());
}

void usrVvodOtvet::Sync() {
  if (!model_) return;
  const KeyPanel &m = *model_;
  if (pos() != QPoint(m.Left, m.Top)) move(m.Left, m.Top);
  // Pulled only when the texts differ, so a Sync for some other reason leaves the user's caret and
  // selection alone.
  if (txt_->text() != m.Text()) PullText();
  if (kOK_->Caption() != m.OkCaption) kOK_->SetCaption(m.OkCaption);
  if (kRuEn_->Caption() != m.RuEnCaption) kRuEn_->SetCaption(m.RuEnCaption);
  if (kOK_->Enabled() != m.OkButtonEnabled()) kOK_->SetEnabled(m.OkButtonEnabled());
  // Everything drawn, summed up: a change of any part repaints the panel.
  const qint64 key = m.picLabel[m.LabelShown % 2].Image().cacheKey() ^ (m.picBukvy.Image().cacheKey() << 1) ^
                     (qint64(m.LabelShown) << 40) ^ (qint64(m.CloseVisible) << 41) ^ (qint64(m.GridVisible) << 42) ^
                     (qint64(m.BackPressed) << 43) ^ (qint64(m.ClosePressed) << 44) ^ (qint64(m.GridHeight) << 45);
  if (key != drawnKey_) {
    drawnKey_ = key;
    update();
  }
}

bool usrVvodOtvet::event(QEvent *e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  // The close box is drawn, not a widget of its own: its tooltip goes by where the mouse rests.
  auto *help = static_cast<QHelpEvent *>(e);
  if (PartAt(help->pos()) == Part::Close && !model_->CloseToolTip.isEmpty())
    QToolTip::showText(help->globalPos(), model_->CloseToolTip, this, CloseRect());
  else QToolTip::hideText();
  return true;
}

void usrVvodOtvet::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The widget is 472 by 142 but the background picture 471 by 141. This fill covers the last
  // column and row.
  p.fillRect(rect(), kPanelFace);
  p.drawImage(0, 0, Background());
  if (!model_) return;
  const KeyPanel &m = *model_;
  p.drawImage(TitleRect().topLeft(), m.picLabel[m.LabelShown % 2].Image());
  if (m.CloseVisible) p.drawImage(CloseRect().topLeft(), SkinArt::CloseBox(m.ClosePressed));
  if (m.GridVisible) {
    p.drawImage(GridRect(m.GridHeight).topLeft(), m.picBukvy.Image());
    p.drawImage(BackRect().topLeft(), BackKey(m.BackPressed));
  }
}

usrVvodOtvet::Part usrVvodOtvet::PartAt(const QPoint &p) const {
  if (!model_) return Part::None;
  // The close box lies inside the title bar, so it has to be tested first. The point (450, 10) is
  // Close while the box is shown and Title while it is hidden.
  if (model_->CloseVisible && CloseRect().contains(p)) return Part::Close;
  if (TitleRect().contains(p)) return Part::Title;
  if (model_->GridVisible && GridRect(model_->GridHeight).contains(p)) return Part::Grid;
  if (model_->GridVisible && BackRect().contains(p)) return Part::Back;
  return Part::None;
}

void usrVvodOtvet::mousePressEvent(QMouseEvent *e) {
  FocusText();
  if (!model_ || e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  // The part and its rectangle are remembered until the release, which goes to the part that was
  // pressed, wherever the mouse has moved by then.
  pressed_ = PartAt(p);
  switch (pressed_) {
    case Part::Title:
      pressedRect_ = TitleRect();
      // The model counts from the title bar's corner at (3, 3): a press at (103, 13) arrives as
      // (100, 10).
      model_->TitleMouseDown(p.x() - 3, p.y() - 3);
      break;
    case Part::Close:
      pressedRect_ = CloseRect();
      model_->CloseMouseDown(p.x() - pressedRect_.x(), p.y() - pressedRect_.y());
      break;
    case Part::Grid:
      // Stored rather than worked out again on release, so both points are measured from the same
      // corner.
      pressedRect_ = GridRect(model_->GridHeight);
      PushCaret();
      model_->GridMouseDown(p.x() - pressedRect_.x(), p.y() - pressedRect_.y());
      break;
    case Part::Back:
      pressedRect_ = BackRect();
      PushCaret();
      model_->BackMouseDown();
      break;
    case Part::None: break;
  }
  Sync();
}

void usrVvodOtvet::mouseMoveEvent(QMouseEvent *e) {
  if (!model_ || pressed_ != Part::Title) return;
  const QPoint p = e->position().toPoint();
  model_->TitleMouseMove(p.x() - 3, p.y() - 3);
  Sync();
}

void usrVvodOtvet::mouseReleaseEvent(QMouseEvent *e) {
  if (!model_ || e->button() != Qt::LeftButton) return;
  // Relative to the pressed part and possibly outside it: a press on backspace at (270, 85)
  // released at (260, 85) gives (-8, 5). The model receives such points as they are.
  const QPoint p = e->position().toPoint() - pressedRect_.topLeft();
  const Part part = pressed_;
  // Cleared before the model is called, so the press is already over if that call leads back into
  // this panel.
  pressed_ = Part::None;
  switch (part) {
    case Part::Title: model_->TitleMouseUp(); break;
    case Part::Close: model_->CloseMouseUp(p.x(), p.y()); break;
    case Part::Grid:
      model_->GridMouseUp(p.x(), p.y());
      PullText();
      break;
    case Part::Back:
      model_->BackMouseUp(p.x(), p.y());
      PullText();
      break;
    case Part::None: return;
  }
  if (!model_) return;
  Sync();
  if (isVisible()) FocusText();
}

bool usrVvodOtvet::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txt_ && event->type() == QEvent::KeyPress && model_) {
    auto *k = static_cast<QKeyEvent *>(event);
    const QString text = k->text();
    // Control characters such as those of Backspace and Enter, and shortcuts with Ctrl, Alt or
    // Meta, are not printable here and stay with the text box.
    const bool printable =
        !text.isEmpty() && text.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable) {
      // Typed letters go through the panel, which puts Russian letters on Latin keys.
      PushCaret();
      model_->Type(text);
      PullText();
      Sync();
      // Stops the event, otherwise the box would insert the same letter a second time.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
