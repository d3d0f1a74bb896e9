// The pupil's answer sheet: the answered questions of a run in run order with the
// pupil's answers as text, and the footer with surname, date and time.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "results/EndTestShowWoprOtvM.h"

namespace {

// Five questions, run in the order 3, 1, 5, 2, 4; question 5 is left unanswered.
void FinishedRun(RunRoom &room, bool english) {
  room.AddChoice(4, {1});
  room.AddTyped({QStringLiteral("кот")});
  room.AddOrdering(3);
  room.AddMatching(3);
  room.AddChoice(3, {0});
  clsTest &choice = room.Question(1);
  clsTest &typed = room.Question(2);
  clsTest &order = room.Question(3);
  clsTest &match = room.Question(4);
  ShowInOrder(choice, {2, 0, 3, 1});
  choice.AddNomeraDannyhOtvetov(1, 1);
  choice.AddNomeraDannyhOtvetov(2, 1);
  typed.OtvetUchenika = QStringLiteral("a<b & c>");
  ShowInOrder(order, {1, 2, 0});
  order.OtvetUchenika = english ? QStringLiteral("cba") : QStringLiteral("вба");
  ShowInOrder(match, {2, 0, 1}, {1, 2, 0});
  match.OtvetUchenika = english ? QStringLiteral("1b2c3a") : QStringLiteral("1б2в3а");
  for (int q = 1; q <= 4; ++q) room.Question(q).OtvetDan = 1;
  RunOf({3, 1, 5, 2, 4});
  Results().FIOUchenika = QStringLiteral("Петров");
  Results().VremyaText = QStringLiteral("09:05:03");
}

TEST(AnswerSheetPage, GoldenPages) {
  {
    RunRoom room(0);
    FixedFolders(0);
    FinishedRun(room, false);
    ExpectGolden(EndTestShowWoprOtvM::ShowWoprOtv(), QStringLiteral("sheet_ru.html"));
  }
  {
    // English, text size 3, the second ticket of a test in two tickets.
    RunRoom room(1);
    FixedFolders(3);
    FinishedRun(room, true);
    TheTest().KWpr = -2;
    Engine().NomerBileta = 1;
    ExpectGolden(EndTestShowWoprOtvM::ShowWoprOtv(), QStringLiteral("sheet_en.html"));
  }
}

TEST(AnswerSheetPage, LettersThatNameNoAnswerShowThemselves) {
  RunRoom room;
  FixedFolders();
  room.AddOrdering(3);
  room.AddMatching(2);
  clsTest &order = room.Question(1);
  clsTest &match = room.Question(2);
  ShowInOrder(order, {0, 1, 2});
  ShowInOrder(match, {0, 1}, {1, 0});
  RunOf({1, 2});
  const struct {
    int position;
    QString answer;
    QString expected;
  } cases[] = {
      // Capitals typed on the exam sheet, a letter past the question's answers, too short.
      {1, QStringLiteral("ВБА"), QStringLiteral("1) В; 2) Б; 3) А")},
      {1, QStringLiteral("ак<"), QStringLiteral("1) шаг 0; 2) к; 3) &lt;")},
      {1, QStringLiteral("б"), QStringLiteral("1) шаг 1; 2) ; 3) ")},
      {2, QStringLiteral("1а2Б"), QStringLiteral("1) слева 0 - справа 1; 2) слева 1 - Б")},
      {2, QString(), QStringLiteral("1) слева 0 - ; 2) слева 1 - ")},
  };
  for (const auto &c : cases) {
    room.Question(c.position).OtvetUchenika = c.answer;
    EXPECT_TRUE(EndTestShowWoprOtvM::VoprosOtvetHTML(c.position)
                    .endsWith(QStringLiteral("<i>Ответ:</i> ") + c.expected + QStringLiteral("</td></table>")))
        << c.answer.toStdString();
  }
}

TEST(AnswerSheetPage, MatchingOfTenPairsReadsTheLetterAfterTen) {
  RunRoom room;
  FixedFolders();
  clsTest &match = room.Question(room.AddMatching(10));
  ShowInOrder(match, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  match.OtvetUchenika = QStringLiteral("1а2б3в4г5д6е7ж8з9и10к");
  RunOf({1});
  const QString block = EndTestShowWoprOtvM::VoprosOtvetHTML(1);
  EXPECT_TRUE(block.contains(QStringLiteral("1) слева 0 - справа 9; ")));
  EXPECT_TRUE(block.contains(QStringLiteral("; 10) слева 9 - справа 0</td>")));
}

}  // namespace
