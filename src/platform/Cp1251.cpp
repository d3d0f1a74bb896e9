// The Windows-1251 code page of every file, socket and clipboard text: a 256-entry
// table of our own; a character the page lacks is written as "&#N;".
#include "platform/Cp1251.h"

#include <QList>
#include <array>
#include <cstring>

namespace {
// Characters of the bytes 0x80 to 0xFF; 0 marks 0x98, which has none.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B,
    0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C,
    0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC,
    0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438,
    0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte of every character up to U+2122, the highest the page has; -1 for none.
constexpr char32_t kReverseSize = 0x2123;
const std::array<short, kReverseSize> &ReverseTable() {
  static const std::array<short, kReverseSize> table = [] {
    std::array<short, kReverseSize> t;
    t.fill(-1);
    for (int i = 0; i < 0x80; ++i) t[i] = static_cast<short>(i);
    for (int i = 0; i < 128; ++i)
      if (kUpperHalf[i] != 0) t[kUpperHalf[i]] = static_cast<short>(0x80 + i);
    t[0x98] = 0x98;
    return t;
  }();
  return table;
}
}  // namespace

namespace Cp1251 {

int ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  return c < kReverseSize ? ReverseTable()[c] : -1;
}

char32_t CharOf(unsigned char b) {
  if (b < 0x80) return b;
  char16_t c = kUpperHalf[b - 0x80];
  return c == 0 ? char32_t(0x98) : char32_t(c);
}

QByteArray Encode(const QString &text) {
  QByteArray out;
  AppendEncoded(out, text);
  return out;
}

void AppendEncoded(QByteArray &out, const QString &text) {
  const auto &table = ReverseTable();
  const qsizetype n = text.size();
  qsizetype used = out.size();
  out.resize(used + n);
  char *d = out.data();
  const QChar *p = text.constData();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = p[i].unicode();
    if (c < kReverseSize && table[c] >= 0) {
      d[used++] = static_cast<char>(table[c]);
      continue;
    }
    // A pair of surrogates is one character; a lone one is an invalid character.
    if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), p[i + 1].unicode());
      ++i;
    } else if (QChar::isSurrogate(c)) {
      c = 0xFFFD;
    }
    const QByteArray ref = "&#" + QByteArray::number(static_cast<quint32>(c)) + ';';
    out.resize(out.size() + ref.size());
    d = out.data();
    std::memcpy(d + used, ref.constData(), ref.size());
    used += ref.size();
  }
  out.truncate(used);
}

namespace {
// The character of every byte, 0x98 as U+0098.
constexpr std::array<char16_t, 256> kChars = [] {
  std::array<char16_t, 256> t{};
  for (int i = 0; i < 0x80; ++i) t[i] = static_cast<char16_t>(i);
  for (int i = 0; i < 128; ++i) t[0x80 + i] = kUpperHalf[i] == 0 ? char16_t(0x98) : kUpperHalf[i];
  return t;
}();

// Decodes `bytes` into `out`, which has room for bytes.size() characters, each byte first
// put through `through` when that is not null.
void DecodeTo(char16_t *out, QByteArrayView bytes, const unsigned char *through) {
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
  if (through) {
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = kChars[through[p[i]]];
  } else {
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = kChars[p[i]];
  }
}
}  // namespace

const char16_t *Chars() { return kChars.data(); }

QString Decode(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  DecodeTo(reinterpret_cast<char16_t *>(out.data()), bytes, nullptr);
  return out;
}

QString Decode(QByteArrayView bytes, const unsigned char *through) {
  QString out(bytes.size(), Qt::Uninitialized);
  DecodeTo(reinterpret_cast<char16_t *>(out.data()), bytes, through);
  return out;
}

namespace {
// What a page's reader shows for the references "&#128;" to "&#159;": the characters of
// those bytes in Windows-1252; 0 where it keeps the number.
constexpr std::array<char16_t, 32> kReadAsWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The character of the reference that starts at `at` ("&#"), and its length in `*length`;
// -1 unless Encode writes it so.
char32_t WrittenReference(const QString &text, qsizetype at, qsizetype *length) {
  qsizetype i = at + 2;
  char32_t c = 0;
  const qsizetype n = text.size();
  // Seven digits hold every character; the first is never 0.
  while (i < n && i - at - 2 < 7 && text[i] >= u'0' && text[i] <= u'9') {
    if (i == at + 2 && text[i] == u'0') return char32_t(-1);
    c = c * 10 + (text[i].unicode() - u'0');
    ++i;
  }
  if (i == at + 2 || i >= n || text[i] != u';' || c > 0x10FFFF) return char32_t(-1);
  if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF || ByteOf(c) >= 0) return char32_t(-1);
  *length = i + 1 - at;
  return c;
}
}  // namespace

QString ResolveReferences(const QString &text) {
  qsizetype at = text.indexOf(QLatin1String("&#"));
  if (at < 0) return text;
  QString out;
  out.reserve(text.size());
  qsizetype done = 0;
  for (; at >= 0; at = text.indexOf(QLatin1String("&#"), at)) {
    qsizetype length = 0;
    char32_t c = WrittenReference(text, at, &length);
    if (c == char32_t(-1)) {
      at += 2;
      continue;
    }
    if (c >= 0x80 && c < 0xA0 && kReadAsWindows1252[c - 0x80] != 0) c = kReadAsWindows1252[c - 0x80];
    out += QStringView(text).mid(done, at - done);
    out += QString::fromUcs4(&c, 1);
    at += length;
    done = at;
  }
  out += QStringView(text).mid(done);
  return out;
}

qint64 CodeSum(const QString &text) {
  qint64 sum = 0;
  for (char ch : Encode(text)) sum += static_cast<unsigned char>(ch);
  return sum;
}

}  // namespace Cp1251
