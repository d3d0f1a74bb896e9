// The per-file character substitution over the codes 32 to 255, drawn from the random
// sequence restarted from a per-file number; every file kind keeps tables of its own.
#include "common/TextScrambler.h"

#include "common/RandomSequence.h"

void TextScrambler::Build(float restartNumber) {
  forward_.fill(0);
  inverse_.fill(0);
  RandomSequence::Restart(restartNumber);
  RandomSequence::Steps steps{RandomSequence::State()};
  // Each code takes the next drawn value not taken yet; a value drawn again is passed
  // over. Written without a branch on it, which no predictor could guess.
  for (int c = kLow; c <= kHigh;) {
    const int r = steps.Draw(kLow, kCount);
    const bool fresh = forward_[r] == 0;
    forward_[r] = fresh ? static_cast<unsigned char>(c) : forward_[r];
    inverse_[c] = fresh ? static_cast<unsigned char>(r) : inverse_[c];
    c += fresh ? 1 : 0;
  }
  RandomSequence::SetState(steps.state);
}

QByteArray TextScrambler::Scramble(const QByteArray &plain) const {
  QByteArray out(plain.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < plain.size(); ++i)
    out[i] = static_cast<char>(forward_[static_cast<unsigned char>(plain[i])]);
  return out;
}

QByteArray TextScrambler::Unscramble(const QByteArray &scrambled) const {
  QByteArray out(scrambled.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < scrambled.size(); ++i)
    out[i] = static_cast<char>(inverse_[static_cast<unsigned char>(scrambled[i])]);
  return out;
}

namespace TestFileKey {

int Draw() {
  RandomSequence::ReseedFromClock();
  return RandomSequence::Draw(1, kBound);
}

}  // namespace TestFileKey
