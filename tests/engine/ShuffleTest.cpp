// Answer shuffling: a new display order per question and column, the expected answer of
// ordering and matching questions in display letters, and the pupil's traces cleared.
#include <QSet>
#include <gtest/gtest.h>

#include "RunRoom.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "platform/Clock.h"

namespace {

// CountOtvetov is the highest answer index, not the number of answers, hence the inclusive loop.
// Matching questions keep their right-hand column from index 10 on.
QList<int> Column(const clsTest &q, int offset) {
  QList<int> c;
  for (int i = 0; i <= q.CountOtvetov; ++i) c << q.ListIndexOtvetov(offset + i);
  return c;
}

// Sorts its own copy, then wants each value to equal its index: {2, 0, 1} passes, {0, 0, 2} fails
// at index 1.
bool IsPermutation(QList<int> c) {
  std::sort(c.begin(), c.end());
  for (int i = 0; i < c.size(); ++i)
    if (c[i] != i) return false;
  return true;
}

// The expected answers by their definition: ordering, the letter of the position that
// shows answer k, for k from 0; matching, pair i + 1 and the letter of the right-hand
// position that shows the partner of left item i.
QString ExpectedOrdering(const clsTest &q) {
  QString s;
  // Inverts the column: in {2, 0, 1} answer 0 stands at position 1, answer 1 at 2 and answer 2 at
  // 0, so letters 1, 2, 0 are taken, counted from 0.
  for (int k = 0; k <= q.CountOtvetov; ++k) s += Txt().BukvyOtvetov[Column(q, 0).indexOf(k)];
  return s;
}

QString ExpectedMatching(const clsTest &q) {
  QString s;
  // With left {1, 0} and right {0, 1}, the first row shows item 1, whose partner stands at right
  // position 1: "1" and letter 1. The second row gives "2" and letter 0.
  for (int i = 0; i <= q.CountOtvetov; ++i)
    s += QString::number(i + 1) + Txt().BukvyOtvetov[Column(q, 10).indexOf(q.ListIndexOtvetov(i))];
  return s;
}

TEST(Shuffle, ChoiceGetsADisplayOrderAndKeepsItsKey) {
  RunRoom room;
  const int q = room.AddChoice(5, {1, 3});
  PerestanovkaOtvetovM::ShuffleAnswers(q);
  EXPECT_TRUE(IsPermutation(Column(room.Question(q), 0)));
  // The key stays indexed by the answer's original number, so it is read without the display
  // order.
  EXPECT_EQ(room.Question(q).ListNomeraOtvetov(1), 1);
  EXPECT_EQ(room.Question(q).ListNomeraOtvetov(3), 1);
  EXPECT_EQ(room.Question(q).ListNomeraOtvetov(0), 0);
}

TEST(Shuffle, ATypedQuestionIsOnlyCleared) {
  RunRoom room;
  const int q = room.AddTyped({QStringLiteral("дом")});
  clsTest &question = room.Question(q);
  // The index 7 and the alphabet xyz are markers that must survive; the pupil's fields set after
  // them must not.
  question.AddIndexOtvetov(0, 7);
  question.AlfavitOtveta = QStringLiteral("xyz");
  question.OtvetUchenika = QStringLiteral("дым");
  question.OtvetDan = 1;
  question.AddNomeraDannyhOtvetov(0, 1);
  PerestanovkaOtvetovM::ShuffleAnswers(q);
  EXPECT_EQ(question.ListIndexOtvetov(0), 7);
  EXPECT_EQ(question.AlfavitOtveta, QStringLiteral("xyz"));
  EXPECT_EQ(question.TextovyjOtvet, QStringLiteral("дом"));
  EXPECT_EQ(question.OtvetUchenika, QString());
  EXPECT_EQ(question.OtvetDan, 0);
  EXPECT_EQ(question.ListNomeraDannyhOtvetov(0), 0);
}

TEST(Shuffle, OrderingAndMatchingExpectTheirDisplayLetters) {
  for (int language : {0, 1}) {
    RunRoom room(language);
    for (int second = 0; second < 40; second += 7) {
      Clock::FixForTesting(36000 + second);
      const int ordering = room.AddOrdering(4);
      const int matching = room.AddMatching(10);
      PerestanovkaOtvetovM::ShuffleAnswers(ordering);
      PerestanovkaOtvetovM::ShuffleAnswers(matching);
      const clsTest &o = room.Question(ordering);
      const clsTest &m = room.Question(matching);
      // These stop the test before the helpers look values up: indexOf gives -1 for a value absent
      // from the column, which is no letter index.
      ASSERT_TRUE(IsPermutation(Column(o, 0)));
      ASSERT_TRUE(IsPermutation(Column(m, 0)));
      ASSERT_TRUE(IsPermutation(Column(m, 10)));
      EXPECT_EQ(o.TextovyjOtvet, ExpectedOrdering(o));
      EXPECT_EQ(m.TextovyjOtvet, ExpectedMatching(m));
      EXPECT_EQ(o.AlfavitOtveta, Txt().BukvyOtvetov);
      EXPECT_EQ(m.AlfavitOtveta, Txt().BukvyOtvetov + QStringLiteral("0123456789"));
      // Nine pairs of two characters and one of three: 18 + 3 = 21.
      EXPECT_EQ(m.TextovyjOtvet.size(), 21) << "pair 10 takes two digits";
    }
  }
}

TEST(Shuffle, ColumnsAndQuestionsShuffledInTheSameSecondDiffer) {
  RunRoom room;
  QSet<QString> lefts;
  int sameColumns = 0;
  for (int i = 0; i < 12; ++i) {
    const int q = room.AddMatching(5);
    PerestanovkaOtvetovM::ShuffleAnswers(q);
    const QList<int> left = Column(room.Question(q), 0);
    sameColumns += left == Column(room.Question(q), 10) ? 1 : 0;
    QString key;
    // Indexes run from 0 to 4 here, one digit each, so equal strings mean equal orders.
    for (int x : left) key += QString::number(x);
    lefts.insert(key);
  }
  // Two orders of five items may coincide by chance, so single matches are allowed; only 12 out of
  // 12 fails.
  EXPECT_LT(sameColumns, 12);
  EXPECT_GT(lefts.size(), 1);
}

TEST(Shuffle, ANewRunClearsThePupilsAnswer) {
  RunRoom room;
  const int q = room.AddOrdering(3);
  PerestanovkaOtvetovM::ShuffleAnswers(q);
  clsTest &question = room.Question(q);
  question.OtvetUchenika = question.TextovyjOtvet;
  question.OtvetDan = 1;
  question.VernyeOtvety = 3;
  question.AddNomeraDannyhOtvetov(2, 1);
  PerestanovkaOtvetovM::ShuffleAnswers(q);
  EXPECT_EQ(question.OtvetUchenika, QString());
  EXPECT_EQ(question.OtvetDan, 0);
  EXPECT_EQ(question.VernyeOtvety, 0);
  EXPECT_EQ(question.ListNomeraDannyhOtvetov(2), 0);
  // Compared with the order now in place, because the second shuffle may have moved the answers.
  EXPECT_EQ(question.TextovyjOtvet, ExpectedOrdering(question));
}

}  // namespace
