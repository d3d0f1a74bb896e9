// Number forms: number lines, the leading-number rule with its rounding, and the text of
// single-precision numbers.
#include <gtest/gtest.h>

#include "platform/NumberText.h"

// NumberLine keeps a place for the sign, a space where the number is not negative, and ends with
// one more space. Signed keeps the sign's place but adds nothing after the digits.
TEST(NumberText, NumberLinesAndSignedForm) {
  EXPECT_EQ(NumberText::NumberLine(5), QByteArray(" 5 "));
  EXPECT_EQ(NumberText::NumberLine(0), QByteArray(" 0 "));
  EXPECT_EQ(NumberText::NumberLine(-3), QByteArray("-3 "));
  EXPECT_EQ(NumberText::Signed(10), QStringLiteral(" 10"));
  EXPECT_EQ(NumberText::Signed(-1), QStringLiteral("-1"));
}

// Blanks, tabs and line ends are skipped even between digits, so "1 2 3" reads as 123; reading
// stops at the first character that cannot continue the number. An exponent without digits is
// dropped ("1e" is 1), and a comma ends the number. Four hex digits read as a signed 16-bit value:
// &HFFFF is 65535 - 65536 = -1, while &HFF stays 255.
TEST(NumberText, LeadingNumberRule) {
  struct Case {
    const char *text;
    double value;
  } cases[] = {
      {"", 0},      {"abc", 0},     {" 5 ", 5},    {"-3 ", -3}, {"1 2 3", 123}, {"\t7\n", 7},  {"12abc", 12},
      {"3.5", 3.5}, {"3.5.1", 3.5}, {"1e3", 1000}, {"1e", 1},   {"2E-1x", 0.2}, {"&HFF", 255}, {"&HFFFF", -1},
      {"&O17", 15}, {"- 4", -4},    {"+8", 8},     {".5", 0.5}, {"1,5", 1},
  };
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(NumberText::LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, WholeNumbersRoundHalvesToEven) {
  struct Case {
    const char *text;
    // Values beyond the int range stop at its ends. The lowest is spelled as a subtraction because
    // 2147483648 does not fit an int.
    int value;
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (const Case &c : cases) EXPECT_EQ(NumberText::LeadingInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, SingleTextForms) {
  EXPECT_EQ(NumberText::Single(100.0f, u','), QStringLiteral("100"));
  EXPECT_EQ(NumberText::Single(62.5f, u','), QStringLiteral("62,5"));
  EXPECT_EQ(NumberText::Single(100.0f / 3.0f, u','), QStringLiteral("33,33333"));
  // The nearest float to 200/3 is about 66.666664, so seven significant digits end in 6, not 7.
  EXPECT_EQ(NumberText::Single(200.0f / 3.0f, u'.'), QStringLiteral("66.66666"));
  EXPECT_EQ(NumberText::Single(0.5f, u'.'), QStringLiteral("0.5"));
  EXPECT_EQ(NumberText::Single(-0.0f, u'.'), QStringLiteral("0"));
  EXPECT_EQ(NumberText::Single(-12.25f, u'.'), QStringLiteral("-12.25"));
  EXPECT_EQ(NumberText::Single(1e7f, u'.'), QStringLiteral("1E+07"));
  EXPECT_FLOAT_EQ(NumberText::ReadSingle(u"62,5"), 62.5f);
  EXPECT_FLOAT_EQ(NumberText::ReadSingle(u"33.33333"), 33.33333f);
}
