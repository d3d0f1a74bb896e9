// One question of the open test: its texts, answers, kind and points, and the pupil's
// answer state during a run.
#include "app/clsTest.h"

#include <algorithm>

#include "platform/SharedText.h"

namespace {
template <typename A>
bool InRange(const A &a, int i) {
  return i >= 0 && static_cast<size_t>(i) < a.size();
}

// Writes `value` at `i` of the run values from `offset` on, `size` of them; all `total`
// of them are made (as 0) at the first value other than 0.
void WriteLazy(std::vector<int> &a, size_t total, size_t offset, size_t size, int i, int value) {
  // The bound is the size of this value's own range, not of the vector, so an index too large for
  // the first range cannot spill into the second.
  if (i < 0 || static_cast<size_t>(i) >= size) return;
  if (a.empty()) {
    if (value == 0) return;
    // The full `total` is made even for a write to one range, so later writes at either offset fit
    // without growing the vector.
    a.assign(total, 0);
  }
  a[offset + static_cast<size_t>(i)] = value;
}

int ReadLazy(const std::vector<int> &a, size_t offset, size_t size, int i) {
  return !a.empty() && i >= 0 && static_cast<size_t>(i) < size ? a[offset + static_cast<size_t>(i)] : 0;
}
}  // namespace

// CountVerOtvetov is left as it was.
void clsTest::ClearVerOtvety() {
  verOtvety_ = 0;
  VernyeOtvety = 0;
}

int clsTest::ListVerOtvety(int i) const { return i >= 0 && i < kAnswers ? (verOtvety_ >> i) & 1 : 0; }

void clsTest::AddVerOtvety(int i) {
  if (i >= 0 && i < kAnswers) verOtvety_ |= static_cast<quint16>(1u << i);
}

void clsTest::AddOtvety(int i, const QString &text) {
  if (i < 0 || i >= kAnswers) return;
  const auto bit = static_cast<quint16>(1u << i);
  // Answer 0 of a question with no other answers is the text itself; the next answer,
  // read right after the last one from the same decoded file, widens the slice.
  if (i == 0 && answerSlots_ <= 1) {
    answers_ = text;
    answerSlots_ = 1;
    // Join runs last, only when `i` is the next slot and the gaps are one character. When it
    // succeeds, answers_ already covers the new text and only the slot count grows; otherwise the
    // block is rebuilt.
    answerGap_ = 1;
  } else if (i != answerSlots_ || (answerSlots_ > 1 && answerGap_ != 1) || !SharedText::Join(answers_, text)) {
    // Rebuilds the block with a 0 between slots. With "ab" and "c" held, setting answer 3 to "x"
    // gives four slots: "ab", "c", an empty one and "x", and answer 2 still reads as null because
    // its bit is clear.
    const int slots = std::max<int>(answerSlots_, i + 1);
    QString block;
    block.reserve(answers_.size() + text.size() + slots);
    qsizetype from = 0;
    for (int j = 0; j < slots; ++j) {
      if (j > 0) block.append(QChar(0));
      if (j == i) block.append(text);
      else if (j < answerSlots_) block.append(QStringView(answers_).sliced(from, answerLength_[j]));
      else answerLength_[j] = 0;
      // Steps by the old length, also over the answer being replaced, so answerLength_[i] must not
      // change until the loop is done.
      if (j < answerSlots_) from += answerLength_[j] + answerGap_;
    }
    answers_ = std::move(block);
    answerSlots_ = static_cast<quint8>(slots);
    answerGap_ = 1;
  } else {
    ++answerSlots_;
    answerGap_ = 1;
  }
  answerLength_[i] = static_cast<quint32>(text.size());
  // A null text clears the bit, while an empty but non-null one sets it, although both have length
  // 0.
  answerSet_ = static_cast<quint16>(text.isNull() ? answerSet_ & ~bit : answerSet_ | bit);
}

void clsTest::SetOtvetyOneByOne(const QString &block, std::span<const qsizetype> lengths, int gap) {
  qsizetype from = 0;
  for (size_t j = 0; j < lengths.size(); ++j) {
    AddOtvety(static_cast<int>(j), SharedText::Slice(block, from, lengths[j]));
    from += lengths[j] + gap;
  }
}

// With lengths 3 and 2 and a gap of 1, answer 2 starts at 7. The caller must keep `i` within the
// filled slots.
qsizetype clsTest::AnswerStart(int i) const {
  qsizetype from = 0;
  for (int j = 0; j < i; ++j) from += answerLength_[j] + answerGap_;
  return from;
}

QString clsTest::ListOtvety(int i) const {
  if (i < 0 || i >= answerSlots_ || !((answerSet_ >> i) & 1)) return QString();
  return SharedText::Slice(answers_, AnswerStart(i), answerLength_[i]);
}

void clsTest::AddIndexOtvetov(int i, int value) { WriteLazy(runValues_, kRunValues, 0, kIndexes, i, value); }

int clsTest::ListIndexOtvetov(int i) const { return ReadLazy(runValues_, 0, kIndexes, i); }

void clsTest::AddNomeraOtvetov(int i, int value) {
  if (InRange(NomeraOtvetov, i)) NomeraOtvetov[i] = value;
}

// These values follow the kIndexes values of IndexOtvetov, so index 3 is stored at 23.
void clsTest::AddNomeraDannyhOtvetov(int i, int value) { WriteLazy(runValues_, kRunValues, kIndexes, kAnswers, i, value); }

int clsTest::ListNomeraDannyhOtvetov(int i) const { return ReadLazy(runValues_, kIndexes, kAnswers, i); }

void clsTest::ClearNomeraDannyhOtvetov() {
  // Starts past the IndexOtvetov values, which keep their contents.
  if (!runValues_.empty()) std::fill(runValues_.begin() + kIndexes, runValues_.end(), 0);
}

void clsTest::ClearNomeraOtvetov() { NomeraOtvetov.fill(0); }

// The correct-answer bits and the run values stay; they have their own clearing methods or writes.
void clsTest::ClearOtvety() {
  answers_ = QString();
  answerLength_.fill(0);
  answerSlots_ = 0;
  answerGap_ = 1;
  answerSet_ = 0;
  NomeraOtvetov.fill(0);
  CountOtvetov = 0;
  ObuchenieVoprosPeroyden = 0;
  PerestanovkaOtvetov = 0;
}

// Indexes outside 0 to 9 are ignored.
void clsIndexOtvetov::AddIndexOtvetov(int i, int value) {
  if (InRange(IndexOtvetov, i)) IndexOtvetov[i] = value;
}

int clsIndexOtvetov::ListIndexOtvetov(int i) const { return InRange(IndexOtvetov, i) ? IndexOtvetov[i] : 0; }
