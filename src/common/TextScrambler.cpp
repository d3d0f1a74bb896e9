// The per-file character substitution over the codes 32 to 255, drawn from the random
// sequence restarted from a per-file number; every file kind keeps tables of its own.
#include "common/TextScrambler.h"

#include <array>

#include "common/RandomSequence.h"

namespace {
using RandomSequence::Leap;
using RandomSequence::Steps;

// Draws are made a batch at a time, each state of a batch leapt to from the state before
// the batch, so that no step waits for the one before it.
constexpr int kBatch = 64;
constexpr std::array<Leap, kBatch> kLeaps = [] {
  std::array<Leap, kBatch> leaps{};
  for (int i = 0; i < kBatch; ++i) leaps[static_cast<size_t>(i)] = RandomSequence::LeapOf(i + 1);
  return leaps;
}();
}  // namespace

void TextScrambler::Build(float restartNumber) {
  forward_.fill(0);
  inverse_.fill(0);
  RandomSequence::Restart(restartNumber);
  std::array<unsigned, kBatch> states;
  std::array<int, kBatch> draws;
  unsigned state = RandomSequence::State();
  unsigned c = kLow;
  // About 1,300 draws fill the 224 codes.
  for (;;) {
    for (size_t i = 0; i < kBatch; ++i) states[i] = kLeaps[i].From(state);
    // Draws as Steps::DrawOf makes them; the product is never below 0 here, so its whole
    // part is the truncation, which the loop makes without a branch.
    for (size_t i = 0; i < kBatch; ++i)
      draws[i] = kLow + static_cast<int>(Steps::ValueOf(states[i]) * static_cast<float>(kCount));
    // Each code takes the next drawn value not taken yet; a value drawn again is passed
    // over. Without a branch on it, which no predictor could guess: the inverse entry of
    // code c is written at every draw, and the draw that takes c writes it last.
    for (size_t i = 0; i < kBatch; ++i) {
      const auto r = static_cast<size_t>(draws[i]);
      const unsigned taken = forward_[r];
      const unsigned fresh = taken == 0 ? 1u : 0u;
      forward_[r] = static_cast<unsigned char>(taken | (c & (0u - fresh)));
      inverse_[c] = static_cast<unsigned char>(r);
      c += fresh;
      if (c > kHigh) {
        RandomSequence::SetState(states[i]);
        return;
      }
    }
    state = states[kBatch - 1];
  }
}

QByteArray TextScrambler::Scramble(const QByteArray &plain) const {
  QByteArray out(plain.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < plain.size(); ++i) out[i] = static_cast<char>(forward_[static_cast<unsigned char>(plain[i])]);
  return out;
}

QByteArray TextScrambler::Unscramble(const QByteArray &scrambled) const {
  QByteArray out(scrambled.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < scrambled.size(); ++i) out[i] = static_cast<char>(inverse_[static_cast<unsigned char>(scrambled[i])]);
  return out;
}

namespace TestFileKey {

int Draw() {
  RandomSequence::ReseedFromClock();
  return RandomSequence::Draw(1, kBound);
}

}  // namespace TestFileKey
