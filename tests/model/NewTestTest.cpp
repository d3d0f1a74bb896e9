// The editor state for a new or opened test: what a run left is cleared, the file state
// of a new test, the layout by test type, tickets and time limit, and the menu flags.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "RecordingEditor.h"
#include "app/EngineState.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/ShowSelBiletWprM.h"
#include "model/NewTestM.h"

// Layout is computed from the open test, so each part builds a test and asks again. MakeTest
// starts from an empty test, and no setting carries over from the part before.
TEST(NewTest, LayoutFollowsTheTest) {
  MakeTest(1);
  EditorLayout l = NewTestM::Layout();
  EXPECT_FALSE(l.questionChooserVisible);
  EXPECT_EQ(l.answersBoxHeight, 213);
  EXPECT_TRUE(l.answerKindSelectorVisible);
  EXPECT_FALSE(l.timerVisible);
  EXPECT_EQ(l.ticketCount, 0);
  EXPECT_FALSE(l.pointsColumnVisible);
  EXPECT_FALSE(l.resultsButtonVisible);

  // Six outcomes shrink the answers box from 213 to 125, and with no outcomes it has no height at
  // all.
  MakeTest(6, 3);
  TheTest().KolRezultatov = 6;
  l = NewTestM::Layout();
  EXPECT_EQ(l.answersBoxHeight, 125);
  EXPECT_TRUE(l.resultsButtonVisible);
  EXPECT_FALSE(l.answerKindSelectorVisible);
  TheTest().KolRezultatov = 0;
  EXPECT_EQ(NewTestM::Layout().answersBoxHeight, 0);

  MakeTest(12, 1);
  // A negative KWpr asks for tickets: 12 questions in 4 tickets make 3 questions for each.
  TheTest().KWpr = -4;
  TheTest().TipOcenok = 2;
  TheTest().Chasy = 1;
  TheTest().Minuty = 5;
  l = NewTestM::Layout();
  EXPECT_TRUE(l.questionChooserVisible);
  EXPECT_EQ(l.ticketCount, 4);
  EXPECT_EQ(l.questionsPerTicket, 3);
  EXPECT_TRUE(l.pointsSelectorsVisible);
  EXPECT_TRUE(l.pointsColumnVisible);
  EXPECT_TRUE(l.timerVisible);
  EXPECT_EQ(l.timerText, "01:05:00");
  // 100 hours keeps its last two digits, "00", so the text equals that of a test without a limit.
  TheTest().Chasy = 100;
  TheTest().Minuty = 0;
  EXPECT_EQ(NewTestM::Layout().timerText, "00:00:00") << "the last two digits of each number";
}

// The test starts from what a finished run leaves: answered questions, a file name and 3 questions
// asked. NewTest must replace each with the state of an untitled test.
TEST(NewTest, NewUntitledTest) {
  RecordingEditor editor;
  RecordingSelectors lists;
  Shell().AppPath = "/school/Brivel/";
  MakeTest(12);
  TheTest().KWpr = -4;
  TheTest().NameFileTest = "/old/test.brv";
  TheTest().KolVoprosovZadat = 3;
  Engine().KolOtvechennyh = 7;
  // The head is emptied first, so that finding text in it later proves NewTest built it.
  Engine().QuestionPageHead.clear();
  NewTestM::NewTest(0);
  EXPECT_EQ(Engine().RegimProgi, 2);
  EXPECT_EQ(Engine().KolOtvechennyh, 0);
  EXPECT_TRUE(TheTest().NameFileTest.isEmpty());
  EXPECT_EQ(TheTest().TestFolder, "/school/Brivel/");
  EXPECT_EQ(TheTest().NomerVoprosa, 1);
  EXPECT_EQ(TheTest().KolVoprosovZadat, 12);
  EXPECT_FALSE(Engine().QuestionPageHead.isEmpty()) << "the question-page head was rebuilt";
  EXPECT_EQ(editor.calls, (QStringList{"ApplyLayout", "DrawToolBar"}));
  EXPECT_EQ(editor.layout.ticketCount, 4);
  EXPECT_EQ(lists.items[EditorSelectors::Ticket], (QStringList{"1", "2", "3", "4"}));
  // The question list covers one ticket, so it ends at 3 and not at 12.
  EXPECT_EQ(lists.items[EditorSelectors::Question], (QStringList{"1", "2", "3"}));
}

TEST(NewTest, OpenedTestLosesWhatTheRunLeftAndKeepsItsContent) {
  RecordingEditor editor;
  MakeTest(2);
  // The references are read again after NewTest, so they rely on the questions being cleared in
  // place and not moved.
  clsTest &order = TheTest().Vopros(1);
  order.PerestanovkaOtvetov = 1;
  order.Vopros = "Order";
  order.AddOtvety(0, "a");
  // For an order question this number is the place the pupil gave the answer, so it belongs to the
  // run. In the choice question below the same field is the author's correct mark and must stay.
  order.AddNomeraOtvetov(0, 2);
  order.OtvetUchenika = "ba";
  order.Bally = 3;
  clsTest &choice = TheTest().Vopros(2);
  choice.AddNomeraOtvetov(0, 1);
  choice.OtvetUchenika = "typed";
  TheTest().NomerVoprosa = 2;
  NewTestM::NewTest(2);
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
  EXPECT_TRUE(order.OtvetUchenika.isEmpty());
  EXPECT_TRUE(choice.OtvetUchenika.isEmpty());
  EXPECT_EQ(order.ListNomeraOtvetov(0), 0);
  EXPECT_EQ(choice.ListNomeraOtvetov(0), 1) << "correct marks of a choice question stay";
  EXPECT_EQ(order.Vopros, "Order");
  EXPECT_EQ(order.ListOtvety(0), "a");
  EXPECT_EQ(order.Bally, 3);

  // The current question goes back from 2 to 1 here, while the call with 2 kept it.
  NewTestM::NewTest(1);
  EXPECT_EQ(TheTest().NomerVoprosa, 1);
}

TEST(NewTest, MenuFlagsByTestType) {
  auto &bar = Shell().MenuBar;
  for (int typ : {0, 1, 3}) {
    MakeTest(1, typ);
    // The flag is switched on by hand, so that finding it off shows that NewTest turned it off.
    bar[0].Enabled[2] = true;
    NewTestM::NewTest(1);
    EXPECT_FALSE(bar[0].Enabled[2]);
    for (int item : {3, 4, 10}) EXPECT_TRUE(bar[0].Enabled[item]);
    // These items are on for a training test only, and the two flags after them for type 1 only.
    // Both directions are checked, so a flag left over from the type before fails.
    for (int item : {11, 13, 16, 17}) EXPECT_EQ(bar[1].Enabled[item], typ == 0) << typ << " " << item;
    EXPECT_EQ(bar[1].Enabled[19], typ == 1);
    EXPECT_EQ(bar[2].Enabled[8], typ == 1);
  }
}

TEST(NewTest, TheModelScreensPutTheEditorUp) {
  MakeTest(3);
  // The call goes through the port instead of NewTestM, which checks that the port leads to the
  // editor: mode 2 is the one NewTest sets.
  Port<ModelScreens>::Get().NewTest(1);
  EXPECT_EQ(Engine().RegimProgi, 2);
}
