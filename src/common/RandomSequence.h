// The one pseudo-random generator of all three programs: a 24-bit linear congruential
// sequence, so a file scrambled by one program unscrambles in another.
#pragma once
#include <cmath>

namespace RandomSequence {
// The sequence stepped from a state of its own, for a loop that draws many values without
// a call for each: start it from State() and give its state back with SetState().
struct Steps {
  unsigned state;
  float Next() {
    state = (state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
  }
  // As Draw below.
  int Draw(int base, int count) {
    const float product = Next() * static_cast<float>(count);
    // For a product of 0 or more the whole part is the truncation, without a call.
    return base + static_cast<int>(product >= 0 ? product : std::floor(product));
  }
};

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
