// Texts that share one buffer instead of owning a copy each: the decoded lines of a file,
// the answers of a question. Every text in such a buffer is followed by a 0 character, as
// the data of every QString is, so each slice is an ordinary QString; changing one copies
// it first, as with any shared QString.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <array>
#include <bit>
#include <vector>

namespace SharedText {
// Characters [from, from + length) of `text` (cut to its range): sharing its storage when
// the character after them is 0 or `text` does not own its characters, else a copy. An
// empty slice is an empty text, not a null one.
QString Slice(const QString &text, qsizetype from, qsizetype length);
// When `next` starts one character after the end of `text` in the same buffer and that
// character is 0, widens `text` over it and `next` and returns true; else changes nothing.
bool Join(QString &text, const QString &next);

// Lets go of texts one after another, giving back the references of those that share one
// buffer in one step when it goes (or when a text of another buffer comes), instead of
// one step each; the texts are left null.
class Release {
 public:
  Release() = default;
  Release(const Release &) = delete;
  Release &operator=(const Release &) = delete;
  ~Release() { GiveBack(); }
  void Add(QString &text) {
    QString::DataPointer &p = text.data_ptr();
    if (!p.d) return;
    if (p.d != buffer_) {
      GiveBack();
      buffer_ = p.d;
    }
    ++held_;
    p.d = nullptr;
    p.ptr = nullptr;
    p.size = 0;
  }

 private:
  void GiveBack();
  QTypedArrayData<char16_t> *buffer_ = nullptr;
  int held_ = 0;
};
}  // namespace SharedText

// The decoded characters of a run of Windows-1251 bytes (the rest of a file), position for
// position, made ahead in blocks as lines are asked for, each byte through the table then
// in use, together with where its lines end. A line handed out is a slice ended by a 0
// written where its line end was; what lies between lines (line ends, bytes read as
// numbers) is never handed out. The buffer lives as long as the mirror or any of its
// slices.
class LineMirror {
 public:
  explicit LineMirror(QByteArrayView bytes, const unsigned char *through = nullptr);
  LineMirror(const LineMirror &) = delete;
  LineMirror &operator=(const LineMirror &) = delete;
  ~LineMirror();
  // Bytes from `from` on are decoded through `through` (null: none); those before keep
  // what they were decoded to.
  void SetTable(const unsigned char *through, qsizetype from);
  // The first CR or LF at or after `from`, or the end of the bytes.
  qsizetype LineEnd(qsizetype from) {
    qsizetype next = 0;
    return LineEnd(from, &next);
  }
  // LineEnd, with where the next line starts (as NextStart gives it) in `*next`; the pair
  // bits are taken beside the line-end bits. Most lines end within two words: the second
  // is loaded beside the first.
  qsizetype LineEnd(qsizetype from, qsizetype *next) {
    if (from < made_) {
      // Unsigned: a shift and a mask instead of a signed division's fix-up, on the chain
      // from one line to the next.
      const auto at = static_cast<size_t>(from);
      size_t w = at / 64;
      quint64 bits = ends_[w] & (~quint64(0) << (at % 64));
      quint64 pairs = pairs_[w];
      const auto made = static_cast<size_t>(made_);
      if ((w + 1) * 64 < made) {
        const quint64 second = ends_[w + 1];
        const quint64 secondPairs = pairs_[w + 1];
        const bool first = bits != 0;
        w += first ? 0 : 1;
        bits = first ? bits : second;
        pairs = first ? pairs : secondPairs;
      }
      while (bits == 0 && (w + 1) * 64 < made) {
        ++w;
        bits = ends_[w];
        pairs = pairs_[w];
      }
      if (bits != 0) {
        const auto k = static_cast<unsigned>(std::countr_zero(bits));
        const size_t end = w * 64 + k;
        *next = static_cast<qsizetype>(end + 1 + ((pairs >> k) & 1));
        return static_cast<qsizetype>(end);
      }
    }
    const qsizetype end = LineEndAhead(from);
    *next = NextStart(end);
    return end;
  }
  // Where the line after the one ending at `end` (a value of LineEnd) starts: past a CR LF
  // as one end, past a lone CR or LF, and one past the bytes at their end.
  qsizetype NextStart(qsizetype end) const {
    if (end >= made_) return end + 1;
    return end + 1 + static_cast<qsizetype>((pairs_[static_cast<size_t>(end / 64)] >> (end % 64)) & 1);
  }
  // Bytes [from, to) as a text, decoded if not yet; a 0 is written at `to`, so a later
  // line must start after it.
  QString Line(qsizetype from, qsizetype to) {
    if (to <= from) return QString(0, Qt::Uninitialized);
    if (to >= made_) MakeAhead(to);
    data_[to] = u'\0';
    return Share(from, to - from);
  }
  // Lines one after another as one text from the first's start to the last's end, a 0
  // over each line's end; what lies between them stays in the text.
  QString Lines(qsizetype from, const qsizetype *ends, int count) {
    if (count <= 0) return QString(0, Qt::Uninitialized);
    const qsizetype to = ends[count - 1];
    if (to >= made_) MakeAhead(to);
    for (int k = 0; k < count; ++k) data_[ends[k]] = u'\0';
    if (to <= from) return QString(0, Qt::Uninitialized);
    return Share(from, to - from);
  }
  // False makes the blocks without the wide instructions even where the processor has
  // them, so that tests cover both ways; true uses them where it has.
  static void UseWideBlocks(bool use);

 private:
  // Makes the characters and line ends ahead so that [0, to] is made.
  void MakeAhead(qsizetype to);
  qsizetype LineEndAhead(qsizetype from);

  // Characters [from, from + length) as a text sharing the buffer, ended by a 0.
  QString Share(qsizetype from, qsizetype length) {
    if (spare_ == 0) TakeReferences();
    --spare_;
    return QString(QString::DataPointer(buffer_.data_ptr().d_ptr(), data_ + from, length));
  }
  void TakeReferences();

  QByteArrayView bytes_;
  QString buffer_;
  char16_t *data_ = nullptr;    // taken once, before the buffer is shared
  std::vector<quint64> ends_;   // bit i of word w: byte 64 w + i is a CR or LF
  std::vector<quint64> pairs_;  // bit i of word w: byte 64 w + i is the CR of a CR LF
  std::array<char16_t, 256> chars_{};
  qsizetype made_ = 0;  // [0, made_) decoded, a multiple of 64 or the end
  // References to the buffer taken ahead for texts yet to be handed out, so that each
  // text does not take its own; given back when the mirror goes.
  int spare_ = 0;
};
