// The draws of a run: the order from a randomness index, the memory of questions asked
// in earlier runs of the opened test, and the tickets a computer has handed out.
#include <QSet>
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "engine/TestingWindow.h"
#include "platform/Clock.h"

namespace {

// The order without the filler at entry 0. It is a copy, so it can be compared after a later draw
// has replaced the list.
std::vector<int> Order() {
  const std::vector<int> &s = Engine().SpisokVoprosov;
  return std::vector<int>(s.begin() + 1, s.end());
}

void CloseWindow(RunRoom &room) {
  // The reply to the closing question must be waiting before CloseMe asks it.
  room.windows.answers = {6};
  room.Window().CloseMe();
  // A failed ASSERT leaves only this helper, not the calling test, which goes on to its next line.
  ASSERT_EQ(TestingWindow::Current(), nullptr);
}

// What opening the test again makes new.
void Reopen() {
  OpenTest &t = TheTest();
  // Entry 0 counts the questions asked and entries 1 to n flag them, hence one more than the
  // questions. The ticket list also has one extra entry, but its counter is the last one. A ticket
  // number of -1 means none drawn yet.
  t.VzyatyeVoprosy.assign(static_cast<size_t>(t.KolVoprosov) + 1, 0);
  t.BiletyVzyaty.assign(static_cast<size_t>(t.KWpr < 0 ? -t.KWpr : 0) + 1, 0);
  Engine().NomerBileta = -1;
}

TEST(Draw, TheSameIndexGivesTheSameOrderAfterReopening) {
  RunRoom room;
  for (int i = 0; i < 10; ++i) room.AddChoice(3, {0});
  // Makes the start ask for a randomness index.
  TheTest().ChIndex = 1;
  int typed = 123456;
  // Captures the number by reference, so changing it later changes what the next dialog returns.
  // Only the index dialog, known by mode -3, is answered.
  room.windows.onInputDialog = [&typed] {
    if (Shell().FormMode == -3) Shell().FormMode = typed;
  };
  room.Start();
  const std::vector<int> first = Order();
  EXPECT_EQ(room.Window().picIndex.Text, QStringLiteral("123456"));
  EXPECT_TRUE(room.Window().picIndex.Visible);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  // The draw must be a permutation: no question lost or doubled.
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_NE(first, sorted);
  CloseWindow(room);

  Reopen();
  // Moves the generator on, so an equal order can only come from the index and not from an equal
  // generator state.
  for (int i = 0; i < 17; ++i) RandomSequence::Next();
  room.Start();
  EXPECT_EQ(Order(), first);
  CloseWindow(room);

  typed = 654321;
  room.Start();
  EXPECT_NE(Order(), first);
}

TEST(Draw, AnIndexOfZeroIsDrawnAndShown) {
  RunRoom room;
  for (int i = 0; i < 5; ++i) room.AddChoice(3, {0});
  TheTest().ChIndex = 1;
  room.windows.onInputDialog = [] {
    if (Shell().FormMode == -3) Shell().FormMode = 0;
  };
  room.Start();
  // A typed 0 is replaced by a drawn index from 1 to 999999, which is shown so that the pupil's
  // order can be repeated.
  const int index = Engine().IndexSluchainosti;
  EXPECT_GE(index, 1);
  EXPECT_LE(index, 999999);
  EXPECT_EQ(room.Window().picIndex.Text, QString::number(index));
}

TEST(Draw, CancellingTheIndexStartsNothing) {
  RunRoom room;
  room.AddChoice(3, {0});
  TheTest().ChIndex = 1;
  // No hook answers the dialog, so it counts as cancelled and the program state stays at 3.
  room.Start();
  EXPECT_EQ(room.windows.inputDialogs, 1);
  EXPECT_EQ(TestingWindow::Current(), nullptr);
  EXPECT_EQ(Engine().RegimProgi, 3);
}

TEST(Draw, ClockOrderOverridesTheIndexAndRemembersAskedQuestions) {
  RunRoom room;
  for (int i = 0; i < 10; ++i) room.AddChoice(3, {0});
  TheTest().VoprosyNaugad = 1;
  TheTest().ChIndex = 1;
  // A positive value means no tickets; each run draws four of the ten questions.
  TheTest().KWpr = 4;
  TheTest().KolVoprosovZadat = 4;
  room.Start();
  EXPECT_EQ(room.windows.inputDialogs, 0) << "no index is asked for";
  const std::vector<int> first = Order();
  CloseWindow(room);
  room.Start();
  const std::vector<int> second = Order();
  CloseWindow(room);
  QSet<int> asked;
  for (int q : first) asked.insert(q);
  for (int q : second) asked.insert(q);
  EXPECT_EQ(asked.size(), 8) << "two runs of four ask eight different questions";
  // Two questions are left: the third run starts from a cleared memory.
  room.Start();
  // Two unasked questions are fewer than the four needed. After the clearing, the count and the
  // flags describe the third run alone.
  EXPECT_EQ(TheTest().VzyatyeVoprosy[0], 4);
  int flagged = 0;
  for (int x = 1; x <= 10; ++x) flagged += TheTest().VzyatyeVoprosy[static_cast<size_t>(x)];
  EXPECT_EQ(flagged, 4);
}

TEST(Draw, ASecondRunKeepsTheComputersTicketAndEveryStartCounts) {
  RunRoom room;
  for (int i = 0; i < 6; ++i) room.AddChoice(3, {0});
  OpenTest &t = TheTest();
  t.KWpr = -3;
  t.KolVoprosovZadat = 2;
  // Three ticket flags and the counter of starts behind them, all at zero.
  t.BiletyVzyaty.assign(4, 0);
  t.VoprosyNaugad = 1;
  int first = -1;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    room.Start();
    const int ticket = Engine().NomerBileta;
    ASSERT_GE(ticket, 0);
    ASSERT_LT(ticket, 3);
    if (run == 1) first = ticket;
    EXPECT_EQ(ticket, first) << "the drawn ticket stays for later runs";
    // The run asks the questions of its ticket, all of them.
    std::vector<int> order = Order();
    std::sort(order.begin(), order.end());
    // Tickets are consecutive blocks of two: ticket 0 has questions 1 and 2, ticket 1 has 3 and 4,
    // ticket 2 has 5 and 6. Sorting removes the order within the ticket, which may vary.
    EXPECT_EQ(order, (std::vector<int>{2 * ticket + 1, 2 * ticket + 2}));
    // The third start brings the counter to the number of tickets and wipes the list, so that run
    // is checked after the loop.
    if (run < 3) {
      EXPECT_EQ(t.BiletyVzyaty[3], run);
      EXPECT_EQ(t.BiletyVzyaty[static_cast<size_t>(ticket)], 1);
    }
    CloseWindow(room);
  }
  // After three starts every ticket is free again.
  EXPECT_EQ(t.BiletyVzyaty, (std::vector<int>{0, 0, 0, 0}));
}

