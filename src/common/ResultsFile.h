// The results file (.rez) of a class: its content as plain data, the reader with its
// modes, the writer, the file's text scrambler with the row checksum, and the percent field.
#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/TextScrambler.h"
#include "common/clsProvTextOtveta.h"

// Everything a results file holds.
struct ResultsFileContent {
  int Version = 3;  // the header last read; the writer chooses its own by the content
  int RezTypTesta = 0;
  QString RezNameShkoly;
  QString RezNomerKlassa;
  QString RezNameKlassa;
  QString RezFioUchitelya;
  QString RezNameTest;  // plain in the file; the key of its scrambler
  QString RezParol;
  QStringList Rows;  // sorted by ResultRows::Compare
  int RezBezOcenok = 0;
  int RezNoShowRez = 0;
  int RezTipOcenok = 0;                   // 2: points per question, and every block carries points
  std::vector<clsProvTextOtveta> Blocks;  // marked ones (Provereno) are not written
  int RezNoOpenBezPW = 0;
  int RezTestSdan = 0;
};

// What a read found besides the content.
struct ResultsReadReport {
  // The row count was a believable number and that many rows were read.
  bool RowsComplete = true;
  // The two numbers after the blocks were in the file; a file of the server's layout
  // ends right after its blocks, which is no damage.
  bool HasTrailer = true;
  // The file breaks the layout: it ends inside a part the reader needs, a line is not of
  // its kind or out of its range, a count exceeds kMaxRows or what the file holds, a pair
  // of lines in the place of a row is no row, a row's stored sum differs from its text, or
  // a typed-answer block is not whole. What could be read is in the content: every row
  // that stands in the file, wherever it stands, and every whole block; a block that is
  // not whole is left out. Lines after the last number are no damage.
  bool Damaged = false;
  // Damaged, and not one row or typed-answer block of it could be read.
  bool NothingStands = false;
  // Damaged, and rows or typed-answer blocks of it could not be read, as the file shows:
  // fewer rows than its row count, a pupil's row that links to typed answers no block read,
  // or fewer blocks than the block count (where the links do not name every block read of
  // a file whose rows were all read), lines that read as a block in two ways or a block cut
  // short by the end. Not where every row and block was read.
  bool ResultsLost = false;
  // Damaged, read in the open mode, and a field of the header before the test's name is not
  // certain: its line is not there (or, the test type's, no number), or the header lost or
  // gained a line before the name and its lines do not tell which. A text not certain reads
  // empty, the test type 0 (in its place, the number its line begins with).
  bool HeaderLost = false;
  // Damaged before its rows: the line after the password is no count, so a line of the
  // header may be missing or extra, and the password read may not be the file's.
  bool PasswordInDoubt = false;
  // Damaged, and the pass mark could not be read where it stands: it reads as 0.
  bool PassMarkLost = false;
  // Damaged, and no protection value could be trusted: a file without a password reads as
  // not protected. A damaged file with a password reads as protected in any case.
  bool ProtectionInDoubt = false;
  // The surnames of the rows kept whose stored sum is a number that differs from their
  // text's (changed by hand or cut short), in file order; such a file is damaged.
  QStringList ChangedSurnames;
  // The surnames of the rows kept whose sum line is missing or no number, in file order:
  // they could not be checked, and the file is damaged.
  QStringList UncheckedSurnames;
};

namespace ResultsFile {
// The scrambled lines of the rows of one file, kept from one write to the next: a file
// rewritten for every new row scrambles only that row again.
class RowLines {
 public:
  // Starts a write of rows scrambled by `table` of restart number `restart`.
  void Begin(float restart);
  // Adds the line of the next row and the line of the sum of its codes. Rows come in file
  // order, so a row kept from the last write is found where it was, next to one added or removed.
  void Add(const TextScrambler &table, const QString &row);
  // Ends the write: the lines of its rows, which alone are kept, valid until the next Begin.
  const QByteArray &End();

