// The results file (.rez) of a class: its content as plain data, the reader with its
// modes, the writer, the file's text scrambler with the row checksum, and the percent field.
#include "common/ResultsFile.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/RandomSequence.h"
#include "common/ResultRows.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

namespace {
const QByteArray kHeader3 = QByteArrayLiteral("[brivel_rezultat3]");
const QByteArray kHeader4 = QByteArrayLiteral("[brivel_rezultat4]");
// No run holds more typed answers than a test holds questions; larger counts come from
// damaged files.
constexpr qint64 kMaxTypedAnswers = 100000;
// Grade thresholds run from index 0 to at most 25 (grades A to Z); -1 is none.
constexpr int kMaxGradeIndex = 25;
// Percent thresholds and pass marks; a pass mark below 0 means none, as 0 does, and reads as 0.
constexpr int kMaxPercent = 100;
constexpr qint64 kLowestPassMark = std::numeric_limits<int>::min();
// A number line the writers fill from a whole number of the program's.
constexpr qint64 kLowestInt = std::numeric_limits<int>::min();
constexpr qint64 kHighestInt = std::numeric_limits<int>::max();
using ResultsFile::kMaxRows;

// Scrambles the bytes where they are; `checksum` receives the sum of their codes.
void ScrambleInPlace(const TextScrambler &table, char *bytes, qsizetype size, qint64 *checksum) {
  qint64 sum = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    sum += c;
    bytes[i] = static_cast<char>(table.Forward(c));
  }
  if (checksum) *checksum = sum;
}

// A plain text line: a line break inside a field would shift every later line.
QByteArray PlainLine(const QString &text) {
  QByteArray b = Cp1251::Encode(text);
  b.replace('\r', ' ');
  b.replace('\n', ' ');
  return b;
}

// The lines of a file, found once: CR LF, a lone CR and a lone LF each end a line; a last
// line without an end counts. Files are at most kMaxFileSize, so a start fits 32 bits.
class FileLines {
 public:
  explicit FileLines(const QByteArray &bytes) : data_(bytes) {
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    starts_.reserve(static_cast<size_t>(n / 24 + 1));
    for (qsizetype pos = 0; pos < n;) {
      starts_.push_back(static_cast<quint32>(pos));
      while (pos < n && d[pos] != '\r' && d[pos] != '\n') ++pos;
      if (pos < n) pos += d[pos] == '\r' && pos + 1 < n && d[pos + 1] == '\n' ? 2 : 1;
    }
    // Blank lines at the end hold nothing: the file ends with its last line that is not.
    filled_ = Count();
    while (filled_ > 0 && At(filled_ - 1).trimmed().isEmpty()) --filled_;
    lastNumber_ = filled_ - 1;
    while (lastNumber_ >= 0 && !Number(lastNumber_, nullptr)) --lastNumber_;
  }
  qsizetype Count() const { return static_cast<qsizetype>(starts_.size()); }
  // The lines up to the last one that is not blank.
  qsizetype Filled() const { return filled_; }
  // The last number line; -1 when there is none.
  qsizetype LastNumber() const { return lastNumber_; }
  // Line `i` without its end; empty past the last line.
  QByteArrayView At(qsizetype i) const {
    if (i < 0 || i >= Count()) return {};
    const qsizetype from = starts_[static_cast<size_t>(i)];
    qsizetype to = i + 1 < Count() ? starts_[static_cast<size_t>(i + 1)] : data_.size();
    const char *d = data_.constData();
    if (to > from && d[to - 1] == '\n') --to;
    if (to > from && d[to - 1] == '\r') --to;
    return QByteArrayView(d + from, to - from);
  }
  // Whether line `i` is a number line; its value goes to `value`.
  bool Number(qsizetype i, qint64 *value) const {
    const QByteArrayView line = At(i);
    if (i >= Count() || !NumberText::IsNumberLine(line)) return false;
    const QByteArrayView v = line.trimmed();
    qint64 n = 0;
    for (char c : v)
      if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    if (value) *value = v.front() == '-' ? -n : n;
    return true;
  }
  // Whether line `i` is a number line within `low` to `high`.
  bool NumberIn(qsizetype i, qint64 low, qint64 high, qint64 *value = nullptr) const {
    qint64 v = 0;
    if (!Number(i, &v) || v < low || v > high) return false;
    if (value) *value = v;
    return true;
  }

 private:
  const QByteArray &data_;
  std::vector<quint32> starts_;
  qsizetype filled_ = 0;
  qsizetype lastNumber_ = -1;
};

// The plain bytes of a scrambled line; `zeros` counts the codes below the scrambled range,
// which scrambling turned into code 0.
QByteArray Plain(const TextScrambler &table, QByteArrayView scrambled, qint64 *sum = nullptr, qint64 *zeros = nullptr) {
  QByteArray out(scrambled.size(), Qt::Uninitialized);
  const unsigned char *inverse = table.InverseTable();
  qint64 s = 0, z = 0;
  for (qsizetype i = 0; i < scrambled.size(); ++i) {
    const unsigned char c = inverse[static_cast<unsigned char>(scrambled[i])];
    out[i] = static_cast<char>(c);
    s += c;
    z += c == 0;
  }
  if (sum) *sum = s;
  if (zeros) *zeros = z;
  return out;
}

// Whether the plain bytes are a decimal number as the writers write one: a sign, digits,
// one decimal separator with digits after it, and an exponent ("62,5", "62.5", "-3",
// "1,5E+07").
bool IsDecimalText(const QByteArray &text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  const auto digits = [&] {
    const qsizetype from = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  if (!digits()) return false;
  if (i < n && (text[i] == ',' || text[i] == '.')) {
    ++i;
    if (!digits()) return false;
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digits()) return false;
  }
  return i == n;
}

// Reads the lines of one file with its scrambler.
struct Scan {
  const FileLines &lines;
  TextScrambler table;
  // Looking at lines that may begin a part is bounded by a few times the file's lines.
  qint64 budget = 0;
  // The surnames of the rows read (ResultRows::SurnameKey): every block is a pupil's of them.
  QSet<QString> surnames;
  // Whether a block's surname line may be a number line (a scrambled surname can be one)
  // though no row read has that surname: so in a file whose rows are intact.
  bool anySurname = false;

  // Whether the surname line at `i` cannot be a block's: a number line that is not the
  // surname of a row read, where that is asked.
  bool NoSurname(qsizetype i) const { return lines.Number(i, nullptr) && !anySurname && !Pupil(i); }
  // Whether line `i` is the surname of a row read. The answer for each line is kept once
  // the rows are read, as the lines after them are asked of again and again.
  bool Pupil(qsizetype i) const {
    if (surnames.isEmpty() || i < 0 || i >= lines.Count()) return false;
    if (pupils.empty()) pupils.assign(static_cast<size_t>(lines.Count()), kUnknown);
    signed char &known = pupils[static_cast<size_t>(i)];
    if (known == kUnknown) known = surnames.contains(ResultRows::SurnameKey(Unscrambled(i))) ? 1 : 0;
    return known == 1;
  }

  QString Text(qsizetype i) const { return Cp1251::Decode(lines.At(i).toByteArray()); }
  QString Unscrambled(qsizetype i) const { return Cp1251::Decode(Plain(table, lines.At(i))); }

  static constexpr signed char kUnknown = -1;
  // By line, once the rows are read: 1 a pupil's surname, 0 not, kUnknown not yet asked.
  mutable std::vector<signed char> pupils = {};
};

// One pair of lines in the place of a row: its plain text, whether the second line is a
// number and whether that number is the sum of the codes of the text.
struct RowPair {
  QString text;
  bool number = false, agrees = false;
  // Whether it is a row while the lines before it were rows: its sum agrees, or it begins
  // as a row of the table's form does (a row changed by hand, or cut short), whose sum
  // differs or is broken. No line of what follows the rows is either, nor is a sum line
  // read in the place of a row, nor a blank line before a 0.
  bool Stands() const {
    return (agrees && !text.trimmed().isEmpty()) || ResultRows::HasRowForm(text) || ResultRows::HasRowBeginning(text);
  }
  // Whether it is surely a row where the lines before it were not: its sum agrees, and
  // it has the table's form.
  bool Found() const { return agrees && ResultRows::HasRowForm(text); }
};

