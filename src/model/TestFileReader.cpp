// Reads a test file one value a line, in one pass over its bytes: plain, number and
// scrambled lines and question blocks, never past its end.
#include "model/TestFileReader.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

#include "app/QuestionKind.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

int ReadNumberLine(QByteArrayView line) {
  // Fast path for the form the writers use: blanks, a sign, digits, blanks.
  const char *p = line.data();
  const char *e = p + line.size();
  while (p < e && *p == ' ') ++p;
  bool negative = false;
  if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
  qint64 v = 0;
  const char *digits = p;
  while (p < e && *p >= '0' && *p <= '9' && p - digits < 12) v = v * 10 + (*p++ - '0');
  bool plain = p > digits;
  while (p < e && *p == ' ') ++p;
  if (!plain || p != e) return NumberText::LeadingInt(line.toByteArray());
  v = negative ? -v : v;
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

bool IsTestFileHeader(const QByteArray &line) { return line == "[brivel4]" || line == "[brivel5]"; }

int Bounded(qint64 value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int>(value);
}

TestFileReader::TestFileReader(const QByteArray &content) : content_(content) {}

int TestFileReader::Open(const QString &path) {
  int error = TextFile::Read(path, &content_, TestFileLimits::kMaxFileBytes);
  next_ = 0;
  mirror_.reset();
  ranOut_ = false;
  if (error != 0) return error;
  QByteArray header;
  return Raw(&header) && IsTestFileHeader(header) ? 0 : -1;
}

void TestFileReader::ReadKey() {
  int key = 0;
  Number(key);
  own_.Build(static_cast<float>(-static_cast<double>(key)));
  SetTable(&own_);
}

void TestFileReader::SetTable(const TextScrambler *table) {
  table_ = table;
  if (mirror_) mirror_->SetTable(Inverse(), next_ - mirrorBase_);
}

namespace {
// Where the line starting at `i` ends: the first CR or LF at or after `i`, or `n`.
inline qsizetype LineEnd(const char *d, qsizetype i, qsizetype n) {
  // Sixteen bytes at a time while none of them is CR or LF.
#ifdef __SSE2__
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= n; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
    const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, lf), _mm_cmpeq_epi8(w, cr)));
    if (ends != 0) return i + __builtin_ctz(static_cast<unsigned>(ends));
  }
#endif
  while (i < n && d[i] != '\r' && d[i] != '\n') ++i;
  return i;
}

// The start of the line after the one ending at `i` (a CR LF, a lone CR or LF, or `n`).
inline qsizetype NextLine(const char *d, qsizetype i, qsizetype n) {
  // Both bytes of a CR LF in one load.
  if (i + 1 < n) {
    quint16 pair;
    std::memcpy(&pair, d + i, 2);
    return pair == qFromLittleEndian<quint16>(0x0A0D) ? i + 2 : i + 1;
  }
  return i + 1;
}
}  // namespace

[[gnu::always_inline]] inline bool TestFileReader::MirrorSpan(LineMirror &mirror, qsizetype &at, qsizetype *from, qsizetype *to) {
  if (at >= content_.size()) {
    ranOut_ = true;
    return false;
  }
  *from = at - mirrorBase_;
  qsizetype next = 0;
  *to = mirror.LineEnd(*from, &next);
  at = mirrorBase_ + next;
  return true;
}

[[gnu::always_inline]] inline bool TestFileReader::LineSpan(qsizetype &at, qsizetype *from, qsizetype *to) {
  const qsizetype n = content_.size();
  if (at >= n) {
    ranOut_ = true;
    return false;
  }
  // CR LF, a lone CR and a lone LF each end a line; a last line without one counts.
  if (mirror_ && at >= mirrorBase_) {
    // The mirror knows the line ends and the CR LF pairs among them.
    MirrorSpan(*mirror_, at, from, to);
    *from += mirrorBase_;
    *to += mirrorBase_;
    return true;
  }
  *from = at;
  const char *d = content_.constData();
  *to = LineEnd(d, at, n);
  at = NextLine(d, *to, n);
  return true;
}

bool TestFileReader::Line(QByteArrayView *line) {
  qsizetype from = 0, to = 0;
  if (!LineSpan(&from, &to)) return false;
  *line = QByteArrayView(content_.constData() + from, to - from);
  return true;
}

bool TestFileReader::Raw(QByteArray *out) {
  QByteArrayView line;
  if (!Line(&line)) return false;
  *out = line.toByteArray();
  return true;
}

void TestFileReader::Skip(qint64 count) {
  QByteArrayView line;
  for (qint64 i = 0; i < count && Line(&line); ++i) {
  }
}

void TestFileReader::Text(QString &value) {
  QByteArrayView line;
  if (Line(&line)) value = Cp1251::Decode(line);
}