 private:
  struct Entry {
    QString row;
    qsizetype at = 0, size = 0;  // its two lines in the bytes of the write
  };
  void Flush();
  float restart_ = 0;
  std::vector<Entry> last_, next_;
  QByteArray bytes_, nextBytes_;
  size_t at_ = 0;
  qsizetype runFrom_ = -1, runTo_ = -1;  // kept bytes of the last write still to be copied
};

// Added to the code sum of the test name to give the scrambler's restart number; the
// same in every program that reads or writes results files.
constexpr int kScrambleOffset = 2477;
// The read error of a file whose first line is not a results header.
constexpr int kBadHeader = 321;
// The error number of a damaged file (ResultsReadReport::Damaged) that is not rewritten.
constexpr int kDamaged = 62;
// The most rows a results table holds; a file that counts more is damaged.
constexpr qsizetype kMaxRows = 32767;
// Larger files are refused as unreadable; a class's results are far smaller.
constexpr qint64 kMaxFileSize = 16ll * 1024 * 1024;

constexpr int kModeOpen = 0;           // everything
constexpr int kModeVerify = 1;         // as open, header fields and password kept, rows checked
constexpr int kModeHeaderAndRows = 2;  // test name, password and rows only
constexpr int kModeAppend = 3;         // rows and blocks added to those held

// Reads `path` into `content` by `mode`; returns 0, the file error number, or kBadHeader.
// On an error `content` is unchanged. Every mode but the append mode replaces `content`
// with what this file holds, so nothing of a file read before is kept. A damaged file is
// no error (`report` says so): what it lacks is empty or 0, every row and every whole
// typed-answer block that stands in it is there, and nothing that is not one; a block
// whose lines stand is left out only where they also read as another whole block. Each
// setting and each of the last two numbers is taken only where every reading of the lines
// agrees on it, else 0; the grading then comes from the layout under which the blocks read
// whole. A damaged file with a password reads as protected, unless the password read may
// be another line of its header and its protection line reads 0. A file that ends right
// after its blocks (the server's layout) is intact. The no-grades, no-show and grading lines
// hold any whole number: the first two read as 1 for any but 0, a grading other than 0 to 2
// as 0. A header that lost or gained a line before the test's name is damaged: where no
// row stands under the name in its place, the name is taken one line before or after it
// where only there a row count follows its password and a row's stored sum agrees under
// it; each field before it only where every reading of those lines, the test type on a
// number line, takes it from the same line.
int Read(const QString &path, int mode, ResultsFileContent &content, ResultsReadReport *report = nullptr);
int Parse(const QByteArray &bytes, int mode, ResultsFileContent &content, ResultsReadReport *report = nullptr);

// The bytes of the file; a percent is written with `separator` as decimal separator.
// `kept`, when given, holds the row lines of the last write of the same file.
QByteArray Serialize(const ResultsFileContent &content, QChar separator, RowLines *kept = nullptr);
// Writes the file safely (the old one stays on failure); returns 0 or the error number.
// `mode`: the permission bits of the existing file when just looked up (see AtomicFile).
int Write(const QString &path, const ResultsFileContent &content, RowLines *kept = nullptr, int mode = -1);
// Whether `line` is the first line of a results file.
bool IsHeader(const QByteArray &line);

// The scrambler of the results file of a test of that name (its Windows-1251 bytes).
TextScrambler MakeScrambleTable(const QByteArray &testName);
// Scrambles the bytes; `checksum` receives the sum of their codes.
QByteArray ScrambleString(const TextScrambler &table, const QByteArray &plain, qint64 *checksum);
// Unscrambles the bytes; `checksum` receives the sum of the codes of the plain result.
QByteArray UnscrambleString(const TextScrambler &table, const QByteArray &scrambled, qint64 *checksum);

// The percent of a typed-answer block from its text: "62,5" and "62.5" both give 62.5;
// after a "," each digit adds its place value and other characters are skipped. An
// empty text gives `current`.
float ParseGradeField(const QString &text, float current);
}
