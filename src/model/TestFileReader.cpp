// Reads a test file one value a line, in one pass over its bytes: plain, number and
// scrambled lines and question blocks, never past its end.
#include "model/TestFileReader.h"

#include "app/QuestionKind.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

#include <limits>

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
  return Bounded(negative ? -v : v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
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
  ranOut_ = false;
  if (error != 0) return error;
  QByteArray header;
  return Raw(&header) && IsTestFileHeader(header) ? 0 : -1;
}

void TestFileReader::ReadKey() {
  int key = 0;
  Number(key);
  own_.Build(static_cast<float>(-static_cast<double>(key)));
  table_ = &own_;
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

void TestFileReader::Scrambled(QString &value) {
  QByteArrayView line;
  if (Line(&line)) value = table_ ? Cp1251::Decode(line, table_->InverseTable()) : Cp1251::Decode(line);
}

void TestFileReader::Question(clsTest &q, bool training) {
  Scrambled(q.Vopros);
  int n = 0;
  Number(n);
  const int count = Bounded(n, 0, 9);
  q.CountOtvetov = count;
  for (qint64 i = 0; i <= n && More(); ++i) {
    QString answer;
    Scrambled(answer);
    if (i <= 9) q.AddOtvety(static_cast<int>(i), answer);
  }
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
