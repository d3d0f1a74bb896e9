// The question page: its header, the answers of each kind as links or as a list for the
// key panel, the ticks, the placed answers and the buttons.
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"

namespace {

QStringList Links(RunRoom &room) { return PageClicker::PseudoLinks(room.View()); }

TEST(QuestionPage, HeaderCountsTheQuestionsLeft) {
  for (int bezOtveta : {0, 1}) {
    RunRoom room;
    Model().BezOtveta = bezOtveta;
    TheTest().TipOcenok = 2;
    TheTest().ShowBally = 1;
    for (int i = 0; i < 7; ++i) room.AddChoice(3, {0}, 3);
    room.Start();
    room.AnswerRightly();
    room.AnswerRightly();
    const QString head = Engine().QuestionPageHead + QStringLiteral("Вопрос №3");
    ASSERT_TRUE(room.TestPage().startsWith(head));
    const QString rest = room.TestPage().mid(head.size(), 60);
    EXPECT_TRUE(rest.startsWith(bezOtveta == 0 ? QStringLiteral("; Без ответа 5 (Баллы: 3)</td></table>")
                                               : QStringLiteral("; Осталось выполнить 4 (Баллы: 3)</td></table>")))
        << rest.toStdString();
  }
}

TEST(QuestionPage, ChoiceTicks) {
  RunRoom room;
  room.AddChoice(4, {2});
  room.AddChoice(4, {0, 3});
  room.Start();
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtVyberiteOdinOtvet));
  EXPECT_EQ(Links(room), (QStringList{"otve0", "otve1", "otve2", "otve3", "prio"}));
  room.Click(QStringLiteral("otve1"));
  room.Click(QStringLiteral("otve2"));
  // A chosen single answer is no link; the others are.
  EXPECT_EQ(Links(room), (QStringList{"otve0", "otve1", "otve3", "prio"}));
  EXPECT_EQ(room.TestPage().count(QStringLiteral("Galochka_blue.png")), 1);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("</td><td class='otvety'>в) ")));
  room.Click(QStringLiteral("prio"));
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtVyberiteNeskolkoOtvetov));
  room.Click(QStringLiteral("otve1"));
  // One tick on a question of several correct answers is refused.
  room.Click(QStringLiteral("prio"));
  EXPECT_EQ(room.windows.messages.last().text, QStringLiteral("Выберите несколько ответов."));
  EXPECT_EQ(Engine().KolOtvechennyh, 1);
  room.Click(QStringLiteral("otve1"));
  EXPECT_EQ(room.TestPage().count(QStringLiteral("Galochka_blue.png")), 0) << "a second click takes the tick away";
  room.Click(QStringLiteral("otve0"));
  room.Click(QStringLiteral("otve3"));
  room.Click(QStringLiteral("otve2"));
  EXPECT_EQ(room.TestPage().count(QStringLiteral("Galochka_blue.png")), 3);
  EXPECT_EQ(Links(room), (QStringList{"otve0", "otve1", "otve2", "otve3", "prio"}));
}

TEST(QuestionPage, NoTickNoAnswer) {
  RunRoom room;
  room.AddChoice(3, {0});
  room.Start();
  room.Click(QStringLiteral("prio"));
  EXPECT_EQ(room.windows.messages.last().text, QStringLiteral("Вы не выбрали ответ."));
  EXPECT_EQ(Engine().KolOtvechennyh, 0);
  EXPECT_EQ(room.PageId(), 2);
}

