// A plain text box that refuses a text it could not lay out quickly: a line of more than
// kMaxLine characters, or more than a set total, is not pasted or dropped into it, and the
// box says so in a message instead.
#pragma once
#include <QPlainTextEdit>
#include <QStringView>

class PlainTextBox : public QPlainTextEdit {
 public:
  // The longest line a box lays out fast enough to type in.
  static constexpr qsizetype kMaxLine = 32767;

  explicit PlainTextBox(QWidget *parent = nullptr);

  // The most characters the box holds; 0 for no limit but the line length.
  void SetMaxTotal(qsizetype total) { maxTotal_ = total; }
  qsizetype MaxTotal() const { return maxTotal_; }

  // Whether `text` has no line longer than kMaxLine and, with `maxTotal` > 0, not more
  // than `maxTotal` characters. Line ends are LF, CR LF or CR.
  static bool Fits(QStringView text, qsizetype maxTotal = 0);
  // The message of a text that does not fit: `what` (a question, the pasted text) is too
  // long for the box, and nothing was changed.
  static QString TooLongText(qsizetype length, qsizetype maxTotal);
  // Whether `text` may replace the selection: when not, the message is shown and false
  // comes back.
  bool MayInsert(const QString &text);

 protected:
  bool canInsertFromMimeData(const QMimeData *source) const override;
  void insertFromMimeData(const QMimeData *source) override;
  void dragEnterEvent(QDragEnterEvent *e) override;
  void dragMoveEvent(QDragMoveEvent *e) override;
  void dropEvent(QDropEvent *e) override;

 private:
  // The size of the box's text with `text` in place of the selection of `at`, or -1 when
  // that text fits.
  qsizetype SizeIfTooLong(const QTextCursor &at, const QString &text) const;

  qsizetype maxTotal_ = 0;
};
