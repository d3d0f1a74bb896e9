// Reads a test file one value a line, in one pass over its bytes: plain, number and
// scrambled lines and question blocks, never past its end.
#include "model/TestFileReader.h"

#include "app/QuestionKind.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

#include <limits>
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
  pool_.reset();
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
  if (pool_) pool_->ForgetTable();
}

bool TestFileReader::Line(QByteArrayView *line) {
  const qsizetype n = content_.size();
  if (next_ >= n) {
    ranOut_ = true;
    return false;
  }
  // CR LF, a lone CR and a lone LF each end a line; a last line without one counts.
  const char *d = content_.constData();
  qsizetype i = next_;
  // Sixteen bytes at a time while none of them is CR or LF.
#ifdef __SSE2__
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= n; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
    const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, lf), _mm_cmpeq_epi8(w, cr)));
    if (ends != 0) {
      i += __builtin_ctz(static_cast<unsigned>(ends));
      break;
    }
  }
#endif
  while (i < n && d[i] != '\r' && d[i] != '\n') ++i;
  *line = QByteArrayView(d + next_, i - next_);
  if (i < n && d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
  next_ = i + 1;
  return true;
}

bool TestFileReader::More() {
  if (!AtEnd()) return true;
  ranOut_ = true;
  return false;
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

void TestFileReader::Number(int &value) {
  QByteArrayView line;
  if (Line(&line)) value = ReadNumberLine(line);
}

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

TextPool &TestFileReader::Pool() {
  // The lines left need at most the bytes left, each line end giving room for the 0.
  if (!pool_) pool_.emplace(content_.size() - next_ + 1);
  return *pool_;
}

void TestFileReader::Scrambled(QString &value) {
  QByteArrayView line;
  if (Line(&line)) value = Pool().Decode(line, Inverse());
}

void TestFileReader::Question(clsTest &q, bool training) {
  Scrambled(q.Vopros);
  int n = 0;
  Number(n);
  const int count = Bounded(n, 0, 9);
  q.CountOtvetov = count;
  // The answers, decoded together into one text.
  std::array<QByteArrayView, 10> lines;
  std::array<qsizetype, 10> lengths{};
  int got = 0;
  for (qint64 i = 0; i <= n && More(); ++i) {
    if (i > 9) {
      Skip(1);
      continue;
    }
    Line(&lines[static_cast<size_t>(got)]);
    lengths[static_cast<size_t>(got)] = lines[static_cast<size_t>(got)].size();
    ++got;
  }
  if (got > 0) q.SetOtvety(Pool().Decode(lines.data(), got, Inverse()), std::span(lengths.data(), static_cast<size_t>(got)));
  if (count == 0) q.TextovyjOtvet = q.ListOtvety(0);
  int kind = 0;
  Number(kind);
  q.PerestanovkaOtvetov = kind >= KindNumber::Choice && kind <= KindNumber::Matching ? kind : KindNumber::Choice;
  if (training) q.CountVerOtvetov = count == 0 ? 1 : (q.PerestanovkaOtvetov != KindNumber::Choice ? count + 1 : 0);
  if (kind != KindNumber::Choice) return;  // only choice questions carry values
  for (qint64 i = 0; i <= n && More(); ++i) {
    int v = 0;
    Number(v);
    if (v == 0 || i > 9) continue;
    if (training && count >= 1 && v >= 1) {
      v = 1;
      ++q.CountVerOtvetov;
    }
    q.AddNomeraOtvetov(static_cast<int>(i), v);
  }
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
