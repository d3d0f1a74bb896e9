// One question of the open test: its texts, answers, kind and points, and the pupil's
// answer state during a run.
#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/SharedText.h"

class clsTest {
 public:
  // Provided, so that making one (as a vector of them grows) sets each member once
  // instead of clearing the whole record first.
  clsTest() noexcept {}

  QString OtvetUchenika;
  QString TextovyjOtvet;
  QString AlfavitOtveta;
  QString Vopros;
  QString Help;
  int CountOtvetov = 0;
  int CountVerOtvetov = 0;
  int VernyeOtvety = 0;
  int ObuchenieVoprosPeroyden = 0;
  int PerestanovkaOtvetov = 0;
  int OtvetDan = 0;
  int Bally = 0;

  // An index outside an array's range reads as 0 or empty and writes nothing.
  void ClearVerOtvety();
  int ListVerOtvety(int i) const;
  void AddVerOtvety(int i);
  void AddOtvety(int i, const QString &text);
  // Answers 0 to lengths.size() - 1 at once, as AddOtvety of each would set them: `block`
  // holds them one after another, of `lengths`, with `gap` characters between each two,
  // the first of them a 0.
  void SetOtvety(QString &&block, std::span<const qsizetype> lengths, int gap = 1) {
    const size_t count = std::min<size_t>(lengths.size(), kAnswers);
    if (count == 0) return;
    gap = std::clamp(gap, 1, 255);
    qsizetype chars = static_cast<qsizetype>(count - 1) * gap;
    for (size_t j = 0; j < count; ++j) chars += lengths[j];
    // Answers past the block stay; so does everything when the block does not match.
    if (answerSlots_ > count || chars != block.size()) return SetOtvetyOneByOne(block, lengths.first(count), gap);
    answers_ = std::move(block);
    for (size_t j = 0; j < kAnswers; ++j) answerLength_[j] = j < count ? static_cast<quint32>(lengths[j]) : 0;
    answerSlots_ = static_cast<quint8>(count);
    answerGap_ = static_cast<quint8>(gap);
    answerSet_ = static_cast<quint16>((1u << count) - 1);
  }
  QString ListOtvety(int i) const;
  // The length of ListOtvety(i), without making it.
  qsizetype OtvetLength(int i) const {
    return i >= 0 && i < answerSlots_ && ((answerSet_ >> i) & 1) ? answerLength_[static_cast<size_t>(i)] : 0;
  }
  void AddIndexOtvetov(int i, int value);
  int ListIndexOtvetov(int i) const;
  void AddNomeraOtvetov(int i, int value);
  int ListNomeraOtvetov(int i) const { return i >= 0 && i < kAnswers ? NomeraOtvetov[static_cast<size_t>(i)] : 0; }
  void AddNomeraDannyhOtvetov(int i, int value);
  int ListNomeraDannyhOtvetov(int i) const;
  void ClearNomeraDannyhOtvetov();
  void ClearNomeraOtvetov();
  void ClearOtvety();
  // Lets go of the question's texts through `release` (they are left null): for a test
  // being replaced, whose texts mostly share one buffer.
  void ReleaseTexts(SharedText::Release &release) {
    release.Add(OtvetUchenika);
    release.Add(TextovyjOtvet);
    release.Add(AlfavitOtveta);
    release.Add(Vopros);
    release.Add(Help);
    release.Add(answers_);
  }

 private:
  static constexpr int kAnswers = 10;
  static constexpr int kIndexes = 20;
  static constexpr int kRunValues = kIndexes + kAnswers;

  // Where answer i starts in answers_.
  qsizetype AnswerStart(int i) const;
  void SetOtvetyOneByOne(const QString &block, std::span<const qsizetype> lengths, int gap);

  // Answers 0 to answerSlots_ - 1 one after another, answerGap_ characters between each
  // two, the first a 0 (when read from a file, a slice of its decoded text, the line ends
  // between them), with their lengths; bit i of answerSet_ tells answer i from a null one.
  QString answers_;
  std::array<quint32, kAnswers> answerLength_{};  // a text is far below 2^32 characters
  quint8 answerSlots_ = 0;
  quint8 answerGap_ = 1;
  quint16 answerSet_ = 0;
  quint16 verOtvety_ = 0;  // bit i: VerOtvety(i) is 1
  std::array<int, kAnswers> NomeraOtvetov{};
  // Filled during a run only, empty until a value other than 0 is written: IndexOtvetov
  // (kIndexes values) and then NomeraDannyhOtvetov (kAnswers values), one vector for both
  // to keep the record small.
  std::vector<int> runValues_;
};

// A record of ten numbers that nothing in the program creates.
class clsIndexOtvetov {
 public:
  void AddIndexOtvetov(int i, int value);
  int ListIndexOtvetov(int i) const;

 private:
  std::array<int, 10> IndexOtvetov{};
};
