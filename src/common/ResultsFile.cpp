// The results file (.rez) of a class: its content as plain data, the reader with its
// modes, the writer, the file's text scrambler with the row checksum, and the percent field.
#include "common/ResultsFile.h"

#include <algorithm>
#include <cctype>

#include "common/RandomSequence.h"
#include "common/ResultRows.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

namespace {
const QByteArray kHeader3 = QByteArrayLiteral("[brivel_rezultat3]");
const QByteArray kHeader4 = QByteArrayLiteral("[brivel_rezultat4]");
// No run holds more typed answers than this; larger counts come from damaged files.
constexpr qint64 kMaxTypedAnswers = 32767;
using ResultsFile::kMaxRows;

// Walks the lines of a file without splitting it up front: CR LF, a lone CR and a lone
// LF each end a line; a last line without an end counts.
class LineCursor {
 public:
  explicit LineCursor(const QByteArray &bytes) : data_(bytes) {}

  // The next line, or false at the end of the file (`line` then stays as it was).
  bool Next(QByteArray *line) {
    const qsizetype n = data_.size();
    if (pos_ >= n) return false;
    const char *d = data_.constData();
    qsizetype end = pos_;
    while (end < n && d[end] != '\r' && d[end] != '\n') ++end;
    *line = data_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < n) {
      if (d[pos_] == '\r' && pos_ + 1 < n && d[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    return true;
  }
  bool Skip() {
    QByteArray ignored;
    return Next(&ignored);
  }
  const QByteArray &Data() const { return data_; }
  // Every line still to come takes at least one byte.
  qsizetype Remaining() const { return data_.size() - pos_; }
  qsizetype Pos() const { return pos_; }
  void Seek(qsizetype pos) { pos_ = pos; }
  // Whether only line ends and blanks are left.
  bool RestIsBlank() const {
    for (qsizetype i = pos_; i < data_.size(); ++i)
      if (!std::isspace(static_cast<unsigned char>(data_[i]))) return false;
    return true;
  }

 private:
  const QByteArray &data_;
  qsizetype pos_ = 0;
};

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

// Reads the lines in file order and counts what is not as the writers leave it.
struct Reader {
  LineCursor in;
  QByteArray line;
  TextScrambler table;
  int faults = 0;

  bool Next() {
    if (in.Next(&line)) return true;
    ++faults;
    return false;
  }
  bool Skip() { return Next(); }
  bool Number(int &target) {
    if (!Next()) return false;
    if (!NumberText::IsNumberLine(line)) ++faults;
    target = NumberText::LeadingInt(line);
    return true;
  }
  bool Text(QString &target) {
    if (!Next()) return false;
    target = Cp1251::Decode(line);
    return true;
  }
  bool Scrambled(QString &target) {
    if (!Next()) return false;
    target = Cp1251::Decode(ResultsFile::UnscrambleString(table, line, nullptr));
    return true;
  }

  // One typed-answer block; false when it is not whole or does not fit the rest of the file.
  bool Block(int tipOcenok, clsProvTextOtveta &r) {
    const int before = faults;
    QString text;
    if (!Scrambled(r.xFIOUchenika) || !Number(r.KolVoprosov) || !Number(r.xTestSdan) || !Number(r.xKSelWpr)) return false;
    if (!Scrambled(text)) return false;
    r.ProcentUspeha = ResultsFile::ParseGradeField(text, r.ProcentUspeha);
    if (!Scrambled(text)) return false;
    r.KolVernyhOtvetov = NumberText::LeadingInt(text);
    if (!Number(r.xKolOcenok)) return false;
    // Every line still to come takes one byte at least.
    const qint64 lines = static_cast<qint64>(r.KolVoprosov) * (tipOcenok == 2 ? 4 : 3) + r.xKolOcenok + 1;
    if (r.KolVoprosov < 0 || r.KolVoprosov > kMaxTypedAnswers || r.xKolOcenok < -1 || lines > in.Remaining()) {
      ++faults;
      return false;
    }
    r.Start();
    for (int g = 0; g <= r.xKolOcenok; ++g) {
      int percent = 0;
      if (!Number(percent)) return false;
      r.AddProcentOcenok(g, percent);
    }
    for (int i = 1; i <= r.KolVoprosov; ++i) {
      QString t;
      if (!Scrambled(t)) return false;
      r.AddVopros(i, t);
      if (!Scrambled(t)) return false;
      r.AddTextovyjOtvet(i, t);
      if (!Scrambled(t)) return false;
      r.AddOtvetUchenika(i, t);
      if (tipOcenok == 2) {
        int points = 0;
        if (!Number(points)) return false;
        r.AddBally(i, points);
      }
    }
    return faults == before;
  }
};

// What follows the rows: the three settings, the typed-answer blocks and, in the full
// layout, the last two numbers.
struct Tail {
  bool read = false;
  int bezOcenok = 0, noShowRez = 0, tipOcenok = 0;
  std::vector<clsProvTextOtveta> blocks;
  int noOpenBezPW = 0, testSdan = 0;
  bool hasTrailer = false;
  int faults = 0;
  qsizetype end = 0;  // where the reading stopped
};

// The last two numbers where they stand, each a number line within its range: the
// protection 0 or 1, the pass threshold a whole number (one below 0, which means none as
// 0 does, reads as 0). A first line that is neither is no trailer, and both stay 0.
bool Trailer(Reader &r, Tail &t) {
  const int before = r.faults;
  int protection = 0, threshold = 0;
  if (!r.Number(protection) || r.faults > before || (protection != 0 && protection != 1)) {
    if (r.faults == before) ++r.faults;
    return false;
  }
  t.noOpenBezPW = protection;
  if (!r.Number(threshold) || r.faults > before) return false;
  t.testSdan = std::max(threshold, 0);
  return true;
}

// The tail as read, with the faults of its reading and where it stopped.
Tail Finished(const Reader &r, Tail &t) {
  t.faults = r.faults;
  t.end = r.in.Pos();
  return std::move(t);
}

// Reads what follows the rows, from byte `at` on. A `probe` asks whether the rest of the
// file is exactly that, as a writer leaves it: it stops at the first fault, and counts
// one for a setting out of the range the writers keep and for any line after the end.
Tail ReadTail(const QByteArray &bytes, qsizetype at, const TextScrambler &table, bool probe = false) {
  Reader r{LineCursor(bytes), {}, table};
  r.in.Seek(at);
  Tail t;
  t.read = true;
  r.Number(t.bezOcenok);
  r.Number(t.noShowRez);
  r.Number(t.tipOcenok);
  int blocks = 0;
  r.Number(blocks);
  if (blocks < 0) ++r.faults;
  if (probe && (t.bezOcenok < 0 || t.bezOcenok > 1 || t.noShowRez < 0 || t.noShowRez > 1 || t.tipOcenok < 0 || t.tipOcenok > 2))
    ++r.faults;
  if (probe && r.faults > 0) return Finished(r, t);
  qsizetype broken = -1;
  for (int b = 0; b < blocks; ++b) {
    const qsizetype blockAt = r.in.Pos();
    clsProvTextOtveta record;
    // A block that does not fit is never offered for marking, nor is any after it.
    if (!r.Block(t.tipOcenok, record)) {
      broken = blockAt;
      break;
    }
    t.blocks.push_back(std::move(record));
  }
  if (probe && broken >= 0) return Finished(r, t);
  if (broken >= 0) {
    // Where a broken block ends is not known, so neither is the trailer: only two numbers
    // that end the file where the block began (a block count past the blocks) are taken.
    // A file cut inside its blocks gives 0 for both, as an early end does.
    r.in.Seek(broken);
    const int before = r.faults;
    Tail trailer;
    if (Trailer(r, trailer) && r.faults == before && r.in.RestIsBlank()) {
      t.noOpenBezPW = trailer.noOpenBezPW;
      t.testSdan = trailer.testSdan;
      t.hasTrailer = true;
    }
  } else if (!r.in.RestIsBlank()) {
    // Lines after the last number hold nothing the file needs: everything was read.
    t.hasTrailer = Trailer(r, t);
    if (probe && !r.in.RestIsBlank()) ++r.faults;
  }
  // Otherwise the file ends right after its blocks, as the results server of earlier
  // classes wrote it: intact, and the two numbers read as 0.
  return Finished(r, t);
}

struct RowsFound {
  QStringList rows;       // in file order
  QStringList changed;    // surnames of rows whose sum differs
  bool complete = true;   // the count was believable, and that many rows were read
  bool countLine = true;  // the line in the place of the count is a number
  qsizetype tailAt = 0;   // where the rest of the file begins
  Tail tail;              // already read there, when deciding needed it
};

// One pair of lines in the place of a row: its plain text, whether the second line is a
// number and whether that number is the sum of the codes of the text.
struct RowPair {
  QString text;
  bool number = false, agrees = false;
  qsizetype second = 0;  // where the second line begins
  QByteArray sum;        // the second line
  // Whether it is a row while the lines before it were rows: its sum agrees, or it is a
  // row of the table's form whose sum differs or is broken. No line of what follows the
  // rows is either, nor is a sum line read in the place of a row.
  bool Stands() const { return agrees || ResultRows::HasRowForm(text); }
  // Whether it is surely a row where the lines before it were not: its sum agrees, and
  // it has the table's form.
  bool Found() const { return agrees && ResultRows::HasRowForm(text); }
};

bool NextPair(Reader &r, RowPair &pair) {
  QByteArray row;
  if (!r.in.Next(&row)) return false;
  pair.second = r.in.Pos();
  if (!r.in.Next(&pair.sum)) return false;
  qint64 check = 0;
  pair.text = Cp1251::Decode(ResultsFile::UnscrambleString(r.table, row, &check));
  pair.number = NumberText::IsNumberLine(pair.sum);
  pair.agrees = pair.number && static_cast<double>(check) == NumberText::LeadingNumber(pair.sum);
  return true;
}

// The rows of a damaged file, from byte `from` on: every pair that stands as a row,
// wherever it stands. After a missing, extra or broken line the rows go on at the next
// pair that is surely a row; a row whose sum is broken or differs is kept as long as the
// rows run on unbroken. The rows end where the rest of the file reads exactly as the rest
// of a file (the tail is then `found.tail`), looked for on the few lines where the rows
// ran out, else after the last row. Looking for the rest of the file is bounded by a few
// times the file's size in all, and the rows by kMaxRows.
template <typename Take>
void FindRows(Reader &r, qsizetype from, RowsFound &found, const Take &take) {
  // Lines after the rows ran out (a stray line, the sum of a row whose line is missing)
  // where the rest of the file may begin.
  constexpr int kTailWindow = 4;
  const QByteArray &bytes = r.in.Data();
  qint64 budget = 4 * static_cast<qint64>(bytes.size()) + 65536;
  const auto restFrom = [&](qsizetype at) {
    if (budget <= 0) return false;
    Tail t = ReadTail(bytes, at, r.table, true);
    budget -= t.end - at + 1;
    if (t.faults != 0) return false;
    found.tail = std::move(t);
    found.tailAt = at;
    return true;
  };
  r.in.Seek(from);
  qsizetype end = from;  // after the last row
  bool inStep = true;
  int window = 0;
  while (found.rows.size() < kMaxRows) {
    const qsizetype at = r.in.Pos();
    RowPair pair;
    if (!NextPair(r, pair)) break;
    if (inStep && pair.Stands()) {
      const qsizetype after = r.in.Pos();
      if (!pair.number) {
        // The sum line is broken, or missing: then the line after the row is a row's.
        const QString next = Cp1251::Decode(ResultsFile::UnscrambleString(r.table, pair.sum, nullptr));
        r.in.Seek(ResultRows::HasRowForm(next) ? pair.second : after);
      } else if (!pair.agrees && restFrom(pair.second)) {
        // The last row's sum line is missing: the number after it begins the rest.
        take(pair);
        return;
      }
      take(pair);
      end = r.in.Pos();
      continue;
    }
    if (!inStep && pair.Found()) {
      take(pair);
      inStep = true;
      end = r.in.Pos();
      continue;
    }
    if (inStep) {
      // A line that can be the first setting begins the rest there, also when that is
      // damaged; a line that cannot (a stray line, a lone sum) may stand before it.
      inStep = false;
      QByteArray line;
      r.in.Seek(at);
      r.in.Next(&line);
      const bool setting =
          NumberText::IsNumberLine(line) && (NumberText::LeadingInt(line) == 0 || NumberText::LeadingInt(line) == 1);
      window = setting ? 1 : kTailWindow;
    }
    if (window > 0) {
      --window;
      if (restFrom(at)) return;
    }
    r.in.Seek(at);
    r.in.Skip();
  }
  found.tailAt = end;
}

// The rows after the count line. A row is a scrambled line and the sum of the codes of its
// plain text. When the count can be believed (a number, at most kMaxRows) and that many
// pairs whose second line is a number are there, they are the rows if the rest of the file
// reads intact after them. Otherwise the file is damaged, and its rows are found as
// FindRows finds them, from the count line on when that is no number (it may be the first
// row's line). So damage after the rows costs no row, a row whose sum differs is kept in
// either case (mode 1 names it), and a line that is not a row never becomes one.
RowsFound ReadRows(Reader &r) {
  RowsFound found;
  const qsizetype countAt = r.in.Pos();
  const bool countRead = r.Next();
  const bool isNumber = countRead && NumberText::IsNumberLine(r.line);
  const qint64 count = isNumber ? static_cast<qint64>(NumberText::LeadingInt(r.line)) + 1 : -1;
  const bool believable = isNumber && count >= 0 && count <= kMaxRows;
  found.countLine = isNumber;
  const qsizetype first = r.in.Pos();
  const auto take = [&found](RowPair &pair) {
    if (!pair.agrees) found.changed.append(ResultRows::Surname(pair.text));
    found.rows.append(std::move(pair.text));
  };

  if (believable) {
    std::vector<RowPair> pairs;
    for (RowPair pair; static_cast<qint64>(pairs.size()) < count && NextPair(r, pair) && pair.number;)
      pairs.push_back(std::move(pair));
    if (static_cast<qint64>(pairs.size()) == count) {
      Tail after = ReadTail(r.in.Data(), r.in.Pos(), r.table);
      if (after.faults == 0) {
        found.tailAt = r.in.Pos();
        found.tail = std::move(after);
        for (RowPair &pair : pairs) take(pair);
        return found;
      }
    }
  }

  ++r.faults;
  FindRows(r, countRead && !isNumber ? countAt : first, found, take);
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
  Reader r{LineCursor(bytes), {}, {}};
  if (!r.in.Next(&r.line) || !IsHeader(r.line)) return kBadHeader;
  // Only the append mode adds to what is held; every other read starts from nothing, so
  // no value of the file read before survives where this one is short or damaged.
  ResultsFileContent fresh;
  ResultsFileContent &c = mode == kModeAppend ? content : fresh;
  ResultsReadReport rep;
  if (mode != kModeAppend) c.Version = r.line == kHeader4 ? 4 : 3;

  if (mode == kModeOpen) {
    r.Number(c.RezTypTesta);
    r.Text(c.RezNameShkoly);
    r.Text(c.RezNomerKlassa);
    r.Text(c.RezNameKlassa);
    r.Text(c.RezFioUchitelya);
  } else {
    for (int i = 0; i < 5; ++i) r.Skip();
  }
  QByteArray name;
  if (r.Next()) {
    name = r.line;
    c.RezNameTest = Cp1251::Decode(name);
  }
  r.table = MakeScrambleTable(name);
  // The password is kept in mode 2 as well: the answer sheet of the run stores it.
  QString password;
  if (r.Scrambled(password) && (mode == kModeOpen || mode == kModeHeaderAndRows)) c.RezParol = password;

  RowsFound rows = ReadRows(r);
  rep.RowsComplete = rows.complete;
  if (mode == kModeVerify) rep.ChangedSurnames = rows.changed;
  for (const QString &row : rows.rows) ResultRows::Insert(c.Rows, row);

  size_t tailBlocks = 0;
  if (mode != kModeHeaderAndRows) {
    Tail tail = rows.tail.read ? std::move(rows.tail) : ReadTail(bytes, rows.tailAt, r.table);
    tailBlocks = tail.blocks.size();
    r.faults += tail.faults;
    c.RezBezOcenok = tail.bezOcenok;
    c.RezNoShowRez = tail.noShowRez;
    c.RezTipOcenok = tail.tipOcenok;
    for (clsProvTextOtveta &block : tail.blocks) c.Blocks.push_back(std::move(block));
    rep.HasTrailer = tail.hasTrailer;
    // An appended file of the server's layout keeps the protection and threshold held.
    if (mode != kModeAppend || tail.hasTrailer) {
      c.RezNoOpenBezPW = tail.noOpenBezPW;
      c.RezTestSdan = tail.testSdan;
    }
  }
  rep.Damaged = r.faults > 0;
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
    t.Number(b.xTestSdan);
    t.Number(b.xKSelWpr);
    scrambled(t, NumberText::Single(b.ProcentUspeha, separator));
    scrambled(t, QString::number(b.KolVernyhOtvetov));
    t.Number(b.xKolOcenok);
    for (int g = 0; g <= b.xKolOcenok; ++g) t.Number(b.ListProcentOcenok(g));
    for (int i = 1; i <= b.KolVoprosov; ++i) {
      scrambled(t, b.ListVopros(i));
      scrambled(t, b.ListTextovyjOtvet(i));
      scrambled(t, b.ListOtvetUchenika(i));
      if (c.RezTipOcenok == 2) t.Number(b.ListBally(i));
    }
  }
  t.Number(c.RezNoOpenBezPW);
  t.Number(c.RezTestSdan);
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
  Build(content, NumberText::RegionalSeparator(), kept, parts);
  // The pieces go to the file as they are: the rows' lines are not copied once more.
  return AtomicFile::Write(path, {QByteArrayView(parts.head.Data()), parts.Rows(), QByteArrayView(parts.tail.Data())}, mode);
}

}  // namespace ResultsFile
