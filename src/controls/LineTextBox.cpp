// A one-line text box of at most kMaxLength characters that refuses, with a message, any
// edit that would make it longer, whichever way the text comes.
#include "controls/LineTextBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QValidator>
#include <limits>

#include "app/MsgBox.h"
#include "controls/PlainTextBox.h"
#include "controls/TextDrop.h"

// Every edit of the box passes here before it stands: one that makes the text too long is
// undone by the box, and the message follows once the edit has returned.
class LineTextBox::LengthValidator : public QValidator {
 public:
  explicit LengthValidator(LineTextBox *box) : QValidator(box), box_(box) {}
  State validate(QString &input, int &) const override {
    if (input.size() <= kMaxLength) return Acceptable;
    const qsizetype length = input.size();
    QMetaObject::invokeMethod(
        box_, [length] { MsgBox::Show(TooLongText(length), 1); }, Qt::QueuedConnection);
    return Invalid;
  }

 private:
  LineTextBox *box_;
};

LineTextBox::LineTextBox(QWidget *parent) : QLineEdit(parent) {
  // The box's own limit would cut a longer text without a word: the validator refuses it.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new LengthValidator(this));
}

QString LineTextBox::TooLongText(qsizetype length) { return PlainTextBox::TooLongText(length, kMaxLength); }

bool LineTextBox::MayInsert(const QString &text) {
  const qsizetype total = this->text().size() - selectedText().size() + text.size();
  if (total <= kMaxLength) return true;
  MsgBox::Show(TooLongText(total), 1);
  return false;
}

void LineTextBox::dragEnterEvent(QDragEnterEvent *e) {
  QLineEdit::dragEnterEvent(e);
  TextDrop::CopyFromElsewhere(e, this);
}

void LineTextBox::dragMoveEvent(QDragMoveEvent *e) {
  QLineEdit::dragMoveEvent(e);
  TextDrop::CopyFromElsewhere(e, this);
}

void LineTextBox::dropEvent(QDropEvent *e) {
  // The box's own drop would take the drop before its validator refuses the text, and the
  // source would give its text up. Text from elsewhere goes in at the drop point, in place of
  // nothing.
  if (e->source() != this && !isReadOnly() && e->mimeData()->hasText()) {
    const qsizetype total = text().size() + e->mimeData()->text().size();
    if (total > kMaxLength) {
      TextDrop::Refuse(e, this, TooLongText(total));
      return;
    }
  }
  QLineEdit::dropEvent(e);
  TextDrop::CopyFromElsewhere(e, this);
}
