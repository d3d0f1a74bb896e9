// The shared generator reproduces its documented sequence, and the scrambler's tables
// are permutations that depend on the key alone.
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "common/RandomSequence.h"
#include "common/TextScrambler.h"

TEST(RandomSequence, FreshProcessSequence) {
  // The generator is shared by the whole process, so without the reset these values would depend
  // on which tests ran before.
  RandomSequence::ResetForTesting();
  // The expected values are rounded to seven decimals, and 5e-8 is half a unit of the last one.
  EXPECT_NEAR(RandomSequence::Next(), 0.7055475f, 5e-8);
  EXPECT_NEAR(RandomSequence::Next(), 0.5334240f, 5e-8);
  EXPECT_NEAR(RandomSequence::Next(), 0.5795186f, 5e-8);
}

TEST(RandomSequence, RestartGivesTheSequenceOfItsNumber) {
  // The draw and the reseed disturb the state on purpose: Restart must give its sequence from
  // whatever point it is called at. Its return value is already the first number of that sequence.
  RandomSequence::Next();
  RandomSequence::Reseed(12345.678);
  EXPECT_NEAR(RandomSequence::Restart(-1), 0.2240070f, 5e-8);
  EXPECT_NEAR(RandomSequence::Next(), 0.0358458f, 5e-8);
  EXPECT_NEAR(RandomSequence::Next(), 0.0863523f, 5e-8);
  EXPECT_NEAR(RandomSequence::Next(), 0.1642639f, 5e-8);
}

TEST(RandomSequence, ReseedDependsOnTheValueAndKeepsTheLowBits) {
  RandomSequence::ResetForTesting();
  RandomSequence::Reseed(1000.5);
  float a = RandomSequence::Next();
  RandomSequence::ResetForTesting();
  RandomSequence::Reseed(2000.25);
  float b = RandomSequence::Next();
  EXPECT_NE(a, b);
  // The third round repeats the reset as well as the seed, so it starts from the same state as the
  // first and must match it exactly.
  RandomSequence::ResetForTesting();
  RandomSequence::Reseed(1000.5);
  EXPECT_EQ(RandomSequence::Next(), a);
}

TEST(RandomSequence, DrawsStayInRange) {
  for (int i = 0; i < 10000; ++i) {
    // The arguments are the lowest value and the count of values, so the highest is 32 + 224 - 1 =
    // 255.
    int v = RandomSequence::Draw(32, 224);
    ASSERT_GE(v, 32);
    ASSERT_LE(v, 255);
  }
}

TEST(TextScrambler, TablesArePermutationsOfTheRange) {
  for (int key : {1, 2, 535, 999999, 1000000}) {
    TextScrambler t;
    t.Build(static_cast<float>(-key));
    std::set<int> seen;
    for (int c = 32; c <= 255; ++c) {
      int f = t.Forward(static_cast<unsigned char>(c));
      ASSERT_GE(f, 32) << key;
      seen.insert(f);
      EXPECT_EQ(t.Inverse(static_cast<unsigned char>(f)), c);
    }
    // 224 different results for 224 codes mean that no two codes share one, which Inverse needs.
    EXPECT_EQ(seen.size(), 224u) << key;
    for (int c = 0; c < 32; ++c) EXPECT_EQ(t.Forward(static_cast<unsigned char>(c)), 0);
  }
}

TEST(TextScrambler, SameKeySameTableAfterAnyDraws) {
  TextScrambler a, b;
  a.Build(-4242.0f);
  // These draws and the reseed move the shared generator away, so equal tables show that Build
  // starts from its key.
  for (int i = 0; i < 17; ++i) RandomSequence::Next();
  RandomSequence::Reseed(777.125);
  b.Build(-4242.0f);
  for (int c = 0; c < 256; ++c) ASSERT_EQ(a.Forward(static_cast<unsigned char>(c)), b.Forward(static_cast<unsigned char>(c)));
}

// The tables and the point the sequence is left at are those of the plain rule: each code
// in turn draws until a value not taken yet comes.
TEST(TextScrambler, TablesAndSequenceFollowThePlainRule) {
  std::vector<int> keys{1, 77, 4242, 535353, 1000000};
  for (int key = 2; key < 1000000; key += 9973) keys.push_back(key);
  for (int key : keys) {
    RandomSequence::Restart(static_cast<float>(-key));
    // Zero marks a value not taken yet, which works because the stored codes start at 32. The
    // index is the drawn value: if code 32 draws 100, Forward(100) is 32.
    std::array<int, 256> forward{};
    for (int c = 32; c <= 255; ++c) {
      int r;
      do {
        r = RandomSequence::Draw(32, 224);
      } while (forward[static_cast<size_t>(r)] != 0);
      forward[static_cast<size_t>(r)] = c;
    }
    // Read before Build, which uses the same generator. The same number after Build shows that it
    // leaves the sequence at the same point.
    const float next = RandomSequence::Next();
    TextScrambler t;
    t.Build(static_cast<float>(-key));
    for (int b = 0; b < 256; ++b) ASSERT_EQ(t.Forward(static_cast<unsigned char>(b)), forward[static_cast<size_t>(b)]) << key;
    EXPECT_EQ(RandomSequence::Next(), next) << key;
  }
}

TEST(TextScrambler, ScrambleKeepsLengthAndRoundTrips) {
  TextScrambler t;
  t.Build(-77.0f);
  QByteArray all;
  for (int c = 32; c <= 255; ++c) all.append(static_cast<char>(c));
  QByteArray s = t.Scramble(all);
  EXPECT_EQ(s.size(), all.size());
  EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), 224u);
  EXPECT_EQ(t.Unscramble(s), all);
  EXPECT_EQ(t.Scramble(QByteArray()), QByteArray());
  EXPECT_EQ(t.Scramble(QByteArray("\t")), QByteArray(1, '\0')) << "a control character has no pair";
  // Zero stays zero, so only codes from 32 up come back from a round trip.
  EXPECT_EQ(t.Unscramble(QByteArray(1, '\0')), QByteArray(1, '\0'));
}

TEST(TestFileKey, KeysStayWithinTheBound) {
  for (int i = 0; i < 1000; ++i) {
    int k = TestFileKey::Draw();
    ASSERT_GE(k, 1);
    ASSERT_LE(k, TestFileKey::kBound);
  }
}
