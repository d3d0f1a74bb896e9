// Slices that share a buffer: they read and end like any QString, a change copies them,
// they outlive their mirror, and letting go of many gives every reference back once.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "platform/SharedText.h"

namespace {
bool SameBuffer(const QString &a, const QString &b) { return a.data_ptr().d && a.data_ptr().d == b.data_ptr().d; }
}  // namespace

TEST(SharedText, MirrorLinesShareOneBufferEndInZeroAndCopyOnChange) {
  QString first, second, empty;
  {
    LineMirror mirror("\xCF\xF0\xE8\r\nabc\n\n");  // "При", "abc", ""
    first = mirror.Line(0, 3);
    second = mirror.Line(5, 8);
    empty = mirror.Line(9, 9);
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

// Texts let go together give back their buffers' references: a buffer goes with the
// last of its texts, wherever that is, and one still held elsewhere stays.
TEST(SharedText, ReleaseGivesBackEveryReferenceOnce) {
  QString kept;
  {
    QList<QString> texts;
    {
      LineMirror mirror("a\nbb\nccc\n");
      texts = {mirror.Line(0, 1), mirror.Line(2, 4), QStringLiteral("own") + QString::number(1), mirror.Line(5, 8)};
    }
    kept = texts[1];
    SharedText::Release release;
    for (QString &t : texts) release.Add(t);
    for (const QString &t : texts) EXPECT_TRUE(t.isNull());
  }
  EXPECT_EQ(kept, QStringLiteral("bb"));
  EXPECT_FALSE(kept.data_ptr().isShared());
  kept.append(u'!');
  EXPECT_EQ(kept, QStringLiteral("bb!"));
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

// A mirror of random bytes over several blocks, made with and without the wide
// instructions: every line reads as the plain decoding of its bytes through the table in
// use, ends in a 0, is found where a plain search finds its end, and outlives the mirror;
// a table set part way applies from there on.
TEST(SharedText, MirrorLinesReadAsTheirBytesDecodedThroughTheTable) {
  QByteArray bytes(50000, Qt::Uninitialized);
  quint32 seed = 23;
  for (char &b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    const unsigned v = seed >> 24;
    b = static_cast<char>(v < 12 ? (v % 2 ? '\n' : '\r') : v);
  }
  bytes.replace(1000, 3000, QByteArray(3000, 'x'));  // a line longer than a word of ends
  // CR LF pairs across a word of ends and across a block made at once; a CR without a LF
  // at the end of a word and at the end of the bytes.
  for (qsizetype at : {63, 16383, 32767}) {
    bytes[at] = '\r';
    bytes[at + 1] = '\n';
  }
  bytes[127] = '\r';
  bytes[128] = 'x';
  bytes[bytes.size() - 1] = '\r';
  unsigned char first[256], second[256];
  for (int b = 0; b < 256; ++b) {
    first[b] = static_cast<unsigned char>(255 - b);
    second[b] = static_cast<unsigned char>((b * 7 + 3) % 256);
  }
  const qsizetype switchAt = 30001;
  auto decoded = [&](qsizetype from, qsizetype to) {
    QByteArray through(to - from, Qt::Uninitialized);
    for (qsizetype i = from; i < to; ++i)
      through[i - from] = static_cast<char>((i < switchAt ? first : second)[static_cast<unsigned char>(bytes[i])]);
    return Cp1251::Decode(through);
  };
  for (bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide" : "plain");
    LineMirror::UseWideBlocks(wide);
    QList<QString> texts;
    QList<QString> expected;
    {
      LineMirror mirror(bytes, first);
      qsizetype at = 0;
      bool switched = false;
      while (at < bytes.size()) {
        if (!switched && at >= switchAt - 200) {
          // Lines from here on were read ahead through the first table.
          mirror.SetTable(second, switchAt);
          switched = true;
          while (at < switchAt) ++at;
        }
        qsizetype plainEnd = at;
        while (plainEnd < bytes.size() && bytes[plainEnd] != '\r' && bytes[plainEnd] != '\n') ++plainEnd;
        qsizetype next = 0;
        const qsizetype end = mirror.LineEnd(at, &next);
        ASSERT_EQ(end, plainEnd) << at;
        const bool pair = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        ASSERT_EQ(next, end + (pair ? 2 : 1)) << end;
        ASSERT_EQ(mirror.NextStart(end), next) << end;
        texts.append(mirror.Line(at, end));
        expected.append(decoded(at, end));
        at = end + 1;
      }
    }
    ASSERT_EQ(texts.size(), expected.size());
    for (qsizetype k = 0; k < texts.size(); ++k) {
      ASSERT_EQ(texts[k], expected[k]) << k;
      EXPECT_EQ(texts[k].utf16()[texts[k].size()], 0);
    }
  }
  LineMirror::UseWideBlocks(true);
}

// A mirror of many megabytes places its text on huge-page boundaries within a larger
// buffer: its first and last lines and one between read as their bytes, in one buffer.
TEST(SharedText, ALargeMirrorReadsToItsEnds) {
  QByteArray bytes;
  int lines = 0;
  while (bytes.size() < 4'500'000) bytes += "line " + QByteArray::number(lines++) + "\r\n";
  bytes += "last";
  LineMirror mirror(bytes);
  auto line = [&](qsizetype from) {
    const qsizetype end = mirror.LineEnd(from);
    return mirror.Line(from, end);
  };
  const QString first = line(0);
  const qsizetype middleAt = bytes.indexOf("line 300000\r\n");
  ASSERT_GT(middleAt, 0);
  const QString middle = line(middleAt);
  const QString last = line(bytes.size() - 4);
  EXPECT_EQ(first, QStringLiteral("line 0"));
  EXPECT_EQ(middle, QStringLiteral("line 300000"));
  EXPECT_EQ(last, QStringLiteral("last"));
  EXPECT_EQ(last.utf16()[last.size()], 0);
  EXPECT_TRUE(SameBuffer(first, last));
  EXPECT_EQ(last.constData() - first.constData(), bytes.size() - 4);
}
