// The whole test and the printable test: which questions they show, how they number
// them, and the answers they list with and without the correct ones.
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "platform/Clock.h"
#include "results/ShowAllTestM.h"
#include "results/ShowPrintTestM.h"

namespace {

// Takes count entries of the question's display order starting at index first. The offset matters
// for a matching question, whose left column starts at 0 and right column at 10.
QList<int> Order(const clsTest &q, int first, int count) {
  QList<int> order;
  for (int i = 0; i < count; ++i) order << q.ListIndexOtvetov(first + i);
  return order;
}

// The numbers of the printed questions, by their question texts "Вопрос N", in page order.
QList<int> PrintedQuestions(const QString &page) {
  QList<int> numbers;
  // The two captured numbers differ when a page shows part of the test: "1. Вопрос 11<br>" gives 1
  // to the numbering check and 11 to the list. A page without a match gives an empty list, so
  // callers must compare the result.
  static const QRegularExpression item(QStringLiteral("(\\d+)\\. Вопрос (\\d+)<br>"));
  int expected = 1;
  for (const QRegularExpressionMatch &m : item.globalMatch(page)) {
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(m.captured(1).toInt(), expected++) << "printed numbers run from 1";
    numbers << m.captured(2).toInt();
  }
  return numbers;
}

// The answers are all alike, so the questions are told apart by the number in their text.
void AddTypedTest(RunRoom &room, int count) {
  for (int i = 0; i < count; ++i) room.AddTyped({QStringLiteral("ответ")});
}

TEST(PrintedTest, GoldenPages) {
  const struct {
    int lang, fontSize, clock, withAnswers;
    const char *golden;
    QList<int> choice, order, left, right;
  } cases[] = {
      {0, 0, 10 * 3600 + 14, 1, "printed_ru.html", {0, 1, 3, 2}, {1, 2, 0}, {1, 0}, {1, 0}},
      {1, 2, 10 * 3600 + 21, 0, "printed_en.html", {1, 2, 3, 0}, {1, 0, 2}, {1, 0}, {1, 0}},
  };
  for (const auto &c : cases) {
    RunRoom room(c.lang);
    FixedFolders(c.fontSize);
    // The shuffle follows the time of day, so the clock is fixed before the page is printed; 10 *
    // 3600 + 14 is 10:00:14.
    Clock::FixForTesting(static_cast<float>(c.clock));
    // The order of these calls gives the question numbers used below: choice is 1, typed 2 and 3,
    // ordering 4, matching 5.
    room.AddChoice(4, {0, 2});
    room.AddTyped({QStringLiteral("кот")});
    room.AddTyped({QStringLiteral("кот"), QStringLiteral("cat")});
    room.AddOrdering(3);
    room.AddMatching(2);
    Results().PrintParam.TolkoPravOtvet = c.withAnswers;
    const QString page = ShowPrintTestM::ShowPrintTest();
    // The display orders that the shuffle gave at that time of day, as the golden page has them.
    ASSERT_EQ(Order(room.Question(1), 0, 4), c.choice);
    ASSERT_EQ(Order(room.Question(4), 0, 3), c.order);
    ASSERT_EQ(Order(room.Question(5), 0, 2), c.left);
    ASSERT_EQ(Order(room.Question(5), 10, 2), c.right);
    ExpectGolden(page, QLatin1String(c.golden));
    EXPECT_EQ(Engine().SpisokVoprosov, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
}

TEST(PrintedTest, SelectionOfQuestions) {
  RunRoom room;
  FixedFolders();
  AddTypedTest(room, 30);
  // A negative KWpr divides the test into that many tickets: 30 questions at -3 make three tickets
  // of ten.
  TheTest().KWpr = -3;
  PrintOptions &o = Results().PrintParam;

  o.Regim = 2;
  // Counted from 0, so 1 is the second ticket: questions 11 to 20.
  o.NomerBileta = 1;
  QString page = ShowPrintTestM::ShowPrintTest();
  EXPECT_TRUE(page.contains(QStringLiteral("class='name'>Проверка<br>Билет №2</td></table>")));
  EXPECT_EQ(PrintedQuestions(page), (QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

  o.Regim = 1;
  o.KolVoprosov = 4;
  // Also counted from 0: skipping 25 questions and taking 4 gives 26 to 29.
  o.NachatS = 25;
  EXPECT_EQ(PrintedQuestions(ShowPrintTestM::ShowPrintTest()), (QList<int>{26, 27, 28, 29}));

  // At random: the chosen questions, each once, in another order.
  o.Naugad = 1;
  o.KolVoprosov = 10;
  // Just ten questions remain after the first 20, so the drawn set is known and only its order is
  // left to chance.
  o.NachatS = 20;
  const QList<int> drawn = PrintedQuestions(ShowPrintTestM::ShowPrintTest());
  QList<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
  EXPECT_NE(drawn, sorted);
  // Naugad is still 1 here, so the check is on the number of questions and not on their order.
  o.Regim = 0;
  const QList<int> all = PrintedQuestions(ShowPrintTestM::ShowPrintTest());
  EXPECT_EQ(QSet<int>(all.begin(), all.end()).size(), 30);
  EXPECT_EQ(all.size(), 30);
}

// N questions from the first at random are drawn from the whole test: over twenty prints
// questions past the first N come up, every print N distinct questions of the test.
TEST(PrintedTest, NQuestionsFromTheFirstAtRandomDrawFromTheWholeTest) {
  RunRoom room;
  FixedFolders();
  AddTypedTest(room, 30);
  PrintOptions &o = Results().PrintParam;
  o.Regim = 1;
  o.Naugad = 1;
  o.KolVoprosov = 10;
  o.NachatS = 0;
  QSet<int> seen;
  for (int print = 0; print < 20; ++print) {
    const QList<int> drawn = PrintedQuestions(ShowPrintTestM::ShowPrintTest());
    ASSERT_EQ(drawn.size(), 10) << print;
    EXPECT_EQ(QSet<int>(drawn.begin(), drawn.end()).size(), 10) << print;
    for (const int q : drawn) {
      EXPECT_GE(q, 1);
      EXPECT_LE(q, 30);
      seen.insert(q);
    }
  }
  // A draw that merely reordered questions 1 to 10 would pass every check in the loop; this one
  // tells it apart.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int q) { return q > 10; }));
}

TEST(PrintedTest, EmptyAnswerTextsPrintAQuestionMark) {
  RunRoom room;
  FixedFolders();
  room.AddChoice(3, {1});
  // Blanks the same answer that is marked correct, so the question mark has to appear in the line
  // of correct answers.
  room.Question(1).AddOtvety(1, QString());
  Results().PrintParam.TolkoPravOtvet = 1;
  EXPECT_TRUE(ShowPrintTestM::ShowPrintTest().contains(QStringLiteral("1. Вопрос 1<br>Правильный ответ: а) ?<br><br>")));
}

TEST(WholeTest, GoldenPage) {
  RunRoom room;
  FixedFolders();
  TheTest().KWpr = -2;
  TheTest().TipOcenok = 2;
  TheTest().ShowBally = 1;
  room.AddTyped({QStringLiteral("ёлка")}, 1);
  room.AddTyped({QStringLiteral("кот"), QStringLiteral("cat")}, 2);
  room.AddTyped({QStringLiteral("дом")}, 3);
  room.AddTyped({QStringLiteral("да"), QStringLiteral("yes")}, 4);
  room.AddTyped({QStringLiteral("лишний")}, 5);
  // Starts from a nonzero mode, so the 0 expected below shows that building the page reset it.
  Shell().FormMode = -2;
  ExpectGolden(ShowAllTestM::ShowAllTest(), QStringLiteral("whole_test_ru.html"));
  EXPECT_EQ(Shell().FormMode, 0);
}

TEST(WholeTest, QuestionsBeyondTheLastWholeTicketAreLeftOut) {
  RunRoom room;
  FixedFolders();
  AddTypedTest(room, 30);
  // Four tickets of 30 / 4 = 7 whole questions cover 28, so 29 and 30 belong to no ticket.
  // Question 7 of ticket 4 is 3 * 7 + 7 = 28.
  TheTest().KWpr = -4;
  const QString page = ShowAllTestM::ShowAllTest();
  EXPECT_EQ(page.count(QStringLiteral("<td class='vopros'>Вопрос ")), 28);
  EXPECT_TRUE(page.contains(QStringLiteral(">Билет №4; Вопрос №7</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral(">Вопрос 28</td>")));
  EXPECT_FALSE(page.contains(QStringLiteral(">Вопрос 29</td>")));
}

}  // namespace