TEST(QuestionPage, OrderingPlacesAnswersOneByOne) {
  RunRoom room;
  room.AddOrdering(3);
  room.AddOrdering(3);
  room.Start();
  EXPECT_EQ(Links(room), (QStringList{"move0", "move1", "move2", "klav"}));
  room.Click(QStringLiteral("move1"));
  room.Click(QStringLiteral("move0"));
  EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("ба"));
  const QString page = room.TestPage();
  EXPECT_LT(page.indexOf(QStringLiteral("<br>б) ")), page.indexOf(QStringLiteral("<br>а) ")));
  EXPECT_TRUE(page.contains(QStringLiteral("Выберите ответы в правильном порядке:")));
  EXPECT_EQ(Links(room), (QStringList{"move2", "sbrs", "klav"}));
  room.Click(QStringLiteral("move2"));
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("Выберите ответы в правильном порядке:")));
  EXPECT_EQ(Links(room), (QStringList{"prio", "sbrs", "klav"}));
  room.Click(QStringLiteral("sbrs"));
  EXPECT_EQ(Engine().TekushchijOtvet, QString());
  EXPECT_EQ(Links(room), (QStringList{"move0", "move1", "move2", "klav"}));
  // In key-panel mode the answers are a plain list and the panel opens.
  room.Click(QStringLiteral("klav"));
  EXPECT_EQ(Links(room), QStringList());
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("<br>а) ")));
  EXPECT_TRUE(room.Window().KeyPanelVisible);
}

TEST(QuestionPage, MatchingBuildsPairs) {
  RunRoom room;
  room.AddMatching(3);
  room.AddMatching(3);
  room.Start();
  const QString first = room.TestPage();
  EXPECT_TRUE(first.contains(QStringLiteral("1) слева")));
  EXPECT_FALSE(first.contains(QStringLiteral("2) слева")));
  EXPECT_TRUE(first.contains(QStringLiteral("Подберите смысловую пару:")));
  EXPECT_EQ(Links(room), (QStringList{"move0", "move1", "move2", "klav"}));
  room.Click(QStringLiteral("move1"));
  room.Click(QStringLiteral("move0"));
  room.Click(QStringLiteral("move2"));
  EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("1б2а3в"));
  EXPECT_EQ(Links(room), (QStringList{"prio", "sbrs", "klav"}));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("3) слева")));
}

TEST(QuestionPage, TenPairsAndUnknownLettersInTheAnswer) {
  RunRoom room;
  const int q = room.AddMatching(10);
  room.AddMatching(10);
  room.Start();
  ASSERT_EQ(Engine().TekVopros, q);
  Engine().TekushchijOtvet = room.Question(q).TextovyjOtvet;
  WOPROSM::ShowVopros();
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("10) слева")));
  EXPECT_EQ(Links(room), (QStringList{"prio", "sbrs", "klav"}));
  // A letter that is no answer of the question is dropped from the answer.
  Engine().TekushchijOtvet = QStringLiteral("1к2я");
  room.Question(q).CountOtvetov = 1;
  WOPROSM::ShowVopros();
  EXPECT_EQ(Engine().TekushchijOtvet, QString());
}

TEST(QuestionPage, TypedAnswersShowNoList) {
  RunRoom room;
  room.AddTyped({QStringLiteral("дом")});
  room.AddTyped({QStringLiteral("а"), QStringLiteral("b")});
  room.Start();
  EXPECT_EQ(Links(room), QStringList());
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("class='otvety'")));
  EXPECT_TRUE(room.Window().KeyPanelVisible);
  EXPECT_FALSE(room.Window().usrVvodOtvet1.CloseVisible) << "typing is the only way to answer";
  room.AnswerRightly();
  EXPECT_EQ(Links(room), QStringList());
  EXPECT_TRUE(room.Window().KeyPanelVisible);
}

TEST(QuestionPage, ExtraInformationButtonWhenHelpIsNotShownByItself) {
  RunRoom room;
  room.AddChoice(3, {0});
  room.Question(1).Help = QStringLiteral("справка");
  room.Start();
  EXPECT_TRUE(PageClicker::Has(room.View(), QStringLiteral("info")));
  room.Click(QStringLiteral("info"));
  EXPECT_EQ(room.PageId(), 52);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("справка")));
  room.Click(QStringLiteral("wopr"));
  EXPECT_EQ(room.PageId(), 2);
}

}  // namespace
