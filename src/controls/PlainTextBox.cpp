// A plain text box that refuses a text it could not lay out quickly.
#include "controls/PlainTextBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/MsgBox.h"
#include "app/ShowMsgBoxM.h"
#include "controls/TextDrop.h"

PlainTextBox::PlainTextBox(QWidget *parent) : QPlainTextEdit(parent) {}

bool PlainTextBox::Fits(QStringView text, qsizetype maxTotal) {
  if (maxTotal > 0 && text.size() > maxTotal) return false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != QChar::LineSeparator) continue;
    if (i - start > kMaxLine) return false;
    start = i + 1;
  }
  return text.size() - start <= kMaxLine;
}

QString PlainTextBox::TooLongText(qsizetype length, qsizetype maxTotal) {
  if (maxTotal > 0)
    return ShowMsgBoxM::KeyedText(QStringLiteral("TextTooLong"), QString(),
                                  {QString::number(length), QString::number(maxTotal), QString::number(kMaxLine)});
  return ShowMsgBoxM::KeyedText(QStringLiteral("LineTooLong"), QString(), {QString::number(kMaxLine)});
}

qsizetype PlainTextBox::SizeIfTooLong(const QTextCursor &at, const QString &text) const {
  // The box's text after the insertion: only its size and the lines touched matter.
  const QTextDocument *doc = document();
  const int from = at.selectionStart(), to = at.selectionEnd();
  const QTextBlock first = doc->findBlock(from), last = doc->findBlock(to);
  const QString touched = first.text().left(from - first.position()) + text + last.text().mid(to - last.position());
  const qsizetype total = doc->characterCount() - 1 - (to - from) + text.size();
  return (maxTotal_ <= 0 || total <= maxTotal_) && Fits(touched) ? -1 : total;
}

bool PlainTextBox::MayInsert(const QString &text) {
  const qsizetype total = SizeIfTooLong(textCursor(), text);
  if (total < 0) return true;
  MsgBox::Show(TooLongText(total, maxTotal_), 1);
  return false;
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const { return source && source->hasText() && !isReadOnly(); }

void PlainTextBox::insertFromMimeData(const QMimeData *source) {
  if (!source || !source->hasText() || isReadOnly()) return;
  const QString text = source->text();
  if (!MayInsert(text)) return;
  insertPlainText(text);
  ensureCursorVisible();
}

void PlainTextBox::dragEnterEvent(QDragEnterEvent *e) {
  QPlainTextEdit::dragEnterEvent(e);
  TextDrop::CopyFromElsewhere(e, viewport());
}

void PlainTextBox::dragMoveEvent(QDragMoveEvent *e) {
  QPlainTextEdit::dragMoveEvent(e);
  TextDrop::CopyFromElsewhere(e, viewport());
}

void PlainTextBox::dropEvent(QDropEvent *e) {
  // The box's own drop is taken whether or not the text goes in: a text from elsewhere that
  // does not fit at the drop point is refused before, so its source keeps it.
  if (e->source() != viewport() && canInsertFromMimeData(e->mimeData())) {
    const qsizetype total = SizeIfTooLong(cursorForPosition(e->position().toPoint()), e->mimeData()->text());
    if (total >= 0) {
      TextDrop::Refuse(e, this, TooLongText(total, maxTotal_));
      return;
    }
  }
  QPlainTextEdit::dropEvent(e);
  TextDrop::CopyFromElsewhere(e, viewport());
}