// The pair of lines from line `i`; false when the file has no two lines there.
bool PairAt(const Scan &s, qsizetype i, RowPair &pair) {
  if (i + 1 >= s.lines.Count()) return false;
  qint64 check = 0, zeros = 0, stored = 0;
  pair.text = Cp1251::Decode(Plain(s.table, s.lines.At(i), &check, &zeros));
  pair.number = s.lines.Number(i + 1, &stored);
  // A code below the scrambled range was summed by the writer but reads as 0: each such
  // character may stand for any code up to 31.
  pair.agrees = pair.number && stored >= check && stored <= check + 31 * zeros;
  return true;
}

// Where the lines of a typed-answer block lie, and whether it is whole.
struct BlockAt {
  qsizetype at = 0;  // the surname's line
  qint64 answers = 0, grades = 0;
  qsizetype end = 0;  // the line after it
};

// What follows the rows: the three settings, the typed-answer blocks and, in the full
// layout, the last two numbers.
struct Tail {
  bool read = false;
  int bezOcenok = 0, noShowRez = 0, tipOcenok = 0;
  std::vector<clsProvTextOtveta> blocks;
  int noOpenBezPW = 0, testSdan = 0;
  bool hasTrailer = false;
  bool protectionInDoubt = false, passMarkLost = false;
  bool blocksLost = false;  // blocks of the file could not be read
  int faults = 0;
};

// The head of a block from line `q`, up to `limit`: its counts, percent texts and
// thresholds of the layout's kinds and ranges. The surname line may hold any text; a number
// line only as Scan::NoSurname allows. `surnameAt`, when given, is the line taken for the
// surname in place of line `q`.
bool HeadFits(Scan &s, qsizetype q, qsizetype limit, BlockAt *b, qsizetype surnameAt = -1) {
  const FileLines &l = s.lines;
  --s.budget;
  qint64 answers = 0, grades = 0;
  if (q + 7 > limit || s.NoSurname(surnameAt >= 0 ? surnameAt : q) || !l.NumberIn(q + 1, 0, kMaxTypedAnswers, &answers) ||
      !l.NumberIn(q + 2, kLowestPassMark, kMaxPercent) || !l.NumberIn(q + 3, 0, std::numeric_limits<int>::max()) ||
      !l.NumberIn(q + 6, -1, kMaxGradeIndex, &grades))
    return false;
  if (q + 7 + grades + 1 > limit) return false;
  if (!IsDecimalText(Plain(s.table, l.At(q + 4))) || !IsDecimalText(Plain(s.table, l.At(q + 5)))) return false;
  for (qint64 g = 0; g <= grades; ++g)
    if (!l.NumberIn(q + 7 + g, 0, kMaxPercent)) return false;
  s.budget -= grades + 1;
  b->at = q;
  b->answers = answers;
  b->grades = grades;
  b->end = q + 7 + grades + 1;
  return true;
}

