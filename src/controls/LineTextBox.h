// A one-line text box of at most kMaxLength characters that refuses, with a message, any
// edit that would make it longer, whichever way the text comes: keys, its own menu, the
// middle button, a drop, or the program.
#pragma once
#include <QLineEdit>

class LineTextBox : public QLineEdit {
 public:
  static constexpr qsizetype kMaxLength = 32767;

  explicit LineTextBox(QWidget *parent = nullptr);

  // Whether `text` may replace the selection; when not, the message is shown and false
  // comes back.
  bool MayInsert(const QString &text);
  // The message of a text of `length` characters, too long for the box.
  static QString TooLongText(qsizetype length);

 protected:
  void dragEnterEvent(QDragEnterEvent *e) override;
  void dragMoveEvent(QDragMoveEvent *e) override;
  void dropEvent(QDropEvent *e) override;

 private:
  class LengthValidator;
};
