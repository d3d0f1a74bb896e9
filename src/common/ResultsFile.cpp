// The results file (.rez) of a class: its content as plain data, the reader with its
// modes, the writer, the file's text scrambler with the row checksum, and the percent field.
#include "common/ResultsFile.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>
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
  // Whether line `i` is the surname of a row read.
  bool Pupil(qsizetype i) const { return surnames.contains(ResultRows::SurnameKey(Unscrambled(i))); }

  QString Text(qsizetype i) const { return Cp1251::Decode(lines.At(i).toByteArray()); }
  QString Unscrambled(qsizetype i) const { return Cp1251::Decode(Plain(table, lines.At(i))); }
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
  int faults = 0;
};

// The head of a block from line `q`, up to `limit`: its counts, percent texts and
// thresholds of the layout's kinds and ranges. The surname line may hold any text; a number
// line only as Scan::NoSurname allows.
bool HeadFits(Scan &s, qsizetype q, qsizetype limit, BlockAt *b) {
  const FileLines &l = s.lines;
  --s.budget;
  qint64 answers = 0, grades = 0;
  if (q + 7 > limit || s.NoSurname(q) || !l.NumberIn(q + 1, 0, kMaxTypedAnswers, &answers) ||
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

// The three settings and the block count at line `at`, each a number line in the range
// the writers keep.
bool SettingsAt(const FileLines &l, qsizetype at, qint64 (&v)[4]) {
  return l.NumberIn(at, 0, 1, &v[0]) && l.NumberIn(at + 1, 0, 1, &v[1]) && l.NumberIn(at + 2, 0, 2, &v[2]) &&
         l.NumberIn(at + 3, 0, std::numeric_limits<int>::max(), &v[3]);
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
  if (!SettingsAt(l, at, v)) return false;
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
  t.bezOcenok = static_cast<int>(v[0]);
  t.noShowRez = static_cast<int>(v[1]);
  t.tipOcenok = static_cast<int>(v[2]);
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

// Whether the block that ends before line `end` is followed as a whole block is: by the
// next block's head, the last two numbers (not followed by the lines of more blocks),
// `limit` or blank lines to the end; or, where the next block's head is damaged, by the
// surname of one of the file's pupils, with no whole block, head of a pupil's block,
// limit or last two numbers ending the file two lines before or after it (the block then
// lacks lines, or has too many).
bool FollowedAsWhole(Scan &s, qsizetype end, qsizetype limit, bool points) {
  BlockAt next;
  const FileLines &l = s.lines;
  if (end == limit || end >= l.Filled() || HeadFits(s, end, limit, &next)) return true;
  // Two numbers with more number lines after them than a line or two too many at the end
  // are lines of a block (thresholds, say), not the last two numbers.
  if (TrailerAt(l, end) && (end + 4 >= l.Filled() || !NumberFollows(l, end + 2))) return true;
  // The place of the last two numbers, one of them damaged, missing or cut.
  if (end + 2 == l.Filled() && (l.NumberIn(end, 0, 1) || l.NumberIn(end + 1, kLowestPassMark, kMaxPercent))) return true;
  if (end + 1 == l.Filled() && l.NumberIn(end, kLowestPassMark, kMaxPercent)) return true;
  if (!s.Pupil(end)) return false;
  // A head there counts when its block is whole or its surname is a pupil's.
  const auto blockNear = [&](qsizetype near) {
    return WholeAt(s, near, limit, points, &next) || (HeadFits(s, near, limit, &next) && s.Pupil(near));
  };
  for (qsizetype near = end - 2; near <= end + 2; ++near)
    if (near != end && (near == limit || blockNear(near) || (near + 2 >= l.Filled() && TrailerAt(l, near)))) return false;
  return true;
}

// The whole blocks from line `from` up to `limit`; a block that is not whole is passed
// over line by line until the next whole one of a pupil of the file.
std::vector<BlockAt> FindBlocks(Scan &s, qsizetype from, qsizetype limit, bool points) {
  std::vector<BlockAt> found;
  for (qsizetype pos = from; pos < limit && s.budget > 0;) {
    BlockAt b;
    // Where the blocks do not run on, a block is taken only under the surname of one of
    // the file's pupils: a line strayed into a head is never taken for its surname.
    const bool inStep = pos == from || (!found.empty() && found.back().end == pos);
    if (WholeAt(s, pos, limit, points, &b) && (inStep || s.Pupil(pos)) && FollowedAsWhole(s, b.end, limit, points)) {
      found.push_back(b);
      pos = b.end;
      continue;
    }
    ++pos;
  }
  return found;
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
      !fits(q + 2, l.NumberIn(q + 2, kLowestPassMark, kMaxPercent)) ||
      !fits(q + 3, l.NumberIn(q + 3, 0, std::numeric_limits<int>::max())) ||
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
      if (!l.NumberIn(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return false;
  }
  return true;
}

// What follows the rows from line `at` in a file that is damaged there or before.
// The settings are taken where they stand whole; where one of their lines is missing or
// extra, none is. Every whole block is taken, wherever it stands. The last two numbers are
// taken right after the last whole block, or as the file's last two lines; each that
// cannot be read is 0, the pass mark then lost and the protection in doubt.
Tail TailDamaged(Scan &s, qsizetype at) {
  const FileLines &l = s.lines;
  Tail t;
  t.read = true;
  t.faults = 1;
  const qsizetype end = l.Filled();
  BlockAt head;
  // A block, the last two numbers ending the file, the protection alone that a cut file
  // ends with, or the end.
  const auto endsThere = [&](qsizetype p) {
    return p >= end || (p == end - 2 && TrailerAt(l, p)) || (p == end - 1 && l.NumberIn(p, 0, 1));
  };
  const auto beginsThere = [&](qsizetype p) { return endsThere(p) || HeadFits(s, p, end, &head); };
  qint64 here[4] = {}, later[4] = {};
  int tip = -1;  // not known
  qsizetype blocksFrom = at;
  // Where they stand, when the blocks begin after them; one line on when a stray line
  // stands before them; where they stand when neither a line missing nor one extra begins
  // the blocks (the first block is damaged).
  const bool inPlace = SettingsAt(l, at, here);
  // One line on, the blocks must begin with a whole one under the grading read there: a
  // head alone may be the first block's, damaged, after settings that stand in place.
  const bool oneOn = SettingsAt(l, at + 1, later) && (endsThere(at + 5) || WholeAt(s, at + 5, end, later[2] == 2, &head));
  if ((inPlace && beginsThere(at + 4)) || oneOn || (inPlace && !beginsThere(at + 3))) {
    // A stray line before the block count reads as one before the settings: where both
    // readings lay the blocks out alike, the settings are those right after the rows,
    // and the blocks still begin one line on.
    const bool blocksInPlace = inPlace && beginsThere(at + 4);
    const bool sameLayout = (here[2] == 2) == (later[2] == 2);
    const bool first = inPlace && (blocksInPlace || !oneOn || sameLayout);
    const qint64 *v = first ? here : later;
    blocksFrom = blocksInPlace || !oneOn ? at + 4 : at + 5;
    t.bezOcenok = static_cast<int>(v[0]);
    t.noShowRez = static_cast<int>(v[1]);
    tip = static_cast<int>(v[2]);
  } else if (beginsThere(at + 4)) {
    // The blocks begin where they should: each setting that reads is its own.
    blocksFrom = at + 4;
    qint64 v = 0;
    if (l.NumberIn(at, 0, 1, &v)) t.bezOcenok = static_cast<int>(v);
    if (l.NumberIn(at + 1, 0, 1, &v)) t.noShowRez = static_cast<int>(v);
    if (l.NumberIn(at + 2, 0, 2, &v)) tip = static_cast<int>(v);
  }
  // The file's last two lines, when they are numbers, are its last two numbers: no block
  // runs into them.
  qint64 unused = 0;
  const bool endsInNumbers = end - 2 >= blocksFrom && l.Number(end - 2, &unused) && l.Number(end - 1, &unused);
  qsizetype limit = endsInNumbers ? end - 2 : l.Count();
  const int tipRead = tip;
  const auto scan = [&](qsizetype upTo, bool *withPoints) {
    if (tipRead >= 0) {
      *withPoints = tipRead == 2;
      return FindBlocks(s, blocksFrom, upTo, *withPoints);
    }
    // The grading is not known: the layout in which more blocks stand is the file's, as
    // blocks carry points lines only under point grading. Points lines are checked,
    // answer texts are not: a tie goes to the points layout.
    std::vector<BlockAt> with = FindBlocks(s, blocksFrom, upTo, true);
    std::vector<BlockAt> without = FindBlocks(s, blocksFrom, upTo, false);
    *withPoints = !with.empty() && with.size() >= without.size();
    return *withPoints ? with : without;
  };
  bool points = false;
  std::vector<BlockAt> blocks = scan(limit, &points);
  // Two numbers end the file, but not as the last two numbers: the last may be the
  // protection alone, the pass mark lost, when more blocks stand before it.
  bool protectionLast = false;
  if (endsInNumbers && !TrailerAt(l, end - 2) && l.NumberIn(end - 1, 0, 1)) {
    bool pointsThere = false;
    std::vector<BlockAt> there = scan(end - 1, &pointsThere);
    if (there.size() > blocks.size()) {
      blocks = std::move(there);
      points = pointsThere;
      limit = end - 1;
      protectionLast = true;
    }
  }
  if (tip < 0) tip = points ? 2 : 0;
  t.tipOcenok = tip;
  for (const BlockAt &b : blocks) t.blocks.push_back(ReadBlock(s, b, points));

  const qsizetype after = blocks.empty() ? blocksFrom : blocks.back().end;
  // Numbers that end a block cut short are its own, not the last two numbers.
  bool cut = false;
  // A cut is looked for where the next block begins; further on, only one of seven lines
  // or more, under the surname of one of the file's pupils.
  for (qsizetype q = after; endsInNumbers && !cut && q + 3 <= end && s.budget > 0; ++q)
    cut = (q == after || (end - q >= 7 && s.Pupil(q))) && CutBlockAt(s, q, end, points);
  qint64 protection = 0, passMark = 0;
  if (endsInNumbers && !cut && TrailerAt(l, end - 2)) {
    // The file's last two lines, as the last two numbers stand in a whole file.
    t.hasTrailer = true;
    l.Number(end - 2, &protection);
    l.Number(end - 1, &passMark);
  } else if (TrailerAt(l, after) && (!blocks.empty() || blocksFrom > at || after + 2 >= end)) {
    // Right after the last whole block, or after the settings (not in their place where
    // they were not found). Where number lines follow them, the file's last
    // two lines may be the numbers instead: each that they do not confirm is in doubt.
    t.hasTrailer = true;
    l.Number(after, &protection);
    l.Number(after + 1, &passMark);
    if (after + 2 < end && NumberFollows(l, after + 2)) {
      qint64 other = 0;
      t.protectionInDoubt = endsInNumbers && l.NumberIn(end - 2, 0, 1, &other) && other != protection;
      t.passMarkLost = !(endsInNumbers && l.Number(end - 1, &other) && other == passMark);
      t.hasTrailer = !t.protectionInDoubt && !t.passMarkLost;
    }
  } else if (endsInNumbers && !cut && !protectionLast) {
    // The file's last two lines: each that is within its range is taken.
    t.protectionInDoubt = !l.NumberIn(end - 2, 0, 1, &protection);
    t.passMarkLost = !l.NumberIn(end - 1, kLowestPassMark, kMaxPercent, &passMark);
    t.hasTrailer = !t.protectionInDoubt && !t.passMarkLost;
  } else {
    // Right after the last whole block, each of the two that stands within its range is
    // taken: one of them is damaged, or the file was cut after the protection.
    t.protectionInDoubt = !(after >= end - 2 && l.NumberIn(after, 0, 1, &protection));
    t.passMarkLost = !(after == end - 2 && l.NumberIn(after + 1, kLowestPassMark, kMaxPercent, &passMark));
  }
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
  QStringList changed;    // surnames of rows whose sum differs
  bool complete = true;   // the count was believable, and that many rows were read
  bool countLine = true;  // the line in the place of the count is a number
  qsizetype tailAt = 0;   // the line where the rest of the file begins
  Tail tail;              // already read there, when deciding needed it
};

// The rows of a damaged file, from line `from` on: every pair that stands as a row,
// wherever it stands. After a missing, extra or broken line the rows go on at the next
// pair that is surely a row; a row whose sum is broken or differs is kept as long as the
// rows run on unbroken. The rows end where the rest of the file reads exactly as the rest
// of a file (the tail is then `found.tail`), looked for on the few lines where the rows
// ran out, else after the last row. Looking is bounded by a few times the file's lines in
// all, and the rows by kMaxRows.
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
      for (qsizetype at = i; at < i + kTailWindow; ++at)
        if (restFrom(at)) return;
      break;
    }
    RowPair pair;
    if (!PairAt(s, i, pair)) break;
    if (inStep && pair.Stands()) {
      qsizetype next = i + 2;
      if (!pair.number) {
        // The sum line is broken, or missing: then the line after the row is a row's.
        if (ResultRows::HasRowForm(s.Unscrambled(i + 1))) next = i + 1;
      } else if (!pair.agrees && restFrom(i + 1)) {
        // The last row's sum line is missing: the number after it begins the rest.
        take(pair);
        return;
      }
      take(pair);
      i = end = next;
      continue;
    }
    if (!inStep && pair.Found()) {
      take(pair);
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
      if (restFrom(i)) return;
    }
    --s.budget;
    ++i;
  }
  found.tailAt = end;
}

// The rows after the count line `countAt`. A row is a scrambled line and the sum of the
// codes of its plain text. When the count can be believed (a number, at most kMaxRows) and
// that many pairs follow whose sums agree, they are the rows if the rest of the file reads
// intact after them. Otherwise the file is damaged, and its rows are found as FindRows
// finds them, from the count line on when that is no number (it may be the first row's
// line). So damage after the rows costs no row, a row whose sum differs is kept and named,
// and a line that is not a row never becomes one.
RowsFound ReadRows(Scan &s, qsizetype countAt, int *faults) {
  RowsFound found;
  const bool countRead = countAt < s.lines.Count();
  qint64 n = 0;
  const bool isNumber = s.lines.Number(countAt, &n);
  const qint64 count = isNumber ? n + 1 : -1;
  const bool believable = isNumber && count >= 0 && count <= kMaxRows;
  found.countLine = isNumber;
  const qsizetype first = countAt + 1;
  const auto take = [&found](RowPair &pair) {
    if (!pair.agrees) found.changed.append(ResultRows::Surname(pair.text));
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
      found.tailAt = first + 2 * count;
      found.tail = std::move(after);
      for (RowPair &pair : pairs) take(pair);
      return found;
    }
  }

  ++*faults;
  FindRows(s, countRead && !isNumber ? countAt : first, found, take);
  found.complete = believable && static_cast<qint64>(found.rows.size()) == count;
  return found;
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
  Scan s{lines, {}, 4 * static_cast<qint64>(lines.Count()) + 65536, {}};
  if (mode == kModeOpen) {
    if (lines.Count() > 1) {
      if (!NumberText::IsNumberLine(lines.At(1))) ++faults;
      c.RezTypTesta = NumberText::LeadingInt(lines.At(1).toByteArray());
    }
    c.RezNameShkoly = s.Text(2);
    c.RezNomerKlassa = s.Text(3);
    c.RezNameKlassa = s.Text(4);
    c.RezFioUchitelya = s.Text(5);
  }
  const QByteArray name = lines.At(6).toByteArray();
  if (lines.Count() > 6) c.RezNameTest = Cp1251::Decode(name);
  s.table = MakeScrambleTable(name);
  // The password is kept in mode 2 as well: the answer sheet of the run stores it.
  if (lines.Count() > 7 && (mode == kModeOpen || mode == kModeHeaderAndRows)) c.RezParol = s.Unscrambled(7);

  RowsFound rows = ReadRows(s, 8, &faults);
  rep.RowsComplete = rows.complete;
  rep.ChangedSurnames = rows.changed;
  for (const QString &row : rows.rows) {
    s.surnames.insert(ResultRows::SurnameKey(ResultRows::Surname(row)));
    ResultRows::Insert(c.Rows, row);
  }

  size_t tailBlocks = 0;
  if (mode != kModeHeaderAndRows) {
    Tail tail = rows.tail.read ? std::move(rows.tail) : ReadTail(s, rows.tailAt);
    tailBlocks = tail.blocks.size();
    faults += tail.faults;
    c.RezBezOcenok = tail.bezOcenok;
    c.RezNoShowRez = tail.noShowRez;
    c.RezTipOcenok = tail.tipOcenok;
    for (clsProvTextOtveta &block : tail.blocks) c.Blocks.push_back(std::move(block));
    rep.HasTrailer = tail.hasTrailer;
    rep.PassMarkLost = tail.passMarkLost;
    rep.ProtectionInDoubt = tail.protectionInDoubt;
    // An appended file without the last two numbers keeps the protection and pass mark held.
    if (mode != kModeAppend || tail.hasTrailer) {
      c.RezNoOpenBezPW = tail.noOpenBezPW;
      c.RezTestSdan = tail.testSdan;
    }
    // A save never lowers a protection: a file with a password whose protection cannot be
    // read stays protected.
    if (tail.protectionInDoubt && mode != kModeAppend && !c.RezParol.isEmpty()) c.RezNoOpenBezPW = 1;
  }
  rep.Damaged = faults > 0;
  rep.NothingStands = rep.Damaged && rows.rows.isEmpty() && (mode == kModeHeaderAndRows || tailBlocks == 0);
  rep.PasswordInDoubt = rep.Damaged && !rows.countLine;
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
  LineWriter &w = parts.head;
  w.Raw(c.RezTipOcenok == 2 && blocks >= 1 ? kHeader4 : kHeader3);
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
  t.Number(c.RezBezOcenok);
  t.Number(c.RezNoShowRez);
  t.Number(c.RezTipOcenok);
  t.Number(blocks);
  for (const clsProvTextOtveta &b : c.Blocks) {
    if (b.Provereno) continue;
    scrambled(t, b.xFIOUchenika);
    t.Number(b.KolVoprosov);
    t.Number(Percent(b.xTestSdan));
    t.Number(std::max(b.xKSelWpr, 0));
    scrambled(t, NumberText::Single(b.ProcentUspeha, separator));
    scrambled(t, QString::number(b.KolVernyhOtvetov));
    const int grades = std::clamp(b.xKolOcenok, -1, kMaxGradeIndex);
    t.Number(grades);
    for (int g = 0; g <= grades; ++g) t.Number(Percent(b.ListProcentOcenok(g)));
    for (int i = 1; i <= b.KolVoprosov; ++i) {
      scrambled(t, b.ListVopros(i));
      scrambled(t, b.ListTextovyjOtvet(i));
      scrambled(t, b.ListOtvetUchenika(i));
      if (c.RezTipOcenok == 2) t.Number(b.ListBally(i));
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
