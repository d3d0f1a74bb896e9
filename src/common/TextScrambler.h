// The per-file character substitution over the codes 32 to 255, drawn from the random
// sequence restarted from a per-file number; every file kind keeps tables of its own.
#pragma once
#include <QByteArray>
#include <array>

class TextScrambler {
 public:
  static constexpr int kLow = 32;
  static constexpr int kHigh = 255;
  static constexpr int kCount = kHigh - kLow + 1;

  // Builds the forward and inverse tables from the sequence of `restartNumber` (< 0).
  void Build(float restartNumber);
  // Code by code through the forward table; a code below the range becomes 0.
  QByteArray Scramble(const QByteArray &plain) const;
  // Code by code through the inverse table.
  QByteArray Unscramble(const QByteArray &scrambled) const;
  unsigned char Forward(unsigned char c) const { return forward_[c]; }
  unsigned char Inverse(unsigned char c) const { return inverse_[c]; }
  const unsigned char *InverseTable() const { return inverse_.data(); }

 private:
  std::array<unsigned char, 256> forward_{};
  std::array<unsigned char, 256> inverse_{};
};

namespace TestFileKey {
// Keys run from 1 to this bound.
constexpr int kBound = 1000000;
// Reseeds from the clock and draws a new key.
int Draw();
}
