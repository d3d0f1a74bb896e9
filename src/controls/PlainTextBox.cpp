// A plain text box that refuses a text it could not lay out quickly.
#include "controls/PlainTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/MsgBox.h"
#include "app/ShellState.h"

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
  if (Shell().NmJazik == 1)
    return maxTotal > 0 ? QStringLiteral(
                              "The text (%1 characters) is too long for this box: it takes at most %2 characters "
                              "and lines of at most %3. Nothing was changed.")
                              .arg(length)
                              .arg(maxTotal)
                              .arg(kMaxLine)
                        : QStringLiteral(
                              "The text holds a line too long for this box: lines of at most %1 characters. "
                              "Nothing was changed.")
                              .arg(kMaxLine);
  return maxTotal > 0 ? QStringLiteral(
                            "Текст (%1 символов) слишком длинный для этого поля: в нём помещается не больше %2 "
                            "символов и строки не длиннее %3. Ничего не изменено.")
                            .arg(length)
                            .arg(maxTotal)
                            .arg(kMaxLine)
                      : QStringLiteral(
                            "В тексте есть строка, слишком длинная для этого поля: строки не длиннее %1 символов. "
                            "Ничего не изменено.")
                            .arg(kMaxLine);
}

bool PlainTextBox::MayInsert(const QString &text) {
  // The box's text after the insertion: only its size and the lines touched matter.
  const QTextCursor c = textCursor();
  const QTextDocument *doc = document();
  const int from = c.selectionStart(), to = c.selectionEnd();
  const QTextBlock first = doc->findBlock(from), last = doc->findBlock(to);
  const QString touched = first.text().left(from - first.position()) + text + last.text().mid(to - last.position());
  const qsizetype total = doc->characterCount() - 1 - (to - from) + text.size();
  if ((maxTotal_ <= 0 || total <= maxTotal_) && Fits(touched)) return true;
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
