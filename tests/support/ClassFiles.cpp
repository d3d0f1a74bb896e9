// Class results files as the tests write and read them on their own: from plain data to
// the file's lines, and from the lines back to the data field by field, by the layout
// alone and without the program's reader or writer, so that these check the program's.
#include "ClassFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

namespace ClassFiles {

// Builds both tables by dealing the codes 32 to 255 out to the places 32 to 255, each place used
// once, so the two tables undo each other. Entries below 32 stay 0 in both, which is why a tab in
// plain text comes back as a byte 0.
Scrambler::Scrambler(const QByteArray &testName) {
  // The restart number is minus the codes of the test name and the offset that every
  // program shares; the sequence restarts from the bits of that single-precision number.
  qint64 sum = ResultsFile::kScrambleOffset;
  // The cast keeps codes above 127 positive; a signed char would subtract them from the sum and
  // give another table.
  for (char c : testName) sum += static_cast<unsigned char>(c);
  // The number itself is not the seed, its bit pattern is. A sum of 1 would give -1.0f, bits
  // BF800000; folding the top byte in gives BF8000BF, and the low 24 bits leave the state 8000BF.
  const auto bits = std::bit_cast<std::uint32_t>(-static_cast<float>(sum));
  std::uint32_t state = (bits + (bits >> 24)) & 0xFFFFFFu;
  // A 24-bit linear congruential step. Every state fits a float exactly, so the result is below 1
  // and the place drawn from it stays within 32 to 255.
  const auto next = [&state] {
    state = (state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
  };
  // Leaving this draw out would shift the whole sequence by one and change the table.
  next();  // the restart's own step
  std::array<bool, 256> taken{};
  for (int code = 32; code <= 255; ++code) {
    int drawn = 0;
    // A place already taken is drawn again. The multiplier is 1 modulo 4 and the increment is odd,
    // so the sequence passes through all 2^24 states and a free place turns up even for the last
    // code.
    do drawn = 32 + static_cast<int>(next() * 224.0f);
    while (taken[static_cast<size_t>(drawn)]);
    taken[static_cast<size_t>(drawn)] = true;
    forward_[static_cast<size_t>(drawn)] = static_cast<unsigned char>(code);
    inverse_[static_cast<size_t>(code)] = static_cast<unsigned char>(drawn);
  }
}

QByteArray Scrambler::Scramble(const QByteArray &plain) const {
  QByteArray out = plain;
  // Indexing through unsigned char matters, as Cyrillic letters lie above 127 and would be
  // negative indexes where char is signed.
  for (char &c : out) c = static_cast<char>(forward_[static_cast<unsigned char>(c)]);
  return out;
}

QByteArray Scrambler::Unscramble(const QByteArray &scrambled) const {
  QByteArray out = scrambled;
  for (char &c : out) c = static_cast<char>(inverse_[static_cast<unsigned char>(c)]);
  return out;
}

QByteArray NumberLine(qint64 n) { return (n < 0 ? QByteArray::number(n) : ' ' + QByteArray::number(n)) + ' '; }

// Ten digits at most means the conversion to 64 bits cannot overflow, though the value may still
// be too large for an int. When the line is no number, `value` is left as it was.
bool IsNumber(QByteArrayView line, qint64 *value) {
  static const QRegularExpression number(QStringLiteral("^[ \\t\\n\\v\\f\\r]*([-+]?[0-9]{1,10})[ \\t\\n\\v\\f\\r]*$"));
  const auto m = number.match(QString::fromLatin1(line));
  if (!m.hasMatch()) return false;
  if (value) *value = m.captured(1).toLongLong();
  return true;
}

qint64 CodeSum(const QByteArray &plain) {
  qint64 sum = 0;
  for (char c : plain) sum += static_cast<unsigned char>(c);
  return sum;
}

// Each byte 0 may have been any code from 0 to 31, so the sum is only known to a range. "A" and a
// tab are stored with 65 + 9 = 74; read back as "A" and a 0 they allow 65 to 96.
bool SumAgrees(const QByteArray &plain, qint64 stored) {
  const qint64 known = CodeSum(plain);
  const qint64 unknown = plain.count('\0');
  return stored >= known && stored <= known + 31 * unknown;
}

QByteArray ScrambledLine(const QString &testName, const QString &text) {
  return Scrambler(Cp1251::Encode(testName)).Scramble(Cp1251::Encode(text));
}

QList<QByteArray> Lines(const ClassFile &f, QChar separator) {
  const QByteArray name = Cp1251::Encode(f.testName);
  const Scrambler table(name);
  const auto scrambled = [&table](const QString &text) { return table.Scramble(Cp1251::Encode(text)); };
  // A version other than 0 is written unchecked, even one that Decode refuses.
  const int version = f.version != 0 ? f.version : (f.tipOcenok == 2 && !f.blocks.isEmpty() ? 4 : 3);
  // These nine lines take the places 0 to 8, so the row count lands on kCountLine. The test name
  // stays plain because a reader needs it to build the table for the lines after it. The count is
  // the last row's index, -1 without rows.
  QList<QByteArray> out = {"[brivel_rezultat" + QByteArray::number(version) + ']',
                           NumberLine(f.typTesta),
                           Cp1251::Encode(f.school),
                           Cp1251::Encode(f.classNumber),
                           Cp1251::Encode(f.classKind),
                           Cp1251::Encode(f.teacher),
                           name,
                           scrambled(f.password),
                           NumberLine(f.rows.size() - 1)};
  for (const QString &row : f.rows) {
    const QByteArray plain = Cp1251::Encode(row);
    // The sum is taken before scrambling, so it still includes codes below 32 that the scrambled
    // text loses.
    out << table.Scramble(plain) << NumberLine(CodeSum(plain));
  }
  // Unlike the rows, the blocks are given by their number, not by the last index.
  out << NumberLine(f.bezOcenok) << NumberLine(f.noShowRez) << NumberLine(f.tipOcenok) << NumberLine(f.blocks.size());
  for (const AnswerBlock &b : f.blocks) {
    // QString::number writes a point in any locale, so 62.5 becomes "62.5" here and "62,5" with
    // the default separator.
    QString percent = QString::number(b.percent, 'g', 7);
    percent.replace(u'.', separator);
    // The last number of this head is the index of the last threshold, so a block without
    // thresholds has -1 there.
    out << scrambled(b.surname) << NumberLine(b.answers.size()) << NumberLine(b.testSdan) << NumberLine(b.questions)
        << scrambled(percent) << scrambled(QString::number(b.right)) << NumberLine(b.thresholds.size() - 1);
    for (int t : b.thresholds) out << NumberLine(t);
    for (const TypedAnswer &a : b.answers) {
      out << scrambled(a.question) << scrambled(a.expected) << scrambled(a.given);
      if (f.tipOcenok == 2) out << NumberLine(a.points);
    }
  }
  if (f.lastNumbers) out << NumberLine(f.protection) << NumberLine(f.passMark);
  return out;
}

QByteArray Joined(const QList<QByteArray> &lines) {
  QByteArray out;
  for (const QByteArray &line : lines) out += line + "\r\n";
  return out;
}

QByteArray Bytes(const ClassFile &file, QChar separator) { return Joined(Lines(file, separator)); }

namespace {
constexpr qint64 kLowest = -2147483648LL, kHighest = 2147483647LL;

// Reads the lines in file order and notes the first one that is not as the layout has it.
class LayoutReader {
 public:
  explicit LayoutReader(const QByteArray &bytes) {
    // Without this, empty input would be reported as a missing CR LF; now the first read reports
    // that the file ends before the header.
    if (bytes.isEmpty()) return;
    if (!bytes.endsWith("\r\n")) Fail(-1, QStringLiteral("the last line has no CR LF"));
    for (QByteArray line : bytes.split('\n')) {
      // Only one CR belongs to the line end; another one still in the line is a fault.
      if (line.endsWith('\r')) line.chop(1);
      if (line.contains('\r')) Fail(static_cast<int>(lines_.size()), QStringLiteral("a lone CR"));
      lines_ << line;
    }
    // Splitting "a CR LF" gives "a" and an empty piece, which is no line. If the piece holds text,
    // the missing CR LF has already been noted.
    lines_.removeLast();  // what follows the last line end
  }

  bool Failed() const { return !fault_.isEmpty(); }
  // The first line from here on that is not blank, or -1.
  int FirstNotBlank() const {
    for (qsizetype i = at_; i < lines_.size(); ++i)
      if (!lines_[i].trimmed().isEmpty()) return static_cast<int>(i);
    return -1;
  }
  const QByteArray &At(int i) const { return lines_[i]; }
  bool AtEnd() const { return at_ >= lines_.size(); }
  qsizetype Left() const { return lines_.size() - at_; }

  // After a fault nothing more is read, so callers can chain reads with || and the first fault
  // stands. At the end of the file the fault line is the place where the missing line would be.
  bool Line(QByteArray *line, const char *what) {
    if (Failed()) return false;
    if (AtEnd()) return Fail(at_, QStringLiteral("the file ends before %1").arg(QLatin1String(what)));
    *line = lines_[at_++];
    return true;
  }
  bool Number(qint64 *value, const char *what, qint64 low, qint64 high) {
    QByteArray line;
    if (!Line(&line, what)) return false;
    // Line has already moved on, so the line at fault is the one before `at_`.
    if (!IsNumber(line, value)) return Fail(at_ - 1, QStringLiteral("%1 is no number").arg(QLatin1String(what)));
    if (*value < low || *value > high) return Fail(at_ - 1, QStringLiteral("%1 is out of its range").arg(QLatin1String(what)));
    return true;
  }
  // Reads through the 64-bit overload and narrows only after the range check, so `low` and `high`
  // must themselves fit an int. On failure `value` keeps what it had.
  bool Number(int *value, const char *what, qint64 low, qint64 high) {
    qint64 v = 0;
    if (!Number(&v, what, low, high)) return false;
    *value = static_cast<int>(v);
    return true;
  }
  bool Plain(QString *text, const char *what) {
    QByteArray line;
    if (!Line(&line, what)) return false;
    *text = Cp1251::Decode(line);
    return true;
  }
  // Gives the bytes before decoding, which the check of a row's sum needs.
  bool Scrambled(QByteArray *plain, const char *what) {
    QByteArray line;
    if (!Line(&line, what)) return false;
    *plain = table_.Unscramble(line);
    return true;
  }
  bool Scrambled(QString *text, const char *what) {
    QByteArray plain;
    if (!Scrambled(&plain, what)) return false;
    *text = Cp1251::Decode(plain);
    return true;
  }
  // A decimal text ("62,5", "62.5", "100", "-3"); a "," counts as the decimal point.
  // `commaIsPoint`: the percent's rule, under which a "," is the decimal point; otherwise the
  // number ends at a ",", as the leading-number rule reads it.
  bool Decimal(double *value, const char *what, bool commaIsPoint) {
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    QString text;
    if (!Scrambled(&text, what)) return false;
    if (!decimal.match(text).hasMatch()) return Fail(at_ - 1, QStringLiteral("%1 is no decimal number").arg(QLatin1String(what)));
    // "62,5" reads as 62.5 for the percent but as 62 for the right answers; "62.5" is 62.5 for
    // both.
    if (commaIsPoint) text.replace(u',', u'.');
    else text = text.section(u',', 0, 0);
    *value = text.toDouble();
    return true;
  }
  // Must come before the first scrambled line is read; until then the table is the one for an
  // empty test name.
  void UseTable(const QByteArray &testName) { table_ = Scrambler(testName); }
  // Keeps the first fault and ignores later ones. The result is false each time, so a read can
  // return it directly.
  bool Fail(qsizetype line, const QString &why) {
    if (fault_.isEmpty()) {
      fault_ = why;
      faultLine_ = static_cast<int>(line);
    }
    return false;
  }
  const QString &Fault() const { return fault_; }
  int FaultLine() const { return faultLine_; }

 private:
  QList<QByteArray> lines_;
  qsizetype at_ = 0;
  Scrambler table_{QByteArray()};
  QString fault_;
  int faultLine_ = -1;
};

// Takes seven head lines, then the thresholds, then three lines for each answer, or four with
// points. The last grade index sets the number of thresholds: -1 gives none, 25 gives 26. On false
// `b` may be partly filled.
bool ReadBlock(LayoutReader &in, bool points, AnswerBlock *b) {
  int answers = 0, gradeIndex = 0;
  double percent = 0, right = 0;
  if (!in.Scrambled(&b->surname, "a block's surname") || !in.Number(&answers, "a block's answer count", 0, 32767) ||
      !in.Number(&b->testSdan, "a block's pass mark", 0, 100) ||
      !in.Number(&b->questions, "a block's question count", 0, 2147483647) || !in.Decimal(&percent, "a block's percent", true) ||
      !in.Decimal(&right, "a block's right answers", false) || !in.Number(&gradeIndex, "a block's last grade index", -1, 25))
    return false;
  b->percent = static_cast<float>(percent);
  // Taken to the nearest whole number, a half to the even one.
  b->right = static_cast<int>(std::nearbyint(right));
  for (int g = 0; g <= gradeIndex; ++g) {
    int t = 0;
    if (!in.Number(&t, "a grade threshold", 0, 100)) return false;
    b->thresholds << t;
  }
  for (int i = 0; i < answers; ++i) {
    TypedAnswer a;
    if (!in.Scrambled(&a.question, "a question") || !in.Scrambled(&a.expected, "an expected answer") ||
        !in.Scrambled(&a.given, "a pupil's answer"))
      return false;
    if (points && !in.Number(&a.points, "a question's points", -2147483647, 2147483647)) return false;
    b->answers << a;
  }
  return true;
}
}  // namespace

Decoded Decode(const QByteArray &bytes) {
  Decoded out;
  ClassFile &f = out.file;
  LayoutReader in(bytes);
  QByteArray line;
  // Every return goes through here, since the fault and the remaining lines are held by the
  // reader. After a fault `out.file` keeps what was read before it.
  const auto done = [&] {
    out.fault = in.Fault();
    out.faultLine = in.FaultLine();
    out.linesAfter = static_cast<int>(in.Left());
    return out;
  };
  if (!in.Line(&line, "the header")) return done();
  if (line == "[brivel_rezultat3]") f.version = 3;
  else if (line == "[brivel_rezultat4]") f.version = 4;
  else in.Fail(0, QStringLiteral("no results header"));
  // Kept as bytes, because the table comes from the codes in the file and not from decoded text.
  QByteArray name;
  // After an unknown header the first of these reads fails at once, and the header's fault is the
  // one reported.
  if (!in.Number(&f.typTesta, "the test type", 0, 3) || !in.Plain(&f.school, "the school") ||
      !in.Plain(&f.classNumber, "the class") || !in.Plain(&f.classKind, "the class kind") ||
      !in.Plain(&f.teacher, "the teacher") || !in.Line(&name, "the test name"))
    return done();
  f.testName = Cp1251::Decode(name);
  in.UseTable(name);
  int last = 0;
  if (!in.Scrambled(&f.password, "the password") || !in.Number(&last, "the row count", -1, 32766)) return done();
  // `last` is an index, so -1 skips the loop and 0 reads one row.
  for (int i = 0; i <= last; ++i) {
    QByteArray plain;
    qint64 sum = 0;
    if (!in.Scrambled(&plain, "a row") || !in.Number(&sum, "a row's sum", 0, 9999999999)) return done();
    if (!SumAgrees(plain, sum)) {
      in.Fail(kCountLine + 2 + 2 * i, QStringLiteral("row %1's sum differs from its text").arg(i + 1));
      return done();
    }
    f.rows << Cp1251::Decode(plain);
  }
  // The three settings hold any whole number: the first two mean yes for any but 0, and
  // only the grading 2 gives points lines; one the program does not know grades by digits.
  int blocks = 0;
  if (!in.Number(&f.bezOcenok, "the no-grades setting", kLowest, kHighest) ||
      !in.Number(&f.noShowRez, "the no-show setting", kLowest, kHighest) ||
      !in.Number(&f.tipOcenok, "the grade type", kLowest, kHighest) || !in.Number(&blocks, "the block count", 0, 32767))
    return done();
  const bool points = f.tipOcenok == 2;
  f.bezOcenok = f.bezOcenok != 0 ? 1 : 0;
  f.noShowRez = f.noShowRez != 0 ? 1 : 0;
  if (f.tipOcenok < 0 || f.tipOcenok > 2) f.tipOcenok = 0;
  for (int b = 0; b < blocks; ++b) {
    AnswerBlock block;
    if (!ReadBlock(in, points, &block)) return done();
    f.blocks << block;
  }
  // Any line left counts, even a blank one, which then fails as the protection.
  f.lastNumbers = !in.AtEnd();
  if (f.lastNumbers && in.Number(&f.protection, "the protection", 0, 1) && in.Number(&f.passMark, "the pass mark", 0, 100)) {
    // Lines after the last two numbers are no fault, but a number among them makes the
    // two doubtful: one of them may be a line too many.
    if (const int at = in.FirstNotBlank(); at >= 0 && IsNumber(in.At(at)))
      in.Fail(at, QStringLiteral("a number after the last two numbers"));
  }
  return done();
}

bool DecodeBlock(const QList<QByteArray> &lines, qsizetype at, const QString &testName, bool points, AnswerBlock *block,
                 qsizetype *size) {
  if (at < 0 || at >= lines.size()) return false;
  // Joined ends each line with CR LF, so the reader accepts the tail as a file of its own. The
  // whole tail is examined, so a lone CR after the block fails it too.
  LayoutReader in(Joined(lines.mid(at)));
  in.UseTable(Cp1251::Encode(testName));
  *block = AnswerBlock();
  if (!ReadBlock(in, points, block)) return false;
  *size = lines.size() - at - in.Left();
  return true;
}

// Walks block by block from `at`. A number line where a block could start is taken for the
// protection and settles the answer; otherwise a whole block must be there. Each block has at
// least seven lines, so the walk ends.
bool RestReadsWhole(const QList<QByteArray> &lines, qsizetype at, const QString &testName, bool points) {
  for (;;) {
    if (at >= lines.size()) return true;
    qint64 protection = 0, passMark = 0;
    if (IsNumber(lines[at], &protection)) {
      if (at + 1 >= lines.size() || !IsNumber(lines[at + 1], &passMark) || protection < 0 || protection > 1 || passMark < 0 ||
          passMark > 100)
        return false;
      for (qsizetype i = at + 2; i < lines.size(); ++i)
        if (IsNumber(lines[i])) return false;
      return true;
    }
    AnswerBlock block;
    qsizetype size = 0;
    if (!DecodeBlock(lines, at, testName, points, &block, &size)) return false;
    at += size;
  }
}

Decoded DecodeFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Decoded d;
    d.fault = QStringLiteral("cannot be read");
    return d;
  }
  return Decode(file.readAll());
}

