// Texts that share one buffer instead of owning a copy each: the decoded lines of a file,
// the answers of a question. Every text in such a buffer is followed by a 0 character, as
// the data of every QString is, so each slice is an ordinary QString; changing one copies
// it first, as with any shared QString.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <array>

namespace SharedText {
// Characters [from, from + length) of `text` (cut to its range): sharing its storage when
// the character after them is 0 or `text` does not own its characters, else a copy. An
// empty slice is an empty text, not a null one.
QString Slice(const QString &text, qsizetype from, qsizetype length);
// When `next` starts one character after the end of `text` in the same buffer and that
// character is 0, widens `text` over it and `next` and returns true; else changes nothing.
bool Join(QString &text, const QString &next);
}  // namespace SharedText

// A buffer that Windows-1251 lines are decoded into one after another, each followed by a
// 0, and handed out as slices; a line that no longer fits gets a QString of its own. The
// buffer lives as long as the pool or any of its slices.
class TextPool {
 public:
  TextPool() = default;
  // Room for `capacity` characters, the 0 after each line included.
  explicit TextPool(qsizetype capacity);
  // `bytes` decoded, each byte first put through `through` when that is not null.
  QString Decode(QByteArrayView bytes, const unsigned char *through = nullptr);
  // `count` lines decoded into one text, a 0 character between each two: one slice for
  // all of them. One empty line gives an empty text, as Decode does.
  QString Decode(const QByteArrayView *lines, int count, const unsigned char *through);
  // The pool keeps the characters of the last table it decoded through: call this when
  // the bytes of that table changed.
  void ForgetTable() { charsMade_ = false; }

 private:
  QString buffer_;
  char16_t *data_ = nullptr;  // taken once, before the buffer is shared
  // The character of each byte through the last table asked for.
  std::array<char16_t, 256> chars_{};
  const unsigned char *charsThrough_ = nullptr;
  bool charsMade_ = false;
  qsizetype capacity_ = 0;
  qsizetype used_ = 0;
};
