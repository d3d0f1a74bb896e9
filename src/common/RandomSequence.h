// The one pseudo-random generator of all three programs: a 24-bit linear congruential
// sequence, so a file scrambled by one program unscrambles in another.
#pragma once
#include <cmath>

namespace RandomSequence {
// The sequence stepped from a state of its own, for a loop that draws many values without
// a call for each: start it from State() and give its state back with SetState().
struct Steps {
  static constexpr unsigned kMultiplier = 0x43FD43FDu;
  static constexpr unsigned kIncrement = 0xC39EC3u;
  static constexpr unsigned kMask = 0xFFFFFFu;
  unsigned state;
  float Next() {
    state = (state * kMultiplier + kIncrement) & kMask;
    return ValueOf(state);
  }
  // As Draw below.
  int Draw(int base, int count) {
    Next();
    return DrawOf(state, base, count);
  }
  // The value and the draw that the step to `state` gives.
  // A state is below 2^24, so it converts exactly from a signed number (which vector
  // loops convert faster than an unsigned one).
  static float ValueOf(unsigned state) { return static_cast<float>(static_cast<int>(state)) / 16777216.0f; }
  static int DrawOf(unsigned state, int base, int count) {
    const float product = ValueOf(state) * static_cast<float>(count);
    // For a product of 0 or more the whole part is the truncation, without a call.
    return base + static_cast<int>(product >= 0 ? product : std::floor(product));
  }
};

// `n` steps taken as one: state -> (multiplier x state + increment) mod 2^24, so that a
// loop can keep several independent steps in flight.
struct Leap {
  unsigned multiplier = 1;
  unsigned increment = 0;
  unsigned From(unsigned state) const { return (state * multiplier + increment) & Steps::kMask; }
};
constexpr Leap LeapOf(int n) {
  Leap leap;
  for (int i = 0; i < n; ++i) {
    leap.multiplier *= Steps::kMultiplier;
    leap.increment = leap.increment * Steps::kMultiplier + Steps::kIncrement;
  }
  return leap;
}

// Mixes the upper bits of `v` (as a double) into the middle of the state; the result
// depends on the earlier state too.
void Reseed(double v);
// For n < 0: the start of the one sequence of n, whatever was drawn before; the value of
// the first step is returned and callers discard it. n = 0 returns the last value, n > 0
// the next one.
float Restart(float n);
// The next value, 0 <= v < 1.
float Next();
// base + the whole part of (Next() x count), the product taken in single precision.
int Draw(int base, int count);
// Reseeds from the time of day (seconds since midnight in single precision).
void ReseedFromClock();
// The whole state, to come back to a point of the sequence reached before.
unsigned State();
void SetState(unsigned state);
// The state a process starts with; only tests call it.
void ResetForTesting();
}