std::string Told(const Decoded &d) {
  return d.fault.isEmpty() ? std::string("whole") : QStringLiteral("line %1: %2").arg(d.faultLine + 1).arg(d.fault).toStdString();
}

// The settings stand where one more row would: with two rows, 9 + 2 * 2 = 13, which puts the block
// count on 16 and the first block on 17.
int SettingsLine(const ClassFile &file) { return RowLine(static_cast<int>(file.rows.size())); }
int BlockCountLine(const ClassFile &file) { return SettingsLine(file) + 3; }

// With 3 thresholds and 5 answers graded by points this is 7 + 3 + 5 * 4 = 30 lines; without
// points, 25.
int BlockSize(const ClassFile &file, int block) {
  const AnswerBlock &b = file.blocks[block];
  return kFirstThreshold + static_cast<int>(b.thresholds.size() + b.answers.size() * (file.tipOcenok == 2 ? 4 : 3));
}

int BlockLine(const ClassFile &file, int block) {
  int at = BlockCountLine(file) + 1;
  for (int b = 0; b < block; ++b) at += BlockSize(file, b);
  return at;
}

int AnswerLine(const ClassFile &file, int block, int answer, int part) {
  return BlockLine(file, block) + kFirstThreshold + static_cast<int>(file.blocks[block].thresholds.size()) +
         answer * (file.tipOcenok == 2 ? 4 : 3) + part;
}

