// The one pseudo-random generator of all three programs: a 24-bit linear congruential
// sequence, so a file scrambled by one program unscrambles in another.
#include "common/RandomSequence.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Clock.h"

namespace {
constexpr uint32_t kInitial = 0x50000;
constexpr uint32_t kMask = 0xFFFFFF;
uint32_t g_state = kInitial;

float Value() { return RandomSequence::Steps::ValueOf(g_state); }

float Step() {
  RandomSequence::Steps steps{g_state};
  const float v = steps.Next();
  g_state = steps.state;
  return v;
}
}  // namespace

namespace RandomSequence {

void Reseed(double v) {
  uint32_t h = static_cast<uint32_t>(std::bit_cast<uint64_t>(v) >> 32);
  g_state = (g_state & 0xFFu) | (((h ^ (h >> 16)) & 0xFFFFu) << 8);
}

float Restart(float n) {
  if (n < 0) {
    uint32_t b = std::bit_cast<uint32_t>(n);
    g_state = (b + (b >> 24)) & kMask;
    return Step();
  }
  if (n == 0) return Value();
  return Step();
}

float Next() { return Step(); }

int Draw(int base, int count) {
  Steps steps{g_state};
  const int v = steps.Draw(base, count);
  g_state = steps.state;
  return v;
}

void ReseedFromClock() { Reseed(static_cast<double>(Clock::SecondsSinceMidnight())); }

unsigned State() { return g_state; }

void SetState(unsigned state) { g_state = state & kMask; }

void ResetForTesting() { g_state = kInitial; }

}  // namespace RandomSequence
