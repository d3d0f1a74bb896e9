// The code page: every byte round-trips, Cyrillic maps to its bytes, and characters the
// page lacks become character references.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"

// Equality needs Decode to give each of the 256 bytes its own character: two bytes sharing one
// could not both come back.
TEST(Cp1251, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(Cp1251::Encode(Cp1251::Decode(all)), all);
}

TEST(Cp1251, CyrillicAndSymbols) {
  // А to я fill 0xC0 to 0xFF in order, but Ё and ё lie outside that run, at 0xA8 and 0xB8.
  EXPECT_EQ(Cp1251::Encode(QStringLiteral("АЯаяЁё№«»")), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8\xB9\xAB\xBB"));
  EXPECT_EQ(Cp1251::Decode(QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")), QStringLiteral("Привет"));
}

TEST(Cp1251, MissingCharactersBecomeReferences) {
  EXPECT_EQ(Cp1251::Encode(QStringLiteral("a\u00E9b")), QByteArray("a&#233;b"));
  // The QString holds this character as a surrogate pair, yet it must give one reference to the
  // whole code point, 0x1F600 = 128512.
  EXPECT_EQ(Cp1251::Encode(QString::fromUcs4(U"\U0001F600")), QByteArray("&#128512;"));
  EXPECT_EQ(Cp1251::ByteOf(U'\u00E9'), -1);
}

TEST(Cp1251, CodeSumCountsEncodedBytes) {
  EXPECT_EQ(Cp1251::CodeSum(QStringLiteral("AB")), 65 + 66);
  // Я is U+042F, 1071, but counts as its byte, 223; summed as a signed char it would give -33.
  EXPECT_EQ(Cp1251::CodeSum(QStringLiteral("Я")), 0xDF);
}

TEST(Cp1251, ReferencesResolveAsAPageShowsWhatEncodeWrote) {
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  const struct {
    // A number resolves only if Encode could have written it or pages remap it: 321 (Ł) does, 1051
    // (Л) has a byte and stays. 1114111 is the last code point, 55357 half a surrogate pair. After
    // a broken start, as in "&#&#321;", the next ampersand still opens a reference.
    QString text, shown;
  } cases[] = {
      {QString::fromLatin1(Cp1251::Encode(QStringLiteral("Łukasz Ærø ") + emoji)), QStringLiteral("Łukasz Ærø ") + emoji},
      {QStringLiteral("&#321;&#321;x&#321;"), QStringLiteral("ŁŁxŁ")},
      {QStringLiteral("&&#321;"), QStringLiteral("&Ł")},
      {QStringLiteral("&#&#321;"), QStringLiteral("&#Ł")},
      {QStringLiteral("&#65533;"), QStringLiteral("\uFFFD")},
      {QStringLiteral("&#1114111;"), QString::fromUcs4(U"\U0010FFFF")},
      // What a page shows for these numbers, as a reader of pages takes them.
      {QStringLiteral("&#128;&#159;&#129;"), QStringLiteral("€Ÿ\u0081")},
      // Never written by Encode: left as they stand.
      {QStringLiteral("&#1051;&#65;&#152;"), QStringLiteral("&#1051;&#65;&#152;")},
      {QStringLiteral("&#0321;&#x141;&#321 &#;&#"), QStringLiteral("&#0321;&#x141;&#321 &#;&#")},
      {QStringLiteral("&#1114112;&#55357;&#65535;&#65534;&#99999999;"),
       QStringLiteral("&#1114112;&#55357;&#65535;&#65534;&#99999999;")},
      {QStringLiteral("&amp;#321;"), QStringLiteral("&amp;#321;")},
      {QString(), QString()},
  };
  for (const auto &c : cases) EXPECT_EQ(Cp1251::ResolveReferences(c.text), c.shown) << c.text.toStdString();
}