TEST(Draw, WithoutAnIndexTheFirstTicketFollowsTheClock) {
  // Freshly started programs on several computers: the same generator state, different times.
  QSet<int> firstTickets;
  for (float seconds : {30000.25f, 30001.5f, 30002.75f, 30004.0f, 30005.5f, 30007.0f, 30010.0f, 30013.5f}) {
    RunRoom room;
    for (int i = 0; i < 10; ++i) room.AddChoice(3, {0});
    OpenTest &t = TheTest();
    t.KWpr = -10;
    t.KolVoprosovZadat = 1;
    t.BiletyVzyaty.assign(11, 0);
    Engine().NomerBileta = -1;
    // Generator and clock are both set before the start, which leaves the time as the only
    // difference between rounds.
    RandomSequence::ResetForTesting();
    Clock::FixForTesting(seconds);
    room.Start();
    firstTickets.insert(Engine().NomerBileta);
    CloseWindow(room);
    Clock::ReleaseForTesting();
  }
  // Asks only that the tickets are not all the same, since different times may well lead to the
  // same one of ten tickets.
  EXPECT_GT(firstTickets.size(), 1);
}

TEST(Draw, TheTicketPageOffersOnlyTicketsNotTaken) {
  RunRoom room;
  for (int i = 0; i < 8; ++i) room.AddChoice(3, {0});
  OpenTest &t = TheTest();
  t.KWpr = -4;
  t.KolVoprosovZadat = 2;
  t.BiletyVzyaty.assign(5, 0);
  // Lets the pupil pick the ticket, so starting stops at page 4 instead of drawing one.
  t.VyborBileta = 1;
  room.Start();
  ASSERT_EQ(Engine().TekStranica, 4);
  ASSERT_TRUE(PageClicker::Click(PageViews::Main(), QStringLiteral("bile3")));
  // The click leaves the start to a timer, so the ticket and the order are read only after it has
  // fired. The link's 3 is ticket 2 counted from 0, whose questions are 2 * 2 + 1 = 5 and 6.
  ASSERT_TRUE(room.Fire(QStringLiteral("tmrStart")));
  EXPECT_EQ(Engine().NomerBileta, 2);
  EXPECT_EQ(Order(), (std::vector<int>{5, 6}));
  CloseWindow(room);
  // Closing rebuilds the ticket page in the main window without the ticket just used.
  EXPECT_EQ(Engine().TekStranica, 4);
  EXPECT_FALSE(PageClicker::Has(PageViews::Main(), QStringLiteral("bile3")));
  EXPECT_TRUE(PageClicker::Has(PageViews::Main(), QStringLiteral("bile1")));
}

}  // namespace