[[gnu::always_inline]] inline void TestFileReader::NextNumber(qsizetype &at, int &value) {
  const qsizetype n = content_.size();
  if (at >= n) {
    ranOut_ = true;
    return;
  }
  // The form the writers use, read straight from the bytes: blanks, a sign, digits,
  // blanks, the line end; any other line goes through ReadNumberLine.
  const char *d = content_.constData();
  const char *p = d + at;
  const char *e = d + n;
  // Most number lines are one digit between blanks, as the writers put it, and a CR LF.
  if (at + 4 < n && p[0] == ' ' && static_cast<unsigned char>(p[1] - '0') < 10 && p[2] == ' ' && p[3] == '\r' && p[4] == '\n') {
    value = p[1] - '0';
    at += 5;
    return;
  }
  while (p < e && *p == ' ') ++p;
  bool negative = false;
  if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
  qint64 v = 0;
  const char *digits = p;
  while (p < e && static_cast<unsigned char>(*p - '0') < 10 && p - digits < 12) v = v * 10 + (*p++ - '0');
  if (p > digits) {
    while (p < e && *p == ' ') ++p;
    if (p == e || *p == '\r' || *p == '\n') {
      v = negative ? -v : v;
      value = static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
      at = NextLine(d, p - d, n);
      return;
    }
  }
  qsizetype from = 0, to = 0;
  if (LineSpan(at, &from, &to)) value = ReadNumberLine(QByteArrayView(d + from, to - from));
}

void TestFileReader::Number(int &value) { NextNumber(next_, value); }

bool TestFileReader::ScrambledBytes(QByteArray *out) {
  QByteArrayView line;
  if (!Line(&line)) return false;
  if (!table_) {
    *out = line.toByteArray();
    return true;
  }
  out->resize(line.size());
  char *d = out->data();
  const unsigned char *inverse = table_->InverseTable();
  for (qsizetype i = 0; i < line.size(); ++i) d[i] = static_cast<char>(inverse[static_cast<unsigned char>(line[i])]);
  return true;
}

void TestFileReader::MakeMirror() {
  mirrorBase_ = std::min(next_, content_.size());
  mirror_.emplace(QByteArrayView(content_).sliced(mirrorBase_), Inverse());
}

void TestFileReader::Scrambled(QString &value) {
  LineMirror &mirror = Mirror();
  qsizetype from = 0, to = 0;
  if (LineSpan(&from, &to)) value = mirror.Line(from - mirrorBase_, to - mirrorBase_);
}

void TestFileReader::Question(clsTest &q, bool training) { next_ = QuestionFrom(next_, q, training); }

qsizetype TestFileReader::QuestionFrom(qsizetype at, clsTest &q, bool training) {
  LineMirror &mirror = Mirror();
  qsizetype from = 0, to = 0;
  if (MirrorSpan(mirror, at, &from, &to)) q.Vopros = mirror.Line(from, to);
  int n = 0;
  NextNumber(at, n);
  const int count = Bounded(n, 0, 9);
  q.CountOtvetov = count;
  // The answers: one text from the first's start to the last's end, the line ends
  // between them left in it.
  std::array<qsizetype, 10> ends;  // in the mirror
  std::array<qsizetype, 10> lengths{};
  qsizetype start = 0;
  qsizetype gap = 1;  // characters between two answers; -1 when line ends differ in width
  int got = 0;
  for (qint64 i = 0; i <= n && More(at); ++i) {
    MirrorSpan(mirror, at, &from, &to);
    if (i > 9) continue;
    const auto k = static_cast<size_t>(got);
    if (got == 0) start = from;
    else if (got == 1) gap = from - ends[0];
    else if (from - ends[k - 1] != gap) gap = -1;
    ends[k] = to;
    lengths[k] = to - from;
    ++got;
  }
  if (got > 0) {
    const auto answers = std::span(lengths.data(), static_cast<size_t>(got));
    QString block = mirror.Lines(start, ends.data(), got);
    if (gap > 0) {
      q.SetOtvety(std::move(block), answers, static_cast<int>(gap));
    } else {
      // Line ends of different widths: the answers copied together, a 0 between each two.
      qsizetype chars = got - 1;
      for (qsizetype length : answers) chars += length;
      QString packed(chars, Qt::Uninitialized);
      QChar *out = packed.data();
      for (int k = 0; k < got; ++k) {
        const qsizetype length = lengths[static_cast<size_t>(k)];
        out = std::copy_n(block.constData() + (ends[static_cast<size_t>(k)] - length - start), length, out);
        if (k + 1 < got) *out++ = QChar(0);
      }
      q.SetOtvety(std::move(packed), answers, 1);
    }
  }
  if (count == 0) q.TextovyjOtvet = q.ListOtvety(0);
  int kind = 0;
  NextNumber(at, kind);
  q.PerestanovkaOtvetov = kind >= KindNumber::Choice && kind <= KindNumber::Matching ? kind : KindNumber::Choice;
  if (training) q.CountVerOtvetov = count == 0 ? 1 : (q.PerestanovkaOtvetov != KindNumber::Choice ? count + 1 : 0);
  if (kind != KindNumber::Choice) return at;  // only choice questions carry values
  for (qint64 i = 0; i <= n && More(at); ++i) {
    int v = 0;
    NextNumber(at, v);
    if (v == 0 || i > 9) continue;
    if (training && count >= 1 && v >= 1) {
      v = 1;
      ++q.CountVerOtvetov;
    }
    q.AddNomeraOtvetov(static_cast<int>(i), v);
  }
  return at;
}

void TestFileReader::SkipQuestion() {
  Skip(1);
  int n = 0;
  Number(n);
  Skip(static_cast<qint64>(n) + 1);
  int kind = 0;
  Number(kind);
  if (kind == 0) Skip(static_cast<qint64>(n) + 1);
}
