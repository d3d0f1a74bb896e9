// Slices that share a buffer: they read and end like any QString, a change copies them,
// they outlive their pool, and a pool that is full decodes into texts of their own.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "platform/SharedText.h"

namespace {
bool SameBuffer(const QString &a, const QString &b) { return a.data_ptr().d && a.data_ptr().d == b.data_ptr().d; }
}  // namespace

TEST(SharedText, PoolSlicesShareOneBufferEndInZeroAndCopyOnChange) {
  QString first, second, empty;
  {
    TextPool pool(32);
    first = pool.Decode("\xCF\xF0\xE8");  // "При"
    second = pool.Decode("abc");
    empty = pool.Decode("");
  }
  EXPECT_EQ(first, QStringLiteral("При"));
  EXPECT_EQ(second, QStringLiteral("abc"));
  EXPECT_TRUE(SameBuffer(first, second));
  EXPECT_EQ(first.utf16()[first.size()], 0);
  EXPECT_EQ(second.utf16()[second.size()], 0);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.isNull());

  QString changed = first;
  changed[0] = u'X';
  changed.append(QStringLiteral("long tail that does not fit after it"));
  EXPECT_EQ(first, QStringLiteral("При"));
  EXPECT_EQ(second, QStringLiteral("abc"));
  // The last owner of a slice changes it where it lies, over the 0 and what followed.
  QString last = second;
  second = QString();
  first = QString();
  last.append(QStringLiteral("de"));
  EXPECT_EQ(last, QStringLiteral("abcde"));
  EXPECT_EQ(last.utf16()[last.size()], 0);
}

TEST(SharedText, ScrambledBytesGoThroughTheTableAndAFullPoolStillDecodes) {
  unsigned char table[256];
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b == 'a' ? 'z' : b);
  TextPool pool(6);
  const QString fits = pool.Decode("abc", table);
  const QString over = pool.Decode("aaaa", table);  // 3 + 1 used, 4 + 1 more do not fit
  EXPECT_EQ(fits, QStringLiteral("zbc"));
  EXPECT_EQ(over, QStringLiteral("zzzz"));
  EXPECT_FALSE(SameBuffer(fits, over));
  EXPECT_EQ(TextPool().Decode("x"), QStringLiteral("x"));
}

TEST(SharedText, SlicesAndJoins) {
  const QString text = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") + QChar(0) + QStringLiteral("ef");
  const QString ab = SharedText::Slice(text, 0, 2);
  const QString cd = SharedText::Slice(text, 3, 2);
  const QString ef = SharedText::Slice(text, 6, 2);
  EXPECT_TRUE(SameBuffer(ab, text));
  EXPECT_TRUE(SameBuffer(ef, text));
  // "bc" is followed by no 0 in the buffer: it is copied.
  const QString c = SharedText::Slice(text, 3, 1);
  EXPECT_EQ(c, QStringLiteral("c"));
  EXPECT_FALSE(SameBuffer(c, text));
  EXPECT_EQ(SharedText::Slice(text, 6, 100), QStringLiteral("ef"));
  EXPECT_EQ(SharedText::Slice(text, -3, 2), QStringLiteral("ab"));
  EXPECT_FALSE(SharedText::Slice(QString(), 0, 0).isNull());

  QString joined = ab;
  EXPECT_FALSE(SharedText::Join(joined, ef));  // not next to it
  EXPECT_EQ(joined, QStringLiteral("ab"));
  ASSERT_TRUE(SharedText::Join(joined, cd));
  ASSERT_TRUE(SharedText::Join(joined, ef));
  EXPECT_EQ(joined, text);
  QString copy = QStringLiteral("ab");
  EXPECT_FALSE(SharedText::Join(copy, cd));  // another buffer
  QString literal = QStringLiteral("ab");    // owns no buffer
  EXPECT_FALSE(SharedText::Join(literal, QString()));
}
