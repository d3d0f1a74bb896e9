// Judging answers: typed spellings, ticks on choice questions, ordering and matching,
// both ways of counting percent, and the count kept in learning mode.
#include <gtest/gtest.h>

#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/ProverkaOtvetovM.h"

namespace {

// `result` is 0 for right, 1 for partly right and 2 for wrong; `right` is the number of correct
// answers credited to the question.
struct Verdict {
  int result;
  int right;
};

// CheckAnswer leaves its verdict in the shared FormMode and the count in the question itself, so
// both are read straight after the call, before something else sets the mode.
Verdict Check(int question) {
  ProverkaOtvetovM::CheckAnswer(question);
  return {Shell().FormMode, TheTest().Vopros(question).VernyeOtvety};
}

// The answers at display positions in stored order, as the question page shows them
// before a shuffle.
void ShowInStoredOrder(clsTest &q) {
  // Positions 0 to 9 point to the answers of the same number, and 10 to 19 repeat them: position
  // 13 points to answer 3.
  for (int i = 0; i < 20; ++i) q.AddIndexOtvetov(i, i % 10);
}

TEST(AnswerCheck, TypedSpellings) {
  // Letter case is ignored and "е" equals "ё", but spaces count and so does the script of a
  // letter. Matching one of two spellings credits both, so `right` is 2 for "CAT".
  struct Case {
    QStringList spellings;
    QString typed;
    int result;
    int right;
  };
  const QList<Case> cases = {
      {{QStringLiteral("елка")}, QStringLiteral("Ёлка"), 0, 1},
      {{QStringLiteral("ёлка")}, QStringLiteral("ЕЛКА"), 0, 1},
      {{QStringLiteral("елка")}, QStringLiteral("елка "), 2, 0},
      {{QStringLiteral("елка")}, QStringLiteral(" елка"), 2, 0},
      {{QStringLiteral("елка")}, QStringLiteral("ёлки"), 2, 0},
      {{QStringLiteral("е")}, QStringLiteral("э"), 2, 0},
      {{QStringLiteral("кот"), QStringLiteral("cat")}, QStringLiteral("CAT"), 0, 2},
      {{QStringLiteral("кот"), QStringLiteral("cat")}, QStringLiteral("Кот"), 0, 2},
      {{QStringLiteral("кот"), QStringLiteral("cat")}, QStringLiteral("кoт"), 2, 0},  // a Latin "o"
      {{QStringLiteral("кот"), QStringLiteral("cat")}, QString(), 2, 0},
  };
  for (const Case &c : cases) {
    RunRoom room;
    const int q = room.AddTyped(c.spellings);
    room.Question(q).OtvetUchenika = c.typed;
    const Verdict v = Check(q);
    EXPECT_EQ(v.result, c.result) << c.typed.toStdString();
    EXPECT_EQ(v.right, c.right) << c.typed.toStdString();
    // The mark is at index 0 whichever spelling matched: "CAT" equals the second one, and it is
    // still the first entry that is set.
    EXPECT_EQ(room.Question(q).ListVerOtvety(0), c.result == 0 ? 1 : 0);
  }
}

TEST(AnswerCheck, TicksOnChoiceQuestions) {
  // Four answers; а and в (0 and 2) are correct.
  struct Case {
    QList<int> ticks;
    // With 1 each wrong tick takes away a correct one: 0, 2 and 1 ticked give 2 - 1 = 1, partly
    // right, while 0 and 1 give 1 - 1 = 0, wrong. With 0 the ticks must be exactly the correct
    // ones, and anything else counts 0.
    int counting;
    int result;
    int right;
  };
  const QList<Case> cases = {
      {{0, 2}, 1, 0, 2},
      {{0, 2}, 0, 0, 2},
      {{0}, 1, 1, 1},
      {{0}, 0, 2, 0},
      {{1}, 1, 2, 0},
      {{0, 1}, 1, 2, 0},
      {{0, 2, 1}, 1, 1, 1},
      {{0, 2, 1}, 0, 2, 0},
      // Ticking every answer never gives full marks.
      {{0, 1, 2, 3}, 1, 2, 0},
      {{0, 1, 2, 3}, 0, 2, 0},
      {{}, 1, 2, 0},
  };
  for (const Case &c : cases) {
    RunRoom room;
    TheTest().PodschetProcentov = c.counting;
    const int q = room.AddChoice(4, {0, 2});
    ShowInStoredOrder(room.Question(q));
    for (int j : c.ticks) room.Question(q).AddNomeraDannyhOtvetov(j, 1);
    const Verdict v = Check(q);
    EXPECT_EQ(v.result, c.result) << c.ticks.size() << " ticks, counting " << c.counting;
    EXPECT_EQ(v.right, c.right) << c.ticks.size() << " ticks, counting " << c.counting;
    // The ticked correct answers are marked.
    EXPECT_EQ(room.Question(q).ListVerOtvety(0), c.ticks.contains(0) ? 1 : 0);
    // Answer 1 is not a correct one, so it stays unmarked even in the cases that tick it.
    EXPECT_EQ(room.Question(q).ListVerOtvety(1), 0);
  }
}

TEST(AnswerCheck, TicksFollowAnswersWhateverTheirDisplayOrder) {
  RunRoom room;
  TheTest().PodschetProcentov = 1;
  const int q = room.AddChoice(3, {2});
  clsTest &question = room.Question(q);
  question.AddIndexOtvetov(0, 2);
  question.AddIndexOtvetov(1, 0);
  question.AddIndexOtvetov(2, 1);
  // The tick is stored under the answer's own number, not its place on the page. Answer 2 is shown
  // first here; read as a display position, 2 would mean answer 1 and the verdict would be wrong.
  question.AddNomeraDannyhOtvetov(2, 1);
  EXPECT_EQ(Check(q).result, 0);
  EXPECT_EQ(question.ListVerOtvety(2), 1);
}

TEST(AnswerCheck, OrderingAndMatching) {
  struct Case {
    // 1 is ordering, compared letter by letter: "ваб" against "вба" has just the first in place,
    // and a letter beyond the key's length is ignored. 2 is matching, compared pair by pair, so
    // "1б2в3а" against "1б2а3в" has one pair right.
    int kind;
    QString key;
    QString answer;
    int counting;
    int result;
    int right;
  };
  const QString tenPairs = QStringLiteral("1в2а3б4г5д6е7ж8з9и10к");
  QString tenthWrong = tenPairs;
  // Changes the partner of 10 from "к" to "а", so nine of ten pairs stay right. It also checks
  // that the two-digit number is read as one.
  tenthWrong.back() = QChar(0x0430);  // "а"
  const QList<Case> cases = {
      {1, QStringLiteral("вба"), QStringLiteral("вба"), 0, 0, 3},
      {1, QStringLiteral("вба"), QStringLiteral("ВБА"), 0, 0, 3},
      {1, QStringLiteral("вба"), QStringLiteral("ваб"), 1, 1, 1},
      {1, QStringLiteral("вба"), QStringLiteral("ваб"), 0, 2, 0},
      {1, QStringLiteral("вба"), QStringLiteral("вб"), 1, 1, 2},
      {1, QStringLiteral("вба"), QStringLiteral("вбаг"), 1, 0, 3},
      {2, QStringLiteral("1б2а3в"), QStringLiteral("1б2а3в"), 0, 0, 3},
      {2, QStringLiteral("1б2а3в"), QStringLiteral("1б2в3а"), 1, 1, 1},
      {2, QStringLiteral("1б2а3в"), QStringLiteral("1б2в3а"), 0, 2, 0},
      {2, tenPairs, tenPairs, 0, 0, 10},
      {2, tenPairs, tenthWrong, 1, 1, 9},
      {2, tenPairs, tenthWrong, 0, 2, 0},
  };
  for (const Case &c : cases) {
    RunRoom room;
    TheTest().PodschetProcentov = c.counting;
    // A pair takes two characters, and the whole-number division absorbs the extra digit of 10: 21
    // characters still give 10 pairs.
    const int pairs = c.kind == 1 ? static_cast<int>(c.key.size()) : static_cast<int>(c.key.size() / 2);
    const int q = c.kind == 1 ? room.AddOrdering(pairs) : room.AddMatching(pairs);
    ShowInStoredOrder(room.Question(q));
    room.Question(q).TextovyjOtvet = c.key;
    room.Question(q).OtvetUchenika = c.answer;
    const Verdict v = Check(q);
    EXPECT_EQ(v.result, c.result) << c.answer.toStdString() << " counting " << c.counting;
    EXPECT_EQ(v.right, c.right) << c.answer.toStdString() << " counting " << c.counting;
  }
}

TEST(AnswerCheck, LearningModeKeepsTheCountOfTheFirstAnswer) {
  RunRoom room;
  TheTest().PodschetProcentov = 1;
  Engine().TekRegim = 1;
  const int q = room.AddChoice(3, {0, 1});
  clsTest &question = room.Question(q);
  ShowInStoredOrder(question);
  question.AddNomeraDannyhOtvetov(0, 1);
  // One of two correct answers is ticked, so the result is partly right and the count kept from
  // here on is 1.
  EXPECT_EQ(Check(q).result, 1);
  // Marks the question as already answered. The second check then gives a new verdict, 0, but
  // leaves the count at 1.
  question.OtvetDan = 1;
  question.AddNomeraDannyhOtvetov(1, 1);
  const Verdict second = Check(q);
  EXPECT_EQ(second.result, 0);
  EXPECT_EQ(second.right, 1);
  EXPECT_EQ(question.ObuchenieVoprosPeroyden, 1);
  // The exam sheet records every answer, in learning mode too.
  ProverkaOtvetovM::CheckAnswer(q, true);
  // Both correct answers are ticked by now, so recording again raises the count from the kept 1 to
  // 2.
  EXPECT_EQ(question.VernyeOtvety, 2);
}

TEST(AnswerCheck, AnEmptySlotIsRightWithNothingToCount) {
  RunRoom room;
  // Three questions are declared and none is filled in, so slot 2 has no answers to compare; it
  // passes with a count of 0.
  TheTest().KolVoprosov = 3;
  const Verdict v = Check(2);
  EXPECT_EQ(v.result, 0);
  EXPECT_EQ(v.right, 0);
}

}  // namespace
