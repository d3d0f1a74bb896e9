// Reads a test file one value a line: plain, number and scrambled lines and question
// blocks, never past its end; a value the file lacks keeps what it held.
#include "model/TestFileReader.h"

#include "app/QuestionKind.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

#include <limits>

int ReadNumberLine(const QByteArray &line) {
  // Fast path for the form the writers use: blanks, a sign, digits, blanks.
  const char *p = line.constData();
  const char *e = p + line.size();
  while (p < e && *p == ' ') ++p;
  bool negative = false;
  if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
  qint64 v = 0;
  const char *digits = p;
  while (p < e && *p >= '0' && *p <= '9' && p - digits < 12) v = v * 10 + (*p++ - '0');
  bool plain = p > digits;
  while (p < e && *p == ' ') ++p;
  if (!plain || p != e) return NumberText::LeadingInt(line);
  return Bounded(negative ? -v : v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool IsTestFileHeader(const QByteArray &line) { return line == "[brivel4]" || line == "[brivel5]"; }

int Bounded(qint64 value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int>(value);
}

TestFileReader::TestFileReader(const QByteArray &content) : lines_(TextFile::Lines(content)) {}

int TestFileReader::Open(const QString &path) {
  QByteArray content;
  int error = TextFile::Read(path, &content, TestFileLimits::kMaxFileBytes);
  if (error != 0) return error;
  lines_ = TextFile::Lines(content);
  next_ = 0;
  QByteArray header;
  return Raw(&header) && IsTestFileHeader(header) ? 0 : -1;
}

void TestFileReader::ReadKey() {
  int key = 0;
  Number(key);
  own_.Build(static_cast<float>(-static_cast<double>(key)));
  table_ = &own_;
}

bool TestFileReader::Raw(QByteArray *out) {
  if (AtEnd()) return false;
  *out = lines_[next_++];
  return true;
}

void TestFileReader::Skip(qint64 count) {
  if (count <= 0) return;
  next_ = count >= lines_.size() - next_ ? lines_.size() : next_ + count;
}

void TestFileReader::Text(QString &value) {
  if (!AtEnd()) value = Cp1251::Decode(lines_[next_++]);
}

void TestFileReader::Number(int &value) {
  if (!AtEnd()) value = ReadNumberLine(lines_[next_++]);
}

bool TestFileReader::ScrambledBytes(QByteArray *out) {
  if (AtEnd()) return false;
  const QByteArray &line = lines_[next_++];
  *out = table_ ? table_->Unscramble(line) : line;
  return true;
}

void TestFileReader::Scrambled(QString &value) {
  QByteArray plain;
  if (ScrambledBytes(&plain)) value = Cp1251::Decode(plain);
}

void TestFileReader::Question(clsTest &q, bool training) {
  Scrambled(q.Vopros);
  int n = 0;
  Number(n);
  const int count = Bounded(n, 0, 9);
  q.CountOtvetov = count;
  for (qint64 i = 0; i <= n && !AtEnd(); ++i) {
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
  for (qint64 i = 0; i <= n && !AtEnd(); ++i) {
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