// Asks for the block after the last one, which adds up the sizes of all. In a file without the
// last numbers this equals its number of lines.
int LastNumbersLine(const ClassFile &file) { return BlockLine(file, static_cast<int>(file.blocks.size())); }

// Thresholds run from 0 up to and including xKolOcenok, answers from 1 to KolVoprosov. Points are
// 0 when the file does not grade by them, as in a block read back, so the two can be compared with
// ==.
AnswerBlock FromRecord(const clsProvTextOtveta &r, bool points) {
  AnswerBlock b;
  b.surname = r.xFIOUchenika;
  b.testSdan = r.xTestSdan;
  b.questions = r.xKSelWpr;
  b.percent = r.ProcentUspeha;
  b.right = r.KolVernyhOtvetov;
  for (int g = 0; g <= r.xKolOcenok; ++g) b.thresholds << r.ListProcentOcenok(g);
  for (int i = 1; i <= r.KolVoprosov; ++i)
    b.answers << TypedAnswer{r.ListVopros(i), r.ListTextovyjOtvet(i), r.ListOtvetUchenika(i), points ? r.ListBally(i) : 0};
  return b;
}

std::string Described(const AnswerBlock &b) {
  QStringList thresholds, answers;
  for (int t : b.thresholds) thresholds << QString::number(t);
  for (const TypedAnswer &a : b.answers)
    answers << QStringLiteral("[%1 | %2 | %3 | %4]").arg(a.question, a.expected, a.given).arg(a.points);
  return QStringLiteral("{%1: pass %2, questions %3, percent %4, right %5, thresholds %6, answers %7}")
      .arg(b.surname)
      .arg(b.testSdan)
      .arg(b.questions)
      .arg(static_cast<double>(b.percent))
      .arg(b.right)
      .arg(thresholds.join(u' '), answers.join(u' '))
      .toStdString();
}

std::string Described(const ClassFile &f) {
  std::string out = QStringLiteral("version %1, type %2, [%3|%4|%5|%6], test %7, password %8, settings %9 %10 %11\n")
                        .arg(f.version)
                        .arg(f.typTesta)
                        .arg(f.school, f.classNumber, f.classKind, f.teacher, f.testName, f.password)
                        .arg(f.bezOcenok)
                        .arg(f.noShowRez)
                        .arg(f.tipOcenok)
                        .toStdString();
  for (const QString &row : f.rows) out += "  row " + row.toStdString() + "\n";
  for (const AnswerBlock &b : f.blocks) out += "  block " + Described(b) + "\n";
  // Tells a file ending in two zeros from one that ends after its blocks.
  if (f.lastNumbers) out += QStringLiteral("  protection %1, pass mark %2").arg(f.protection).arg(f.passMark).toStdString();
  else out += "  no last numbers";
  return out;
}

}  // namespace ClassFiles
