// The code page: every byte round-trips, Cyrillic maps to its bytes, and characters the
// page lacks become character references.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"

TEST(Cp1251, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(Cp1251::Encode(Cp1251::Decode(all)), all);
}

TEST(Cp1251, CyrillicAndSymbols) {
  EXPECT_EQ(Cp1251::Encode(QStringLiteral("АЯаяЁё№«»")), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8\xB9\xAB\xBB"));
  EXPECT_EQ(Cp1251::Decode(QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")), QStringLiteral("Привет"));
}

TEST(Cp1251, MissingCharactersBecomeReferences) {
  EXPECT_EQ(Cp1251::Encode(QStringLiteral("a\u00E9b")), QByteArray("a&#233;b"));
  EXPECT_EQ(Cp1251::Encode(QString::fromUcs4(U"\U0001F600")), QByteArray("&#128512;"));
  EXPECT_EQ(Cp1251::ByteOf(U'\u00E9'), -1);
}

TEST(Cp1251, CodeSumCountsEncodedBytes) {
  EXPECT_EQ(Cp1251::CodeSum(QStringLiteral("AB")), 65 + 66);
  EXPECT_EQ(Cp1251::CodeSum(QStringLiteral("Я")), 0xDF);
}
