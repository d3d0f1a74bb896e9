// Reads a test file one value a line, in one pass over its bytes: plain, number and
// scrambled lines and question blocks, never past its end; a value the file lacks keeps
// what it held.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "app/clsTest.h"
#include "common/TextScrambler.h"
#include "platform/SharedText.h"

namespace TestFileLimits {
// Bounds of what a reader takes from a file; larger counts are cut to them.
constexpr int kMaxQuestions = 100000;
constexpr int kMaxMembers = 1000;
constexpr int kMaxOutcomes = 1000;
constexpr int kMaxGradeIndex = 25;  // 26 grades, indices 0 to 25
constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;
}

// A number line read by the free-format rule: blanks around the number are allowed.
int ReadNumberLine(QByteArrayView line);
// True for "[brivel4]" and "[brivel5]" exactly.
bool IsTestFileHeader(const QByteArray &line);
// `value` cut into [low, high].
int Bounded(qint64 value, int low, int high);

class TestFileReader {
 public:
  TestFileReader() = default;
  explicit TestFileReader(const QByteArray &content);
  TestFileReader(const TestFileReader &) = delete;
  TestFileReader &operator=(const TestFileReader &) = delete;

  // Reads the file at `path` and its first line: 0 when that is a test-file header (the
  // reader then stands at line 2), -1 when it is not, or the error number of the opening.
  int Open(const QString &path);
  // Reads the key line and reads scrambled lines through a table of this reader's own.
  void ReadKey();

  // The table that scrambled lines are read through (not owned, unchanged while in use).
  void SetTable(const TextScrambler *table);
  bool AtEnd() const { return next_ >= content_.size(); }
  // True while lines remain; at the end it counts as a value the file lacked.
  bool More() { return More(next_); }
  // True once a value was asked for past the end of the file.
  bool RanOut() const { return ranOut_; }
  // The next line's bytes; false at the end, `out` unchanged.
  bool Raw(QByteArray *out);
  void Skip(qint64 count = 1);
  // The next line into `value`; at the end `value` stays.
  void Text(QString &value);
  void Number(int &value);
  void Scrambled(QString &value);
  // The next scrambled line, unscrambled, as bytes.
  bool ScrambledBytes(QByteArray *out);
  // One question block: text, highest answer index, answers, kind and, for kind 0, the
  // values. `training` applies the correct-answer rule of training tests. Answers past
  // index 9 are read past.
  void Question(clsTest &q, bool training);
  void SkipQuestion();

 private:
  // The next line, without its line end; false at the end.
  bool Line(QByteArrayView *line);
  // The line at `at` as [from, to) of the content, `at` moved to the next line; false at
  // the end. The question parser keeps its own `at`, so that the position stays in a
  // register from line to line; the other readers pass next_.
  bool LineSpan(qsizetype &at, qsizetype *from, qsizetype *to);
  bool LineSpan(qsizetype *from, qsizetype *to) { return LineSpan(next_, from, to); }
  // The same for a line within the mirror, [from, to) in the mirror.
  bool MirrorSpan(LineMirror &mirror, qsizetype &at, qsizetype *from, qsizetype *to);
  // More() at `at`.
  bool More(qsizetype at) {
    if (at < content_.size()) return true;
    ranOut_ = true;
    return false;
  }
  void NextNumber(qsizetype &at, int &value);
  qsizetype QuestionFrom(qsizetype at, clsTest &q, bool training);
  LineMirror &Mirror() {
    if (!mirror_) MakeMirror();
    return *mirror_;
  }
  void MakeMirror();
  const unsigned char *Inverse() const { return table_ ? table_->InverseTable() : nullptr; }

  QByteArray content_;
  qsizetype next_ = 0;  // where the next line starts
  bool ranOut_ = false;
  const TextScrambler *table_ = nullptr;
  TextScrambler own_;
  // Scrambled lines are decoded into one buffer that mirrors the rest of the file from
  // the first of them on: its texts (questions, answers, helps) share it instead of each
  // allocating its own.
  std::optional<LineMirror> mirror_;
  qsizetype mirrorBase_ = 0;  // the content position of the mirror's first character
};
