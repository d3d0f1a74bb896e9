// Texts that share one buffer: slices of a QString, and a pool of decoded lines.
#include "platform/SharedText.h"

#include "platform/Cp1251.h"

#include <algorithm>

namespace SharedText {

QString Slice(const QString &text, qsizetype from, qsizetype length) {
  from = std::clamp<qsizetype>(from, 0, text.size());
  length = std::clamp<qsizetype>(length, 0, text.size() - from);
  if (length == 0) return QString(0, Qt::Uninitialized);
  const qsizetype end = from + length;
  // An owned buffer is read past the slice only where the 0 of `text` itself may be.
  if (text.data_ptr().d && text.constData()[end] != QChar(0)) return QString(text.constData() + from, length);
  QString::DataPointer shared = text.data_ptr();
  shared.ptr += from;
  shared.size = length;
  return QString(std::move(shared));
}

bool Join(QString &text, const QString &next) {
  QString::DataPointer &a = text.data_ptr();
  const QString::DataPointer &b = next.data_ptr();
  if (!a.d || a.d != b.d || b.ptr != a.ptr + a.size + 1 || a.ptr[a.size] != u'\0') return false;
  a.size += 1 + b.size;
  return true;
}

}  // namespace SharedText

namespace {
void DecodeThrough(char16_t *out, const unsigned char *in, qsizetype n, const char16_t *chars) {
  for (qsizetype i = 0; i < n; ++i) out[i] = chars[in[i]];
}
}  // namespace

TextPool::TextPool(qsizetype capacity) : capacity_(std::max<qsizetype>(capacity, 0)) {
  if (capacity_ == 0) return;
  buffer_ = QString(capacity_, Qt::Uninitialized);
  data_ = reinterpret_cast<char16_t *>(buffer_.data());
}

QString TextPool::Decode(QByteArrayView bytes, const unsigned char *through) { return Decode(&bytes, 1, through); }

QString TextPool::Decode(const QByteArrayView *lines, int count, const unsigned char *through) {
  if (count <= 0 || (count == 1 && lines[0].isEmpty())) return QString(0, Qt::Uninitialized);
  qsizetype chars = 0;  // the 0 after each line included
  for (int k = 0; k < count; ++k) chars += lines[k].size() + 1;
  QString own;
  char16_t *out = data_ + used_;
  if (!data_ || capacity_ - used_ < chars) {
    own = QString(chars - 1, Qt::Uninitialized);
    out = reinterpret_cast<char16_t *>(own.data());
  }
  if (!charsMade_ || charsThrough_ != through) {
    for (int b = 0; b < 256; ++b)
      chars_[static_cast<size_t>(b)] = static_cast<char16_t>(Cp1251::CharOf(through ? through[b] : static_cast<unsigned char>(b)));
    charsThrough_ = through;
    charsMade_ = true;
  }
  for (int k = 0; k < count; ++k) {
    DecodeThrough(out, reinterpret_cast<const unsigned char *>(lines[k].data()), lines[k].size(), chars_.data());
    out += lines[k].size();
    if (own.isNull() || k + 1 < count) *out++ = u'\0';
  }
  if (!own.isNull()) return own;
  QString text = SharedText::Slice(buffer_, used_, chars - 1);
  used_ += chars;
  return text;
}