// A whole block from line `q`, up to `limit`: its head fits, its answers are there, and
// under point grading each answer's points line is a number.
bool WholeAt(Scan &s, qsizetype q, qsizetype limit, bool points, BlockAt *b) {
  if (!HeadFits(s, q, limit, b)) return false;
  const qint64 per = points ? 4 : 3;
  if (b->answers > (limit - b->end) / per) return false;
  const qsizetype first = b->end;
  b->end += b->answers * per;
  if (points) {
    s.budget -= b->answers;
    for (qint64 i = 0; i < b->answers; ++i)
      if (!s.lines.NumberIn(first + i * per + 3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return false;
  }
  return true;
}

// The last two numbers at line `i`: the protection 0 or 1 and the pass mark up to 100.
bool TrailerAt(const FileLines &l, qsizetype i) { return l.NumberIn(i, 0, 1) && l.NumberIn(i + 1, kLowestPassMark, kMaxPercent); }

// Whether the first line from `i` on that is not blank is a number line: after the last
// two numbers it makes them doubtful (one of them may be a line too many).
bool NumberFollows(const FileLines &l, qsizetype i) {
  while (i < l.Filled() && l.At(i).trimmed().isEmpty()) ++i;
  return l.Number(i, nullptr);
}

// The record of the block at `b`.
clsProvTextOtveta ReadBlock(const Scan &s, const BlockAt &b, bool points) {
  const FileLines &l = s.lines;
  clsProvTextOtveta r;
  qint64 v = 0;
  r.xFIOUchenika = s.Unscrambled(b.at);
  r.KolVoprosov = static_cast<int>(b.answers);
  l.Number(b.at + 2, &v);
  r.xTestSdan = static_cast<int>(std::max<qint64>(v, 0));
  l.Number(b.at + 3, &v);
  r.xKSelWpr = static_cast<int>(v);
  r.ProcentUspeha = ResultsFile::ParseGradeField(s.Unscrambled(b.at + 4), r.ProcentUspeha);
  r.KolVernyhOtvetov = NumberText::LeadingInt(s.Unscrambled(b.at + 5));
  r.xKolOcenok = static_cast<int>(b.grades);
  r.Start();
  for (int g = 0; g <= r.xKolOcenok; ++g) {
    l.Number(b.at + 7 + g, &v);
    r.AddProcentOcenok(g, static_cast<int>(v));
  }
  qsizetype line = b.at + 7 + b.grades + 1;
  for (int i = 1; i <= r.KolVoprosov; ++i) {
    r.AddVopros(i, s.Unscrambled(line++));
    r.AddTextovyjOtvet(i, s.Unscrambled(line++));
    r.AddOtvetUchenika(i, s.Unscrambled(line++));
    if (points) {
      l.Number(line++, &v);
      r.AddBally(i, static_cast<int>(v));
    }
  }
  return r;
}

// What setting `k` (0 no grades, 1 no show, 2 grading) means when its line holds `v`: any
// value but 0 of the first two is yes; a grading other than digits, letters or points
// grades as digits, as the writer writes it and a test's reader reads it.
int SettingValue(int k, qint64 v) {
  if (k < 2) return v != 0 ? 1 : 0;
  return v >= 0 && v <= 2 ? static_cast<int>(v) : 0;
}

// The three settings and the block count at line `at`. With `anyValue` each setting may be
// any whole number, as every reader of the format takes them and the earlier writers wrote
// a test's value (no grades 2); without, only what the program's writer writes, for where
// the file is damaged before them a value out of that range is likelier a stray line.
bool SettingsAt(const FileLines &l, qsizetype at, qint64 (&v)[4], bool anyValue) {
  const qint64 low = anyValue ? kLowestInt : 0;
  const auto high = [anyValue](qint64 writes) { return anyValue ? kHighestInt : writes; };
  return l.NumberIn(at, low, high(1), &v[0]) && l.NumberIn(at + 1, low, high(1), &v[1]) &&
         l.NumberIn(at + 2, low, high(2), &v[2]) && l.NumberIn(at + 3, 0, kHighestInt, &v[3]);
}

// Whether the rest of the file from line `at` reads exactly as the rest of a file that a
// writer left: the settings, that many whole blocks, then the last two numbers (lines
// after them are no damage) or the end of the file (the results server of earlier
// classes ended the file after its blocks: the two numbers then read as 0). In a file
// damaged before `at`, a last block that ends the file with two lines that can be the last
// two numbers, or under grades with a number line (a typed answer but rarely is one), is
// not taken as that: it may have run into them; nor is a block whose surname line is a
// number line not of a row read, nor the last two numbers with a number line after them.
bool TailIntact(Scan &s, qsizetype at, Tail &t, bool damagedBefore) {
  const FileLines &l = s.lines;
  qint64 v[4] = {};
  if (!SettingsAt(l, at, v, !damagedBefore)) return false;
  const bool points = v[2] == 2;
  const auto restore = qScopeGuard([&s, was = s.anySurname] { s.anySurname = was; });
  s.anySurname = !damagedBefore;
  // Every block takes seven lines at least.
  if (v[3] > (l.Count() - at) / 7) return false;
  std::vector<BlockAt> found;
  found.reserve(static_cast<size_t>(v[3]));
  qsizetype pos = at + 4;
  for (qint64 b = 0; b < v[3]; ++b) {
    BlockAt block;
    if (s.budget <= 0 || !WholeAt(s, pos, l.Count(), points, &block)) return false;
    found.push_back(block);
    pos = block.end;
  }
  const bool trailer = pos < l.Filled();
  if (trailer && (!TrailerAt(l, pos) || NumberFollows(l, pos + 2))) return false;
  if (trailer && damagedBefore && l.LastNumber() >= pos + 2) return false;
  if (!trailer && damagedBefore && !found.empty() && pos - 2 >= found.back().at &&
      (TrailerAt(l, pos - 2) || (!points && l.Number(pos - 1, nullptr))))
    return false;
  t = Tail();
  t.read = true;
  t.bezOcenok = SettingValue(0, v[0]);
  t.noShowRez = SettingValue(1, v[1]);
  t.tipOcenok = SettingValue(2, v[2]);
  for (const BlockAt &b : found) t.blocks.push_back(ReadBlock(s, b, points));
  t.hasTrailer = trailer;
  if (trailer) {
    l.Number(pos, &v[0]);
    l.Number(pos + 1, &v[1]);
    t.noOpenBezPW = static_cast<int>(v[0]);
    t.testSdan = static_cast<int>(std::max<qint64>(v[1], 0));
  }
  return true;
}

// The last two numbers at line `i` with no number line after them.
bool TrailerEnds(const FileLines &l, qsizetype i) { return TrailerAt(l, i) && !NumberFollows(l, i + 2); }

// The first of the last two numbers at line `i`, the last line of a file cut short there.
bool TrailerCutAt(const FileLines &l, qsizetype i) { return i + 1 == l.Filled() && l.NumberIn(i, 0, 1); }

// Whether what follows a block begins whole at line `x`, as it does right after a block:
// the next block's head, the last two numbers, or the end of the file.
bool BeginsInStep(Scan &s, qsizetype x) {
  BlockAt head;
  return x >= s.lines.Filled() || TrailerEnds(s.lines, x) || HeadFits(s, x, s.lines.Count(), &head);
}

// The same where the blocks do not run on to `x`: a head there counts under the surname of
// one of the file's pupils.
bool BeginsOutOfStep(Scan &s, qsizetype x) {
  BlockAt head;
  return x >= s.lines.Filled() || TrailerEnds(s.lines, x) || (s.Pupil(x) && HeadFits(s, x, s.lines.Count(), &head));
}

// Whether the lines of block `b` and the line after it, one line of the block after its
// surname left out, are a whole block of the same length other than `b`: a line that
// follows `b` may then be its last one, and one inside it the line too many. A text of a
// block is rarely a number line: a number line taken into a text's place from there on
// makes no such block.
bool WholeWithOneLeftOut(Scan &s, const BlockAt &b, bool points) {
  const FileLines &l = s.lines;
  const qsizetype e = b.end;
  const qint64 per = points ? 4 : 3;
  const qsizetype answersAt = b.at + 7 + b.grades + 1;
  // Whether the line in place `slot` of an answer (3: its points) can be line `i`.
  const auto fits = [&l](qint64 slot, qsizetype i) { return (slot == 3) == l.Number(i, nullptr); };
  // A line left out among the answers: the head stands, and each line from there on is the
  // line after it. The block differs where a line from there on differs from the next.
  bool linesFit = true, differs = false;
  for (qsizetype q = e - 1; q >= answersAt && s.budget > 0; --q) {
    --s.budget;
    differs = differs || l.At(q) != l.At(q + 1);
    linesFit = linesFit && fits((q - answersAt) % per, q + 1);
    if (!linesFit) break;
    if (differs) return true;
  }
  // A line left out of the head: the lines from there on read one line later.
  for (qsizetype skip = answersAt - 1; skip > b.at && s.budget > 0; --skip) {
    const auto line = [skip](qsizetype v) { return v < skip ? v : v + 1; };
    qint64 answers = 0, grades = 0;
    s.budget -= 8;
    if (!l.NumberIn(line(b.at + 1), 0, kMaxTypedAnswers, &answers) || !l.NumberIn(line(b.at + 2), kLowestPassMark, kMaxPercent) ||
        !l.NumberIn(line(b.at + 3), 0, kHighestInt) || !IsDecimalText(Plain(s.table, l.At(line(b.at + 4)))) ||
        !IsDecimalText(Plain(s.table, l.At(line(b.at + 5)))) || !l.NumberIn(line(b.at + 6), -1, kMaxGradeIndex, &grades) ||
        7 + grades + 1 + answers * per != e - b.at)
      continue;
    bool whole = true;
    for (qint64 g = 0; whole && g <= grades; ++g) whole = l.NumberIn(line(b.at + 7 + g), 0, kMaxPercent);
    const qsizetype first = b.at + 7 + grades + 1;
    s.budget -= answers * per;
    for (qsizetype v = first; whole && v < e; ++v) whole = fits((v - first) % per, line(v));
    bool other = false;
    for (qsizetype v = skip; whole && !other && v < e; ++v) other = l.At(v) != l.At(v + 1);
    if (whole && other) return true;
  }
  return false;
}

// Whether the last line of block `b` and the line after it may have changed places: the
// line after it can stand in the place of its last line, and what follows begins right
// after the block with that last line taken for its first one (a head under it, or the
// last two numbers).
bool SwappedAtItsEnd(Scan &s, const BlockAt &b, bool points) {
  const FileLines &l = s.lines;
  const qsizetype e = b.end;
  if (b.answers == 0 || l.At(e) == l.At(e - 1) || l.Number(e, nullptr) != points) return false;
  BlockAt head;
  return (l.NumberIn(e - 1, 0, 1) && l.NumberIn(e + 1, kLowestPassMark, kMaxPercent) && !NumberFollows(l, e + 2)) ||
         HeadFits(s, e, l.Count(), &head, e - 1);
}

// Whether the whole block `b` is surely the block its lines give. It is not where its lines
// can also be read otherwise as well: where the head of a block of one of the file's pupils
// stands among its lines (its counts then took in that block); where what follows it does
// not begin right after it but one line before (the block then lacks a line, and its last
// one begins what follows), one line after (a line inside it is one too many, where the
// line after it can be its last), or there once its last line and the next change places;
// nor where it ends the file with two lines that can be the last two numbers, or under
// grades with a number line (it may have run into them).
bool SurelyWhole(Scan &s, const BlockAt &b, bool points) {
  const FileLines &l = s.lines;
  const qsizetype e = b.end;
  BlockAt inner;
  for (qsizetype q = b.at + 7; q < e && s.budget > 0; ++q, --s.budget)
    if (s.Pupil(q) && HeadFits(s, q, l.Count(), &inner)) return false;
  if (e >= l.Filled()) return !(TrailerAt(l, e - 2) || (!points && l.Number(e - 1, nullptr)));
  if (BeginsInStep(s, e)) return true;
  // Not borne out by what follows, a block with a number line where a text stands is more
  // likely one whose counts or head are damaged (thresholds or points read as texts).
  const qint64 per = points ? 4 : 3;
  const qsizetype answersAt = b.at + 7 + b.grades + 1;
  s.budget -= e - answersAt;
  for (qsizetype q = answersAt; q < e; ++q)
    if ((q - answersAt) % per != 3 && l.Number(q, nullptr)) return false;
  if (BeginsOutOfStep(s, e - 1) || SwappedAtItsEnd(s, b, points)) return false;
  return !(BeginsOutOfStep(s, e + 1) && WholeWithOneLeftOut(s, b, points));
}

// The typed-answer blocks of a damaged file from line `from` on, under one layout.
struct BlocksFound {
  std::vector<BlockAt> blocks;
  // The lines where the last two numbers may stand after blocks that were not taken
  // because their lines can be read in two ways.
  std::vector<qsizetype> doubtfulEnds;
};

// Every whole block from line `from` on that is surely the block its lines give. Where the
// blocks run on (from `inStep`, when that is a line, and after a block that what follows
// begins right after), a block may carry any surname; elsewhere only the surname of one
// of the file's pupils, so that a line strayed into a head is never taken for its surname.
// Every line is looked at once at most, bounded by the scan's budget.
BlocksFound FindBlocks(Scan &s, qsizetype from, qsizetype inStep, bool points) {
  BlocksFound found;
  qsizetype runsOn = inStep;
  for (qsizetype pos = from; pos < s.lines.Filled() && s.budget > 0;) {
    BlockAt b;
    if ((pos == runsOn || s.Pupil(pos)) && WholeAt(s, pos, s.lines.Count(), points, &b)) {
      if (SurelyWhole(s, b, points)) {
        found.blocks.push_back(b);
        runsOn = BeginsInStep(s, b.end) ? b.end : -1;
        pos = b.end;
        continue;
      }
      found.doubtfulEnds.insert(found.doubtfulEnds.end(), {b.end - 1, b.end, b.end + 1});
    }
    --s.budget;
    ++pos;
  }
  return found;
}

// How many blocks with typed answers from line `from` on are whole under a layout and
// followed as a block is, or by the first of the last two numbers of a file cut short: the
// layout of a file whose grading line cannot be trusted.
int BlocksThatFit(Scan &s, qsizetype from, qsizetype inStep, bool points) {
  int n = 0;
  for (qsizetype pos = from; pos < s.lines.Filled() && s.budget > 0;) {
    BlockAt b;
    if ((pos == inStep || s.Pupil(pos)) && WholeAt(s, pos, s.lines.Count(), points, &b) && b.answers > 0 &&
        (BeginsInStep(s, b.end) || TrailerCutAt(s.lines, b.end))) {
      ++n;
      pos = inStep = b.end;
      continue;
    }
    --s.budget;
    ++pos;
  }
  return n;
}

// Whether the lines from `q` to `end` are a block cut short by the file's end: each line
// there is of its kind, and the block needs more. Fewer than seven lines (the head up to
// the grade count) are that only when the first is the surname of one of the file's pupils.
bool CutBlockAt(Scan &s, qsizetype q, qsizetype end, bool points) {
  const FileLines &l = s.lines;
  --s.budget;
  qint64 answers = 0, grades = -1;
  // Each line of the head that the file still holds is of its kind.
  const auto fits = [&](qsizetype i, bool ok) { return i >= end || ok; };
  if (s.NoSurname(q) || !fits(q + 1, l.NumberIn(q + 1, 0, kMaxTypedAnswers, &answers)) ||
      !fits(q + 2, l.NumberIn(q + 2, kLowestPassMark, kMaxPercent)) || !fits(q + 3, l.NumberIn(q + 3, 0, kHighestInt)) ||
      !fits(q + 4, IsDecimalText(Plain(s.table, l.At(q + 4)))) || !fits(q + 5, IsDecimalText(Plain(s.table, l.At(q + 5)))) ||
      !fits(q + 6, l.NumberIn(q + 6, -1, kMaxGradeIndex, &grades)))
    return false;
  if (end - q < 7) return s.Pupil(q);
  const qsizetype answersAt = q + 7 + grades + 1;
  const qint64 per = points ? 4 : 3;
  if (answersAt + answers * per <= end) return false;
  for (qsizetype i = q + 7; i < std::min(answersAt, end); ++i)
    if (!l.NumberIn(i, 0, kMaxPercent)) return false;
  if (points) {
    s.budget -= (end - answersAt) / per + 1;
    for (qsizetype i = answersAt + 3; i < end; i += per)
      if (!l.NumberIn(i, kLowestInt, kHighestInt)) return false;
  }
  return true;
}

// Whether the lines from `i` on are the lines of a block's head after its surname: then
// two numbers there are its answer count and pass mark, its surname lost, and not the last
// two numbers.
bool HeadWithoutSurnameAt(Scan &s, qsizetype i) {
  BlockAt head;
  const auto restore = qScopeGuard([&s, was = s.anySurname] { s.anySurname = was; });
  s.anySurname = true;
  return HeadFits(s, i - 1, s.lines.Count(), &head);
}

// One reading of the settings after the rows: their values, and the line where what
// follows them begins.
struct SettingsReading {
  qint64 v[4] = {};
  qsizetype next = 0;
  bool countRead = true;  // the block count is its line's, not taken for a broken one
};

// The readings of the settings from line `at`, the line after the rows, that what follows
// allows: the four lines in their place, or one of five lines too many (a stray line
// before or among them), each where the part after them begins right after them. Blocks
// begin with a head (in their place, also a line of no number: a first block whose head is
// damaged); the first one, when it is whole and followed as a block is (or by the first of
// the last two numbers of a file cut short) under one layout only, gives the layout the
// grading must have, and so do the blocks of the file where
// they are whole under one layout only (`layout` 2 with points, 0 without, -1 neither).
// Without blocks, the last two numbers follow, or the end, or the one of them that a file
// cut short ends with.
std::vector<SettingsReading> ReadingsOfSettings(Scan &s, qsizetype at, int layout) {
  const FileLines &l = s.lines;
  std::vector<SettingsReading> out;
  const auto allows = [&](SettingsReading &r, bool inPlace) {
    if (r.v[3] == 0)
      return r.next >= l.Filled() || TrailerAt(l, r.next) || (r.next + 1 == l.Filled() && l.Number(r.next, nullptr));
    const bool points = r.v[2] == 2;
    if (layout >= 0 && points != (layout == 2)) return false;
    BlockAt head, whole;
    if (!HeadFits(s, r.next, l.Count(), &head)) return inPlace && r.next < l.Filled() && !l.Number(r.next, nullptr);
    const auto fits = [&](bool p) {
      return WholeAt(s, r.next, l.Count(), p, &whole) && (BeginsInStep(s, whole.end) || TrailerCutAt(l, whole.end));
    };
    return layout >= 0 || head.answers == 0 || fits(points) || !fits(!points);
  };
  SettingsReading inPlace;
  inPlace.next = at + 4;
  BlockAt head;
  if (SettingsAt(l, at, inPlace.v, false) && allows(inPlace, true)) {
    out.push_back(inPlace);
  } else if (l.NumberIn(at, 0, 1, &inPlace.v[0]) && l.NumberIn(at + 1, 0, 1, &inPlace.v[1]) &&
             l.NumberIn(at + 2, 0, 2, &inPlace.v[2]) && !l.Number(at + 3, nullptr) && HeadFits(s, at + 4, l.Count(), &head)) {
    // The block count is broken, but the blocks begin where they should.
    inPlace.v[3] = 1;
    inPlace.countRead = false;
    if (allows(inPlace, true)) out.push_back(inPlace);
  }
  for (qsizetype skip = at; skip <= at + 4; ++skip) {
    SettingsReading r;
    r.next = at + 5;
    int k = 0;
    bool numbers = true;
    for (qsizetype i = at; numbers && i <= at + 4; ++i)
      if (i != skip) numbers = l.Number(i, &r.v[k++]);
    if (!numbers || r.v[0] < 0 || r.v[0] > 1 || r.v[1] < 0 || r.v[1] > 1 || r.v[2] < 0 || r.v[2] > 2 || r.v[3] < 0 ||
        r.v[3] > kHighestInt || !allows(r, false))
      continue;
    out.push_back(r);
  }
  return out;
}

// What follows the rows from line `at` in a file that is damaged there or before. Each
// value is taken only where the reading is certain: each setting where every reading of
// their lines that what follows allows gives the same value (none where there is none);
// the grading else from the blocks, as the layout under which they are whole; every block
// that is surely the block its lines give, wherever it stands; each of the last two numbers
// where every place they can stand gives the same value: right after the last block taken
// (or after the settings), after a block whose lines can be read in two ways, and the
// file's last two lines unless a block cut short by the file's end may run into them. What
// is not taken is 0: the pass mark is then lost, the protection in doubt.
Tail TailDamaged(Scan &s, qsizetype at) {
  const FileLines &l = s.lines;
  Tail t;
  t.read = true;
  t.faults = 1;
  // The layout under which more blocks of the file's pupils are whole.
  const int withPoints = BlocksThatFit(s, at, -1, true);
  const int withoutPoints = BlocksThatFit(s, at, -1, false);
  const int layout = withPoints > withoutPoints ? 2 : withoutPoints > withPoints ? 0 : -1;
  const std::vector<SettingsReading> readings = ReadingsOfSettings(s, at, layout);
  // Whether every reading gives setting `k` (3: the block count) one value.
  const auto agreed = [&](int k) {
    return !readings.empty() && std::all_of(readings.begin(), readings.end(),
                                            [&](const SettingsReading &r) { return r.v[k] == readings.front().v[k]; });
  };
  const bool nextAgreed = !readings.empty() && std::all_of(readings.begin(), readings.end(), [&](const SettingsReading &r) {
    return r.next == readings.front().next;
  });
  const qsizetype inStep = nextAgreed ? readings.front().next : -1;
  if (agreed(0)) t.bezOcenok = static_cast<int>(readings.front().v[0]);
  if (agreed(1)) t.noShowRez = static_cast<int>(readings.front().v[1]);

  const int tip = agreed(2) ? static_cast<int>(readings.front().v[2]) : -1;
  const bool points = tip >= 0 ? tip == 2 : layout == 2;
  t.tipOcenok = tip >= 0 ? tip : layout == 2 ? 2 : 0;
  BlocksFound found = FindBlocks(s, at, inStep, points);
  // With neither the grading nor the blocks saying the layout, only blocks without typed
  // answers read alike in both.
  const size_t whole = found.blocks.size();
  if (tip < 0 && layout < 0) std::erase_if(found.blocks, [](const BlockAt &b) { return b.answers > 0; });
  for (const BlockAt &b : found.blocks) t.blocks.push_back(ReadBlock(s, b, points));

  // The places of the last two numbers.
  const qsizetype end = l.Filled();
  std::vector<qsizetype> places;
  if (!found.blocks.empty()) places.push_back(found.blocks.back().end);
  else
    for (const SettingsReading &r : readings) places.push_back(r.next);
  const qsizetype after = found.blocks.empty() ? at : found.blocks.back().end;
  for (qsizetype p : found.doubtfulEnds)
    if (p > after) places.push_back(p);
  // The file's last two lines, unless a block cut short may run into them: one where the
  // next block begins, or further on one of seven lines or more under the surname of one
  // of the file's pupils.
  bool cut = false;
  for (qsizetype q = after; !cut && q + 3 <= end && s.budget > 0; ++q)
    cut = (q == after || (end - q >= 7 && s.Pupil(q))) && CutBlockAt(s, q, end, points);
  // Before the lines that blocks or the last two numbers can begin with, they are settings.
  const qsizetype earliest = !found.blocks.empty() ? after : nextAgreed ? inStep : at + 3;
  if (!cut && end - 2 >= earliest) places.push_back(end - 2);
  // A place counts where both numbers stand in their ranges; right after a block, not where
  // number lines follow that begin a block's head. After a block whose lines read in two
  // ways, the file's last two lines must hold them. A place where the file ends after a
  // protection is one of a file cut short: its pass mark is lost.
  std::vector<qsizetype> held, cutAfter;
  for (qsizetype p : places) {
    if (p < at) continue;
    if (TrailerAt(l, p) && !(NumberFollows(l, p + 2) && HeadWithoutSurnameAt(s, p))) held.push_back(p);
    else if (TrailerCutAt(l, p)) cutAfter.push_back(p);
  }
  const bool doubtful =
      std::any_of(found.doubtfulEnds.begin(), found.doubtfulEnds.end(), [after](qsizetype p) { return p > after; });
  if (doubtful && (cut || end - 2 < earliest || !TrailerAt(l, end - 2))) held.clear();
  const auto taken = [&](int k, qint64 *value) {
    std::vector<qsizetype> all = held;
    if (k == 0) all.insert(all.end(), cutAfter.begin(), cutAfter.end());
    else if (!cutAfter.empty()) return false;
    if (held.empty()) return false;
    qint64 first = 0, other = 0;
    l.Number(all.front() + k, &first);
    for (qsizetype p : all)
      if (!l.Number(p + k, &other) || other != first) return false;
    *value = first;
    return true;
  };
  // Blocks were lost where fewer were taken than the count every reading gives, or, with no
  // such count, than the count line in its place holds; and with no agreed count where lines
  // read as a block in two ways, a block is cut short by the file's end, or blocks were left
  // out as neither layout tells how they read.
  const bool countAgreed =
      agreed(3) && std::all_of(readings.begin(), readings.end(), [](const SettingsReading &r) { return r.countRead; });
  qint64 count = -1, inPlace[4] = {};
  if (countAgreed) count = readings.front().v[3];
  else if (SettingsAt(l, at, inPlace, false)) count = inPlace[3];
  t.blocksLost = static_cast<qint64>(found.blocks.size()) < count ||
                 (!countAgreed && (!found.doubtfulEnds.empty() || cut || found.blocks.size() < whole));
  qint64 protection = 0, passMark = 0;
  t.protectionInDoubt = !taken(0, &protection);
  t.passMarkLost = !taken(1, &passMark);
  t.hasTrailer = !t.protectionInDoubt && !t.passMarkLost;
  t.noOpenBezPW = t.protectionInDoubt ? 0 : static_cast<int>(protection);
  t.testSdan = t.passMarkLost ? 0 : static_cast<int>(std::max<qint64>(passMark, 0));
  return t;
}

// What follows the rows from line `at`.
Tail ReadTail(Scan &s, qsizetype at) {
  Tail t;
  if (TailIntact(s, at, t, true)) return t;
  return TailDamaged(s, at);
}

struct RowsFound {
  QStringList rows;       // in file order
  QStringList changed;    // surnames of rows whose stored sum is a number that differs
  QStringList unchecked;  // surnames of rows kept without their sum line
  bool complete = true;   // the count was believable, and that many rows were read
  bool lost = false;      // the count was believable, and fewer rows were read
  bool countLine = true;  // the line in the place of the count is a number
  qsizetype end = 0;      // the line after the last row
  qsizetype tailAt = 0;   // the line where the rest of the file begins
  Tail tail;              // already read there, when deciding needed it
};

// How a pair of lines was taken as a row.
enum class RowSum { Agrees, Differs, Missing };

// The rows of a damaged file, from line `from` on: every pair that stands as a row,
// wherever it stands. After a missing, extra or broken line the rows go on at the next
// pair that is surely a row; a row whose sum is broken, missing or differs is kept as long
// as the rows run on unbroken. The rows end where the rest of the file reads exactly as the
// rest of a file (the tail is then `found.tail`), looked for on the few lines where the
// rows ran out, else after the last row. Looking is bounded by a few times the file's lines
// in all, and the rows by kMaxRows.
template <typename Take>
void FindRows(Scan &s, qsizetype from, RowsFound &found, const Take &take) {
  // Lines after the rows ran out (a stray line, the sum of a row whose line is missing)
  // where the rest of the file may begin.
  constexpr int kTailWindow = 4;
  const auto restFrom = [&](qsizetype at) {
    if (s.budget <= 0) return false;
    Tail t;
    if (!TailIntact(s, at, t, true)) return false;
    found.tail = std::move(t);
    found.tailAt = at;
    return true;
  };
  qsizetype i = from;
  qsizetype end = from;  // after the last row
  bool inStep = true;
  int window = 0;
  for (;;) {
    if (found.rows.size() >= kMaxRows) {
      // No more rows are taken, but the rest of the file is still looked for where it begins.
      found.end = i;
      for (qsizetype at = i; at < i + kTailWindow; ++at)
        if (restFrom(at)) return;
      break;
    }
    RowPair pair;
    if (!PairAt(s, i, pair)) break;
    if (inStep && pair.Stands()) {
      qsizetype next = i + 2;
      RowSum sum = pair.agrees ? RowSum::Agrees : RowSum::Differs;
      if (!pair.number) {
        // The sum line is broken, or missing: then the line after the row is a row's.
        sum = RowSum::Missing;
        if (ResultRows::HasRowForm(s.Unscrambled(i + 1))) next = i + 1;
      } else if (!pair.agrees && restFrom(i + 1)) {
        // The last row's sum line is missing: the number after it begins the rest.
        take(pair, RowSum::Missing);
        found.end = i + 1;
        return;
      }
      take(pair, sum);
      i = end = next;
      continue;
    }
    if (!inStep && pair.Found()) {
      take(pair, RowSum::Agrees);
      inStep = true;
      i = end = i + 2;
      continue;
    }
    if (inStep) {
      // A line that can be the first setting begins the rest there, also when that is
      // damaged; a line that cannot (a stray line, a lone sum) may stand before it.
      inStep = false;
      window = s.lines.NumberIn(i, 0, 1) ? 1 : kTailWindow;
    }
    if (window > 0) {
      --window;
      found.end = end;
      if (restFrom(i)) return;
    }
    --s.budget;
    ++i;
  }
  found.end = found.tailAt = end;
}

// The rows after the count line `countAt`. A row is a scrambled line and the sum of the
// codes of its plain text. When the count can be believed (a number, at most kMaxRows) and
// that many pairs follow whose sums agree, they are the rows if the rest of the file reads
// intact after them. Otherwise the file is damaged, and its rows are found as FindRows
// finds them, from the count line on when that is no number (it may be the first row's
// line). So damage after the rows costs no row, a row whose sum differs is kept and named,
// one without its sum line kept and told, and a line that is not a row never becomes one.
RowsFound ReadRows(Scan &s, qsizetype countAt, int *faults) {
  RowsFound found;
  const bool countRead = countAt < s.lines.Count();
  qint64 n = 0;
  const bool isNumber = s.lines.Number(countAt, &n);
  const qint64 count = isNumber ? n + 1 : -1;
  const bool believable = isNumber && count >= 0 && count <= kMaxRows;
  found.countLine = isNumber;
  const qsizetype first = countAt + 1;
  const auto take = [&found](RowPair &pair, RowSum sum) {
    if (sum == RowSum::Differs) found.changed.append(ResultRows::Surname(pair.text));
    if (sum == RowSum::Missing) found.unchecked.append(ResultRows::Surname(pair.text));
    found.rows.append(std::move(pair.text));
  };

  if (believable) {
    std::vector<RowPair> pairs;
    pairs.reserve(static_cast<size_t>(std::min<qint64>(count, (s.lines.Count() - first) / 2 + 1)));
    for (RowPair pair; static_cast<qint64>(pairs.size()) < count &&
                       PairAt(s, first + 2 * static_cast<qsizetype>(pairs.size()), pair) && pair.agrees;)
      pairs.push_back(std::move(pair));
    Tail after;
    if (static_cast<qint64>(pairs.size()) == count && TailIntact(s, first + 2 * count, after, false)) {
      found.end = found.tailAt = first + 2 * count;
      found.tail = std::move(after);
      for (RowPair &pair : pairs) take(pair, RowSum::Agrees);
      return found;
    }
  }

  ++*faults;
  FindRows(s, countRead && !isNumber ? countAt : first, found, take);
  found.complete = believable && static_cast<qint64>(found.rows.size()) == count;
  found.lost = believable && static_cast<qint64>(found.rows.size()) < count;
  return found;
}

// The header's lines: the results header, then the test type, the school, the class number
// and kind, the teacher, the test's name and the password.
constexpr qsizetype kNameLine = 6;
constexpr int kHeaderFields = 5;  // before the name: the test type, then four texts

// Whether a row reads whole, its stored sum agreeing, anywhere from line `from` on.
bool AnyRowFrom(const Scan &s, qsizetype from) {
  RowPair pair;
  for (qsizetype i = from; PairAt(s, i, pair); ++i)
    if (pair.Found()) return true;
  return false;
}

// Whether the test's name surely stands at line `nameAt`: the line after its password is a
// count of at least one row, and a row in its place after it reads whole under the
// scrambler that name keys, its stored sum agreeing.
bool NameSurelyAt(const FileLines &l, qsizetype nameAt) {
  qint64 last = 0;
  if (!l.NumberIn(nameAt + 2, 0, kMaxRows - 1, &last)) return false;
  const Scan s{l, ResultsFile::MakeScrambleTable(l.At(nameAt).toByteArray()), 0, {}};
  RowPair pair;
  for (qint64 r = 0; r <= last && PairAt(s, nameAt + 3 + 2 * static_cast<qsizetype>(r), pair); ++r)
    if (pair.Found()) return true;
  return false;
}

// How many lines the test's name stands off its place: 0 where it is in its place or its
// rows stand there, else -1 or 1 where the header before it lost or gained a line and only
// that reading is sure of the name.
int NameShift(const FileLines &l) {
  if (NameSurelyAt(l, kNameLine)) return 0;
  const Scan inPlace{l, ResultsFile::MakeScrambleTable(l.At(kNameLine).toByteArray()), 0, {}};
  if (AnyRowFrom(inPlace, kNameLine + 2)) return 0;
  const bool before = NameSurelyAt(l, kNameLine - 1), after = NameSurelyAt(l, kNameLine + 1);
  return before == after ? 0 : before ? -1 : 1;
}

// The fields of the header before the test's name, the name standing `shift` lines off its
// place. Off its place one of them is missing or one line among them too many, and which is
// not known: every reading that puts the test type on a number line counts, and a field is
// taken only where each of them reads it from the same line. In its place each is its line.
struct HeaderFields {
  int typTesta = 0;
  QByteArray texts[kHeaderFields - 1];
  bool certain[kHeaderFields] = {};
};

HeaderFields HeaderBefore(const FileLines &l, int shift) {
  HeaderFields h;
  // The line of field `f` in reading `r`: where shift is -1, `r` is the field missing (-1
  // for it); where 1, the line too many (1 to 6).
  const auto lineOf = [shift](int f, int r) -> qsizetype {
    if (shift < 0) return f == r ? -1 : f < r ? 1 + f : f;
    if (shift > 0) return r <= 1 + f ? 2 + f : 1 + f;
    return 1 + f;
  };
  const int first = shift > 0 ? 1 : 0;
  const int last = shift < 0 ? kHeaderFields - 1 : shift > 0 ? kHeaderFields + 1 : 0;
  qsizetype taken[kHeaderFields] = {};
  bool any = false;
  std::fill(std::begin(h.certain), std::end(h.certain), true);
  for (int r = first; r <= last; ++r) {
    if (shift != 0 && lineOf(0, r) >= 0 && !l.Number(lineOf(0, r), nullptr)) continue;
    for (int f = 0; f < kHeaderFields; ++f) {
      const qsizetype at = lineOf(f, r);
      const bool there = at >= 0 && at < l.Count();
      if (there && !any) taken[f] = at;
      h.certain[f] = h.certain[f] && there && (!any || l.At(at) == l.At(taken[f]));
    }
    any = true;
  }
  if (!any) std::fill(std::begin(h.certain), std::end(h.certain), false);
  if (h.certain[0]) h.typTesta = NumberText::LeadingInt(l.At(taken[0]).toByteArray());
  // In its place the type line is taken as the leading number it holds, and told if it is none.
  if (shift == 0) h.certain[0] = l.Number(1, nullptr);
  for (int f = 1; f < kHeaderFields; ++f)
    if (h.certain[f]) h.texts[f - 1] = l.At(taken[f]).toByteArray();
  return h;
}
}  // namespace

namespace ResultsFile {

// The restart number of the scrambler of a test of that name.
float RestartOf(const QByteArray &testName) {
  qint64 sum = kScrambleOffset;
  for (char c : testName) sum += static_cast<unsigned char>(c);
  return -static_cast<float>(sum);
}

void RowLines::Begin(float restart) {
  if (restart != restart_) {
    last_.clear();
    bytes_.clear();
  }
  restart_ = restart;
  next_.clear();
  next_.reserve(last_.size() + 1);
  nextBytes_.truncate(0);
  nextBytes_.reserve(bytes_.size() + 512);
  at_ = 0;
  runFrom_ = runTo_ = -1;
}

void RowLines::Flush() {
  if (runTo_ > runFrom_) nextBytes_.append(bytes_.constData() + runFrom_, runTo_ - runFrom_);
  runFrom_ = runTo_ = -1;
}

void RowLines::Add(const TextScrambler &table, const QString &row) {
  // The row kept at the cursor, or the one after it when one row went away; kept rows that
  // follow each other are copied in one piece.
  for (size_t look = at_; look < last_.size() && look <= at_ + 1; ++look) {
    Entry &e = last_[look];
    if (e.row != row) continue;
    if (runTo_ != e.at) {
      Flush();
      runFrom_ = runTo_ = e.at;
    }
    runTo_ += e.size;
    next_.push_back(Entry{std::move(e.row), nextBytes_.size() + (e.at - runFrom_), e.size});
    at_ = look + 1;
    return;
  }
  Flush();
  const qsizetype from = nextBytes_.size();
  qint64 sum = 0;
  Cp1251::AppendEncoded(nextBytes_, row);
  ScrambleInPlace(table, nextBytes_.data() + from, nextBytes_.size() - from, &sum);
  char number[24];
  nextBytes_.append("\r\n", 2);
  nextBytes_.append(number, NumberText::NumberLineInto(sum, number));
  nextBytes_.append("\r\n", 2);
  next_.push_back(Entry{row, from, nextBytes_.size() - from});
}

const QByteArray &RowLines::End() {
  Flush();
  bytes_.swap(nextBytes_);
  last_.swap(next_);
  next_.clear();
  return bytes_;
}

bool IsHeader(const QByteArray &line) { return line == kHeader3 || line == kHeader4; }

TextScrambler MakeScrambleTable(const QByteArray &testName) {
  const float restart = RestartOf(testName);
  // Building draws some thousand numbers, and a class's file is rewritten for every row:
  // the last table is kept with the generator's state after it, which a build leaves too.
  struct Built {
    float restart = 0;
    TextScrambler table;
    unsigned after = 0;
  };
  static Built last;
  if (last.restart == restart) {
    RandomSequence::SetState(last.after);
    return last.table;
  }
  TextScrambler table;
  table.Build(restart);
  last = Built{restart, table, RandomSequence::State()};
  return table;
}

QByteArray ScrambleString(const TextScrambler &table, const QByteArray &plain, qint64 *checksum) {
  QByteArray out = plain;
  ScrambleInPlace(table, out.data(), out.size(), checksum);
  return out;
}

QByteArray UnscrambleString(const TextScrambler &table, const QByteArray &scrambled, qint64 *checksum) {
  QByteArray plain = table.Unscramble(scrambled);
  if (checksum) {
    *checksum = 0;
    for (char c : plain) *checksum += static_cast<unsigned char>(c);
  }
  return plain;
}

float ParseGradeField(const QString &text, float current) {
  if (text.isEmpty()) return current;
  const qsizetype comma = text.indexOf(u',');
  if (comma < 0) return static_cast<float>(NumberText::LeadingNumber(text));
  double value = NumberText::LeadingNumber(QStringView(text).left(comma));
  double place = 10.0;
  for (QChar c : QStringView(text).mid(comma + 1)) {
    if (c < u'0' || c > u'9') continue;
    value += (c.unicode() - u'0') / place;
    place *= 10.0;
  }
  return static_cast<float>(value);
}

int Parse(const QByteArray &bytes, int mode, ResultsFileContent &content, ResultsReadReport *report) {
  if (bytes.size() > std::numeric_limits<quint32>::max()) return kBadHeader;
  const FileLines lines(bytes);
  if (lines.Count() == 0 || !IsHeader(lines.At(0).toByteArray())) return kBadHeader;
  // Only the append mode adds to what is held; every other read starts from nothing, so
  // no value of the file read before survives where this one is short or damaged.
  ResultsFileContent fresh;
  ResultsFileContent &c = mode == kModeAppend ? content : fresh;
  ResultsReadReport rep;
  int faults = 0;
  if (mode != kModeAppend) c.Version = lines.At(0) == kHeader4 ? 4 : 3;

  // The header's lines 1 to 7; a line the file lacks is a fault.
  faults += static_cast<int>(std::max<qsizetype>(0, 8 - lines.Count()));
  // A header that lost or gained a line before the test's name is damaged: the name, which
  // keys the scrambler, and all that follows it stand one line off.
  const int shift = NameShift(lines);
  const qsizetype nameAt = kNameLine + shift;
  if (shift != 0) ++faults;
  Scan s{lines, {}, 4 * static_cast<qint64>(lines.Count()) + 65536, {}};
  if (mode == kModeOpen) {
    if (shift == 0 && lines.Count() > 1 && !NumberText::IsNumberLine(lines.At(1))) ++faults;
    const HeaderFields h = HeaderBefore(lines, shift);
    c.RezTypTesta = h.typTesta;
    QString *const texts[] = {&c.RezNameShkoly, &c.RezNomerKlassa, &c.RezNameKlassa, &c.RezFioUchitelya};
    for (int f = 0; f < kHeaderFields - 1; ++f) *texts[f] = Cp1251::Decode(h.texts[f]);
    rep.HeaderLost = std::find(std::begin(h.certain), std::end(h.certain), false) != std::end(h.certain);
  }
  const QByteArray name = lines.At(nameAt).toByteArray();
  if (lines.Count() > nameAt) c.RezNameTest = Cp1251::Decode(name);
  s.table = MakeScrambleTable(name);
  // The password is kept in mode 2 as well: the answer sheet of the run stores it.
  if (lines.Count() > nameAt + 1 && (mode == kModeOpen || mode == kModeHeaderAndRows)) c.RezParol = s.Unscrambled(nameAt + 1);

  RowsFound rows = ReadRows(s, nameAt + 2, &faults);
  rep.RowsComplete = rows.complete;
  rep.ChangedSurnames = rows.changed;
  rep.UncheckedSurnames = rows.unchecked;
  for (const QString &row : rows.rows) {
    s.surnames.insert(ResultRows::SurnameKey(ResultRows::Surname(row)));
    ResultRows::Insert(c.Rows, row);
  }

  size_t tailBlocks = 0;
  if (mode != kModeHeaderAndRows) {
    // A rest read whole after lines that belong nowhere may be read from another line as
    // well: it is read as damaged from the line after the rows.
    Tail tail = rows.tail.read && rows.tailAt == rows.end ? std::move(rows.tail)
                : rows.tail.read                          ? TailDamaged(s, rows.end)
                                                          : ReadTail(s, rows.tailAt);
    tailBlocks = tail.blocks.size();
    faults += tail.faults;
    // A pupil's row links to his typed answers while they wait: in a damaged file a link
    // whose block was not read lost its block, and where every row was read and the links
    // name the blocks read, none was lost, whatever a count line says.
    bool unlinked = false, linksAgree = false;
    if (faults > 0) {
      QSet<QString> held, linked;
      for (const clsProvTextOtveta &block : tail.blocks) held.insert(ResultRows::SurnameKey(block.xFIOUchenika));
      for (const QString &row : rows.rows)
        if (const QString codes = ResultRows::CheckLinkCodes(row); !codes.isEmpty())
          linked.insert(ResultRows::SurnameKey(ResultRows::SurnameFromCodes(codes)));
      unlinked = !QSet<QString>(linked).subtract(held).isEmpty();
      linksAgree = rows.complete && linked == held;
    }
    c.RezBezOcenok = tail.bezOcenok;
    c.RezNoShowRez = tail.noShowRez;
    c.RezTipOcenok = tail.tipOcenok;
    for (clsProvTextOtveta &block : tail.blocks) c.Blocks.push_back(std::move(block));
    rep.HasTrailer = tail.hasTrailer;
    rep.PassMarkLost = tail.passMarkLost;
    rep.ProtectionInDoubt = tail.protectionInDoubt;
    rep.ResultsLost = unlinked || (tail.blocksLost && !linksAgree);
    // An appended file without the last two numbers keeps the protection and pass mark held.
    if (mode != kModeAppend || tail.hasTrailer) {
      c.RezNoOpenBezPW = tail.noOpenBezPW;
      c.RezTestSdan = tail.testSdan;
    }
  }
  rep.Damaged = faults > 0;
  rep.ResultsLost = rep.Damaged && (rep.ResultsLost || rows.lost);
  rep.HeaderLost = rep.Damaged && rep.HeaderLost;
  rep.PasswordInDoubt = rep.Damaged && !rows.countLine;
  // A save never lowers a protection: a damaged file with a password stays protected,
  // whatever its protection line seems to say, as nothing of the damage can lower it. A
  // password that may be another line of the header is not known to be one: there only a
  // protection that cannot be read is kept.
  if (rep.Damaged && (mode == kModeOpen || mode == kModeVerify) && !c.RezParol.isEmpty() &&
      (!rep.PasswordInDoubt || rep.ProtectionInDoubt))
    c.RezNoOpenBezPW = 1;
  rep.NothingStands = rep.Damaged && rows.rows.isEmpty() && (mode == kModeHeaderAndRows || tailBlocks == 0);
  if (mode != kModeAppend) content = std::move(fresh);
  if (report) *report = rep;
  return 0;
}

int Read(const QString &path, int mode, ResultsFileContent &content, ResultsReadReport *report) {
  QByteArray bytes;
  const int err = TextFile::Read(path, &bytes, kMaxFileSize);
  if (err != 0) return err;
  return Parse(bytes, mode, content, report);
}

namespace {
// A results file in three pieces: everything up to the row count, the rows' lines (those
// kept between writes, or written here), and the rest.
struct FileParts {
  LineWriter head, rows, tail;
  const QByteArray *keptRows = nullptr;
  QByteArrayView Rows() const { return keptRows ? QByteArrayView(*keptRows) : QByteArrayView(rows.Data()); }
};

// A pass mark or grade threshold as the reader takes it: a percent from 0 to 100. The
// parameter dialogs keep them so; only a test file edited by hand holds others.
int Percent(int value) { return std::clamp(value, 0, kMaxPercent); }

void Build(const ResultsFileContent &c, QChar separator, RowLines *kept, FileParts &parts) {
  const auto blocks = std::count_if(c.Blocks.begin(), c.Blocks.end(), [](const clsProvTextOtveta &b) { return !b.Provereno; });
  // A grading the reader knows; no test carries another, which would grade as without points.
  const int tip = c.RezTipOcenok >= 0 && c.RezTipOcenok <= 2 ? c.RezTipOcenok : 0;
  LineWriter &w = parts.head;
  w.Raw(tip == 2 && blocks >= 1 ? kHeader4 : kHeader3);
  w.Number(c.RezTypTesta);
  w.Raw(PlainLine(c.RezNameShkoly));
  w.Raw(PlainLine(c.RezNomerKlassa));
  w.Raw(PlainLine(c.RezNameKlassa));
  w.Raw(PlainLine(c.RezFioUchitelya));
  const QByteArray name = PlainLine(c.RezNameTest);
  w.Raw(name);
  const TextScrambler table = MakeScrambleTable(name);
  // One buffer for every scrambled line: a file of a thousand rows takes no allocation per row.
  QByteArray line;
  auto scrambled = [&](LineWriter &out, const QString &text) {
    qint64 sum = 0;
    line.truncate(0);
    Cp1251::AppendEncoded(line, text);
    ScrambleInPlace(table, line.data(), line.size(), &sum);
    out.Raw(line);
    return sum;
  };
  scrambled(w, c.RezParol);
  w.Number(c.Rows.size() - 1);

  if (kept) {
    kept->Begin(RestartOf(name));
    for (const QString &row : c.Rows) kept->Add(table, row);
    parts.keptRows = &kept->End();
  } else {
    qsizetype expected = 0;
    for (const QString &row : c.Rows) expected += row.size() + 16;
    parts.rows.Reserve(expected);
    for (const QString &row : c.Rows) parts.rows.Number(scrambled(parts.rows, row));
  }

  LineWriter &t = parts.tail;
  // The reader takes 0 or 1 there; a test may carry any whole number, of which every one but
  // 0 means what 1 does.
  t.Number(c.RezBezOcenok == 0 ? 0 : 1);
  t.Number(c.RezNoShowRez == 0 ? 0 : 1);
  t.Number(tip);
  t.Number(blocks);
  for (const clsProvTextOtveta &b : c.Blocks) {
    if (b.Provereno) continue;
    scrambled(t, b.xFIOUchenika);
    const int answers = static_cast<int>(std::clamp<qint64>(b.KolVoprosov, 0, kMaxTypedAnswers));
    t.Number(answers);
    t.Number(Percent(b.xTestSdan));
    t.Number(std::max(b.xKSelWpr, 0));
    // A percent the reader takes: a decimal number, never an infinity.
    scrambled(t, NumberText::Single(std::isfinite(b.ProcentUspeha) ? b.ProcentUspeha : 0.0f, separator));
    scrambled(t, QString::number(b.KolVernyhOtvetov));
    const int grades = std::clamp(b.xKolOcenok, -1, kMaxGradeIndex);
    t.Number(grades);
    for (int g = 0; g <= grades; ++g) t.Number(Percent(b.ListProcentOcenok(g)));
    for (int i = 1; i <= answers; ++i) {
      scrambled(t, b.ListVopros(i));
      scrambled(t, b.ListTextovyjOtvet(i));
      scrambled(t, b.ListOtvetUchenika(i));
      if (tip == 2) t.Number(b.ListBally(i));
    }
  }
  t.Number(c.RezNoOpenBezPW == 0 ? 0 : 1);
  t.Number(Percent(c.RezTestSdan));
}
}  // namespace

QByteArray Serialize(const ResultsFileContent &c, QChar separator, RowLines *kept) {
  FileParts parts;
  Build(c, separator, kept, parts);
  const QByteArrayView rows = parts.Rows();
  QByteArray all;
  all.reserve(parts.head.Data().size() + rows.size() + parts.tail.Data().size());
  all.append(parts.head.Data()).append(rows).append(parts.tail.Data());
  return all;
}

int Write(const QString &path, const ResultsFileContent &content, RowLines *kept, int mode) {
  FileParts parts;
  // The regional separator where the reader takes it, else ",".
  const QChar regional = NumberText::RegionalSeparator();
  Build(content, regional == u'.' ? regional : QChar(u','), kept, parts);
  // The pieces go to the file as they are: the rows' lines are not copied once more.
  return AtomicFile::Write(path, {QByteArrayView(parts.head.Data()), parts.Rows(), QByteArrayView(parts.tail.Data())}, mode);
}

}  // namespace ResultsFile
