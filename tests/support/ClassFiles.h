// Class results files as the tests write and read them on their own: from plain data to
// the file's lines, and from the lines back to the data field by field, by the layout
// alone and without the program's reader or writer, so that these check the program's.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>
#include <string>

#include "common/clsProvTextOtveta.h"

namespace ClassFiles {

struct TypedAnswer {
  QString question, expected, given;
  int points = 0;  // a line of its own only in a file graded by points
  bool operator==(const TypedAnswer &) const = default;
};

// A pupil's typed answers that wait for the teacher, with the numbers of the run.
struct AnswerBlock {
  QString surname;
  int testSdan = 0;   // pass mark in percent, 0 none
  int questions = 0;  // questions of the pupil's run
  float percent = 0;
  int right = 0;          // right answers of the run
  QList<int> thresholds;  // grade thresholds from index 0
  QList<TypedAnswer> answers;
  bool operator==(const AnswerBlock &) const = default;
};

struct ClassFile {
  int version = 0;  // the header written: 3, 4, or 0 for 4 with points and blocks, else 3
  int typTesta = 0;
  QString school, classNumber, classKind, teacher, testName, password;
  QStringList rows;  // in file order
  // Written as they are; read back as they mean: no grades and no show 1 for any value but
  // 0, a grading other than 0 to 2 as 0.
  int bezOcenok = 0, noShowRez = 0, tipOcenok = 0;
  QList<AnswerBlock> blocks;
  // False: the layout that ends right after the blocks, as the results server of earlier
  // classes wrote it.
  bool lastNumbers = true;
  int protection = 0, passMark = 0;
  bool operator==(const ClassFile &) const = default;
};

// The file's substitution of the codes 32 to 255, drawn from the program's random sequence
// as the layout says; a code below 32 becomes 0.
class Scrambler {
 public:
  explicit Scrambler(const QByteArray &testName);
  QByteArray Scramble(const QByteArray &plain) const;
  QByteArray Unscramble(const QByteArray &scrambled) const;

 private:
  std::array<unsigned char, 256> forward_{}, inverse_{};
};

// The lines of the file, without their ends; percents with `separator`.
QList<QByteArray> Lines(const ClassFile &file, QChar separator = u',');
// The lines, each ended by CR LF.
QByteArray Joined(const QList<QByteArray> &lines);
QByteArray Bytes(const ClassFile &file, QChar separator = u',');
// A number line as the writers write it: " 5 ", "-1 ".
QByteArray NumberLine(qint64 n);
// Whether `line` is a number line (blanks, a sign, at most ten digits, blanks), and its value.
bool IsNumber(QByteArrayView line, qint64 *value = nullptr);
// The sum of the codes of the plain bytes.
qint64 CodeSum(const QByteArray &plain);
// Whether `stored` is the sum of a row whose plain bytes, as the file gives them back, are
// `plain`: a byte 0 stands for any code below 32, which the file cannot hold.
bool SumAgrees(const QByteArray &plain, qint64 stored);
// The scrambled line of `text` in a file of that test name.
QByteArray ScrambledLine(const QString &testName, const QString &text);

// A file read back by its layout.
struct Decoded {
  ClassFile file;
  QString fault;       // empty when every line is as the layout has it
  int faultLine = -1;  // the line (from 0) where it is not
  int linesAfter = 0;  // lines after the last number: no fault unless one is a number
};
Decoded Decode(const QByteArray &bytes);
Decoded DecodeFile(const QString &path);
// The typed-answer block whose surname is line `at` of `lines`, by the layout, in a file of
// that test name graded by points or not; `size` receives its lines. False where the lines
// from there are no whole block.
bool DecodeBlock(const QList<QByteArray> &lines, qsizetype at, const QString &testName, bool points, AnswerBlock *block,
                 qsizetype *size);
// Whether the lines from `at` on read as the end of a file does after a block: whole blocks,
// then the end, or the last two numbers with no number line after them.
bool RestReadsWhole(const QList<QByteArray> &lines, qsizetype at, const QString &testName, bool points);
// The fault, with its line, or "whole".
std::string Told(const Decoded &d);

// Where the lines of `file` stand, counted from 0.
constexpr int kCountLine = 8;
constexpr int RowLine(int i) { return 9 + 2 * i; }
int SettingsLine(const ClassFile &file);  // the first of the three numbers after the rows
int BlockCountLine(const ClassFile &file);
int BlockLine(const ClassFile &file, int block);  // the block's surname
int BlockSize(const ClassFile &file, int block);  // its lines
// Within a block, from its surname line.
constexpr int kAnswerCount = 1, kBlockTestSdan = 2, kQuestionsLine = 3, kPercentLine = 4, kRightLine = 5, kGradeIndex = 6,
              kFirstThreshold = 7;
// The line of part `part` (0 question, 1 expected answer, 2 pupil's answer, 3 points) of
// answer `answer` (from 0) of the block.
int AnswerLine(const ClassFile &file, int block, int answer, int part);
int LastNumbersLine(const ClassFile &file);  // the protection, when the file has it

// A record of typed answers as the program holds it, in these terms; points only when the
// file grades by them.
AnswerBlock FromRecord(const clsProvTextOtveta &record, bool points);

// The data as text, for failure messages.
std::string Described(const AnswerBlock &block);
std::string Described(const ClassFile &file);
inline void PrintTo(const AnswerBlock &block, std::ostream *os) { *os << Described(block); }
inline void PrintTo(const ClassFile &file, std::ostream *os) { *os << Described(file); }
}  // namespace ClassFiles
