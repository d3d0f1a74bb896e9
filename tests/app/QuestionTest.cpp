// A question's answers and answer arrays read back exactly what was written, in any
// order, from texts of their own or slices of a read file, and a copy is independent.
#include <QRandomGenerator>
#include <array>
#include <gtest/gtest.h>

#include "app/clsTest.h"
#include "platform/SharedText.h"

namespace {
// The answers as ten separate texts, beside the question under test.
struct Reference {
  // A default QString is null, which is also what an answer never set must read as.
  std::array<QString, 10> answers;
};

void ExpectSame(const clsTest &q, const Reference &r, const char *step) {
  // Runs from -1 to 10 to cover one index past either end, where a null text is expected.
  for (int i = -1; i <= 10; ++i) {
    const QString expected = i >= 0 && i < 10 ? r.answers[static_cast<size_t>(i)] : QString();
    SCOPED_TRACE(testing::Message() << step << ", answer " << i);
    EXPECT_EQ(q.ListOtvety(i), expected);
    // QString's == treats null and empty as equal, so the difference needs a check of its own.
    EXPECT_EQ(q.ListOtvety(i).isNull(), expected.isNull());
  }
}
}  // namespace

TEST(Question, AnswersReadBackWhateverOrderAndSourceTheyCameFrom) {
  // Texts of a decoded file, one after another, and texts of their own, empty and null.
  QByteArray lines;
  for (int i = 0; i < 40; ++i) lines += QByteArray("answer ") + QByteArray::number(i) + '\n';
  QList<QString> texts;
  {
    // The mirror ends with this block, while the texts cut from it are used until the end of the
    // test and must outlive it.
    LineMirror file(lines);
    for (qsizetype from = 0; from < lines.size();) {
      const qsizetype end = file.LineEnd(from);
      texts.append(file.Line(from, end));
      // Steps over the newline: the first line, "answer 0", ends at 8 and the next starts at 9.
      from = end + 1;
    }
  }
  texts.append(QString());
  texts.append(QString(""));
  texts.append(QStringLiteral("своё"));
  texts.append(QString(QChar(0)) + QStringLiteral("zero inside"));

  // In file order, as the reader gives them: answers 0 to 3 are lines 0 to 3.
  clsTest read;
  Reference readRef;
  for (int i = 0; i < 4; ++i) {
    read.AddOtvety(i, texts[i]);
    readRef.answers[static_cast<size_t>(i)] = texts[i];
  }
  ExpectSame(read, readRef, "in file order");

  // The fixed seed repeats the same changes on each run, up to 200 rounds of 12, so a failure can
  // be reproduced.
  QRandomGenerator random(23);
  for (int round = 0; round < 200; ++round) {
    clsTest q = read;
    Reference r = readRef;
    for (int step = 0; step < 12; ++step) {
      const int kind = random.bounded(10);
      if (kind == 0) {
        q.ClearOtvety();
        r = Reference();
      } else {
        // Gives -1 to 10, the upper bound being excluded. The reference skips the two outside
        // indexes, so the question has to ignore them as well.
        const int i = random.bounded(-1, 11);
        const QString &text = texts[random.bounded(static_cast<int>(texts.size()))];
        q.AddOtvety(i, text);
        if (i >= 0 && i < 10) r.answers[static_cast<size_t>(i)] = text;
      }
      ExpectSame(q, r, "after a change");
      if (testing::Test::HasFailure()) return;
    }
    ExpectSame(read, readRef, "the copied question");
  }
}

TEST(Question, AnswerArraysKeepTheirRangesAndCopiesAreIndependent) {
  clsTest q;
  struct Array {
    const char *name;
    int size;
    void (clsTest::*add)(int, int);
    int (clsTest::*list)(int) const;
  } arrays[] = {
      {"IndexOtvetov", 20, &clsTest::AddIndexOtvetov, &clsTest::ListIndexOtvetov},
      {"NomeraOtvetov", 10, &clsTest::AddNomeraOtvetov, &clsTest::ListNomeraOtvetov},
      {"NomeraDannyhOtvetov", 10, &clsTest::AddNomeraDannyhOtvetov, &clsTest::ListNomeraDannyhOtvetov},
  };
  for (const Array &a : arrays) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ((q.*a.list)(0), 0);
    (q.*a.add)(-1, 5);
    (q.*a.add)(a.size, 5);
    (q.*a.add)(a.size - 1, -7);
    (q.*a.add)(0, 0);
    // Writes just outside the range must be dropped and reads there give 0, while -7 in the last
    // slot shows that negative numbers are kept.
    EXPECT_EQ((q.*a.list)(-1), 0);
    EXPECT_EQ((q.*a.list)(a.size), 0);
    EXPECT_EQ((q.*a.list)(a.size - 1), -7);
    EXPECT_EQ((q.*a.list)(0), 0);
    clsTest copy = q;
    (copy.*a.add)(a.size - 1, 3);
    EXPECT_EQ((q.*a.list)(a.size - 1), -7);
    EXPECT_EQ((copy.*a.list)(a.size - 1), 3);
  }
  // The loop left -7 in the last slot of each array. Clearing two of them must leave IndexOtvetov
  // alone.
  q.ClearNomeraDannyhOtvetov();
  q.ClearNomeraOtvetov();
  EXPECT_EQ(q.ListNomeraDannyhOtvetov(9), 0);
  EXPECT_EQ(q.ListNomeraOtvetov(9), 0);
  EXPECT_EQ(q.ListIndexOtvetov(19), -7);

  q.VernyeOtvety = 2;
  // Only 0 and 9 are in range, so the sum of 2 below stands for one mark in each of those slots.
  for (int i : {-1, 0, 9, 10}) q.AddVerOtvety(i);
  EXPECT_EQ(q.ListVerOtvety(0) + q.ListVerOtvety(9), 2);
  EXPECT_EQ(q.ListVerOtvety(1) + q.ListVerOtvety(-1) + q.ListVerOtvety(10), 0);
  q.ClearVerOtvety();
  EXPECT_EQ(q.ListVerOtvety(0) + q.ListVerOtvety(9) + q.VernyeOtvety, 0);

  // Clearing the answers must also reset the three fields and NomeraOtvetov, so each is given a
  // nonzero value first.
  q.AddOtvety(2, QStringLiteral("b"));
  q.CountOtvetov = 2;
  q.PerestanovkaOtvetov = 1;
  q.ObuchenieVoprosPeroyden = 1;
  q.AddNomeraOtvetov(2, 1);
  q.ClearOtvety();
  EXPECT_TRUE(q.ListOtvety(2).isNull());
  EXPECT_EQ(q.CountOtvetov + q.PerestanovkaOtvetov + q.ObuchenieVoprosPeroyden + q.ListNomeraOtvetov(2), 0);
}
