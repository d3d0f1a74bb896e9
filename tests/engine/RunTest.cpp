// Whole runs as a pupil takes them, driven only by links of the page on screen, the key
// panel and the window's timers: every mode and question kind, with and without
// feedback and time limit, up to the end page.
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "engine/NazadDalee.h"
#include "engine/TestingWindow.h"
#include "engine/VyborOtvetaM.h"
#include "engine/WOPROSM.h"

namespace {

// One question of every kind: single choice, several correct, typed, typed with
// alternatives, ordering, matching of ten pairs.
// Grades by digits at 30, 50, 70 and 90 percent.
void SetGrades() {
  OpenTest &t = TheTest();
  t.KolOcenok = 4;
  t.ProcentOcenok = {0, 30, 50, 70, 90};
}

void AddEveryKind(RunRoom &room) {
  room.AddChoice(4, {1});
  room.AddChoice(4, {0, 2});
  room.AddTyped({QStringLiteral("ёлка")});
  room.AddTyped({QStringLiteral("кот"), QStringLiteral("cat")});
  room.AddOrdering(3);
  room.AddMatching(10);
}

int FullyRight() {
  int n = 0;
  const EngineState &e = Engine();
  for (int p = 1; p <= e.KolZadannyh; ++p) {
    const clsTest &q = TheTest().Vopros(e.SpisokVoprosov[static_cast<size_t>(p)]);
    n += q.OtvetDan == 1 && q.VernyeOtvety == q.CountVerOtvetov ? 1 : 0;
  }
  return n;
}

TEST(Run, ExamWithoutFeedbackEndsThroughTheCompletedPage) {
  RunRoom room;
  AddEveryKind(room);
  room.Start();
  ASSERT_EQ(room.PageId(), 2);
  EXPECT_TRUE(Shell().MenuBar[9].Enabled[3]);
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(room.PageId(), 2) << "question " << i + 1;
    room.AnswerRightly();
  }
  // Without accept-first the run waits on the completed page for the pupil.
  EXPECT_EQ(room.PageId(), 54);
  EXPECT_TRUE(room.Window().kRezultatVisible);
  EXPECT_EQ(Engine().KolOtvechennyh, 6);
  EXPECT_EQ(FullyRight(), 6);
  EXPECT_TRUE(room.Click(QStringLiteral("rezu")));
  EXPECT_EQ(room.PageId(), 999);
  EXPECT_EQ(Engine().RegimProgi, -2);
  EXPECT_TRUE(room.Window().TimerChasy.IsActive());
  EXPECT_FALSE(room.Window().Timer1.IsActive());
  // The text sizes and the refresh of the testing window's menu are off; closing is not.
  const MenuRecord &menu = Shell().MenuBar[9];
  for (int i : {0, 4, 6}) EXPECT_FALSE(menu.Enabled[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(menu.Enabled[8]);
}

// Modes of the test (0 exam, 1 learning, 2 the pupil chooses exam, 4 the pupil chooses
// learning), with or without the indicator's feedback, with or without a time limit.
struct Setting {
  int mode;
  bool feedback;
  bool timeLimit;
};

std::string SettingName(const ::testing::TestParamInfo<Setting> &info) {
  static const char *modes[] = {"Exam", "Learning", "ChosenExam", "", "ChosenLearning"};
  return std::string(modes[info.param.mode]) + (info.param.feedback ? "Feedback" : "Plain") +
         (info.param.timeLimit ? "TimeLimit" : "NoLimit");
}

class EveryMode : public ::testing::TestWithParam<Setting> {};

TEST_P(EveryMode, EveryKindAnsweredRightEndsOnTheEndPage) {
  const Setting s = GetParam();
  RunRoom room;
  AddEveryKind(room);
  OpenTest &t = TheTest();
  SetGrades();
  t.RegimObuchenia = s.mode >= 2 ? 2 : s.mode;
  t.Indikator = s.feedback ? 1 : 0;
  t.PodschetProcentov = 1;
  t.Minuty = s.timeLimit ? 30 : 0;
  room.Start();
  if (s.mode >= 2) {
    ASSERT_EQ(Engine().TekStranica, 53);
    ASSERT_TRUE(PageClicker::Click(PageViews::Main(), s.mode == 2 ? QStringLiteral("test") : QStringLiteral("uche")));
    ASSERT_TRUE(room.Fire(QStringLiteral("tmrStart")));
  }
  EXPECT_EQ(Engine().TekRegim, s.mode == 1 || s.mode == 4 ? 1 : 0);
  EXPECT_EQ(room.Window().Timer1.IsActive(), s.timeLimit);
  EXPECT_EQ(room.Window().lblIndikator.Visible, s.feedback);
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(room.PageId(), 2) << "question " << i + 1;
    room.AnswerRightly();
    if (s.feedback) {
      EXPECT_EQ(room.PageId(), 51);
      EXPECT_FALSE(room.Window().NavEnabled[1]);
      EXPECT_EQ(room.Window().lblIndikator.BackColor, QColor(0, 255, 0));
      ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
    }
  }
  if (!s.feedback) {
    ASSERT_EQ(room.PageId(), 54);
    EXPECT_TRUE(room.Click(QStringLiteral("rezu")));
  }
  ASSERT_EQ(room.PageId(), 999);
  EXPECT_EQ(FullyRight(), 6);
  if (s.feedback) {
    EXPECT_EQ(Engine().IndikatorText, QStringLiteral("100%"));
  }
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtOcenka + QStringLiteral(" 5<br>") + Txt().TxtVsegoVoprosov +
                                       QStringLiteral(" 6<br>") + Txt().TxtPolnyhVernyhOtvetov + QStringLiteral(" 6 (100%)")));
  EXPECT_FALSE(room.TestPage().contains(Txt().TxtVremyaIsteklo));
  for (const QString &timer : {QStringLiteral("Timer1"), QStringLiteral("TimerIndikator"), QStringLiteral("tmrKnopka")})
    EXPECT_FALSE(room.Fire(timer)) << timer.toStdString() << " still runs after the end";
}

INSTANTIATE_TEST_SUITE_P(Run, EveryMode,
                         ::testing::Values(Setting{0, false, false}, Setting{0, true, true}, Setting{1, false, true},
                                           Setting{1, true, false}, Setting{2, true, false}, Setting{4, false, true}),
                         SettingName);

TEST(Run, EndPageOfAPartlyRightRun) {
  RunRoom room;
  SetGrades();
  TheTest().PodschetProcentov = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.AddOrdering(3);
  room.Start();
  room.AnswerRightly();
  room.AnswerRightly();
  room.AnswerWrongly();
  // The ordering with only its first answer in place: one of three.
  const QString key = TheTest().Vopros(Engine().TekVopros).TextovyjOtvet;
  room.Place(key.left(1) + key.mid(2, 1) + key.mid(1, 1));
  ASSERT_EQ(room.PageId(), 54);
  room.Click(QStringLiteral("rezu"));
  ASSERT_EQ(room.PageId(), 999);
  // 25 + 25 + 25 / 3 percent gives the grade 3 (from 50 percent).
  EXPECT_NEAR(Results().ProcentUspeha, 50 + 25.0 / 3, 1e-4);
  EXPECT_EQ(Results().OcenkaText, QStringLiteral(" 3"));
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtOcenka + QStringLiteral(" 3<br>")));
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtPolnyhVernyhOtvetov + QStringLiteral(" 2") + Txt().TxtChastichno +
                                       QStringLiteral(" 1 (") + Results().ProcentText + QStringLiteral("%)")));
  // Without obligatory saving the pupil may save the result.
  EXPECT_TRUE(PageClicker::Has(room.View(), QStringLiteral("srez")));
}

TEST(Run, EndPageOfAPointsTest) {
  RunRoom room;
  TheTest().TipOcenok = 2;
  TheTest().BezOcenok = 1;
  TheTest().PrinyatPervyjOtvet = 1;
  room.AddChoice(3, {0}, 2);
  room.AddTyped({QStringLiteral("дом")}, 3);
  room.AddMatching(3, 5);
  room.Start();
  room.AnswerRightly();
  room.AnswerRightly();
  room.AnswerWrongly();
  ASSERT_EQ(room.PageId(), 999);
  EXPECT_FLOAT_EQ(Results().ProcentUspeha, 5.0f);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Баллов набрано: 5<br>")));
}

TEST(Run, IndicatorShowsTheRunningPercentAndColours) {
  RunRoom room;
  OpenTest &t = TheTest();
  t.Indikator = 1;
  t.PodschetProcentov = 1;
  room.AddChoice(4, {1});
  room.AddChoice(4, {0, 1, 2});
  room.AddChoice(4, {3});
  for (int i = 0; i < 7; ++i) room.AddChoice(2, {0});
  room.Start();
  TestingWindow &w = room.Window();
  EXPECT_EQ(w.lblIndikator.Caption, QStringLiteral("0%"));

  room.AnswerRightly();
  EXPECT_FLOAT_EQ(Results().ProcentUspeha, 10.0f);
  EXPECT_EQ(w.lblIndikator.Caption, QStringLiteral("10%"));
  EXPECT_EQ(w.lblIndikator.BackColor, QColor(0, 255, 0));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Tarelka0.png")));
  ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  EXPECT_EQ(w.lblIndikator.BackColor, QColor(Qt::white));

  // Two of the three correct answers of the second question.
  const clsTest &second = TheTest().Vopros(Engine().TekVopros);
  int ticked = 0;
  for (int i = 0; i <= second.CountOtvetov && ticked < 2; ++i)
    if (second.ListNomeraOtvetov(second.ListIndexOtvetov(i)) == 1) {
      room.Click(QStringLiteral("otve") + QString::number(i));
      ++ticked;
    }
  room.Click(QStringLiteral("prio"));
  EXPECT_EQ(Shell().FormMode, 1);
  EXPECT_EQ(w.lblIndikator.Caption, QStringLiteral("2 из 3"));
  EXPECT_EQ(w.lblIndikator.BackColor, QColor(255, 255, 0));
  EXPECT_NEAR(Results().ProcentUspeha, 10 + 10.0 / 3 * 2, 1e-4);
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtOcenkaOtveta[1]));
  ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  EXPECT_EQ(w.lblIndikator.Caption, Engine().IndikatorText);

  const float before = Results().ProcentUspeha;
  room.AnswerWrongly();
  EXPECT_EQ(w.lblIndikator.BackColor, QColor(255, 0, 0));
  EXPECT_EQ(w.lblIndikator.ForeColor, QColor(Qt::white));
  EXPECT_FLOAT_EQ(Results().ProcentUspeha, before);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Tarelka2.png")));
  ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  for (int i = 0; i < 7; ++i) {
    room.AnswerRightly();
    ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  }
  EXPECT_EQ(room.PageId(), 999);
  EXPECT_NEAR(Results().ProcentUspeha, 86.66667, 1e-3);
}

TEST(Run, IndicatorOfAPointsTestAndOfTheExamSheet) {
  for (int sheet : {0, 1}) {
    RunRoom room;
    TheTest().Indikator = 1;
    TheTest().TipOcenok = 2;
    room.AddChoice(3, {0}, 4);
    room.AddChoice(3, {0}, 4);
    room.Start(sheet);
    EXPECT_EQ(room.Window().lblIndikator.Visible, sheet == 0);
    if (sheet == 1) continue;
    EXPECT_EQ(room.Window().lblIndikator.Caption, QStringLiteral("0"));
    room.AnswerRightly();
    EXPECT_EQ(room.Window().lblIndikator.Caption, QStringLiteral("4"));
  }
}

TEST(Run, FeedbackPageWithoutPicture) {
  RunRoom room;
  TheTest().Indikator = 1;
  Model().NoShowTarelka = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.Start();
  room.AnswerRightly();
  EXPECT_EQ(room.PageId(), 51);
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtOcenkaOtveta[0]));
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("Tarelka")));
}

TEST(Run, LearningModeAsksAgainUntilTheAnswerIsRight) {
  RunRoom room;
  TheTest().RegimObuchenia = 1;
  room.AddOrdering(3);
  room.AddChoice(3, {2});
  room.Start();
  EXPECT_TRUE(room.Window().picObuchenieVisible);
  room.AnswerWrongly();
  // The same question again, with the notice and the hint button.
  ASSERT_EQ(room.PageId(), 2);
  EXPECT_EQ(Engine().TekVopros, Engine().SpisokVoprosov[1]);
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtNepravilnyjOtvet));
  EXPECT_TRUE(PageClicker::Has(room.View(), QStringLiteral("help")));
  room.Click(QStringLiteral("sbrs"));
  room.AnswerRightly();
  ASSERT_EQ(room.PageId(), 2);
  EXPECT_NE(Engine().TekVopros, Engine().SpisokVoprosov[1]);
  const clsTest &q = TheTest().Vopros(Engine().SpisokVoprosov[1]);
  EXPECT_EQ(q.VernyeOtvety, 0) << "the count of the first answer stays";
  EXPECT_EQ(q.ObuchenieVoprosPeroyden, 1);
  EXPECT_EQ(Engine().KolOtvechennyh, 1);
}

TEST(Run, HelpTextAfterAWrongAnswerThenTheNextQuestion) {
  RunRoom room;
  TheTest().ShowHelp = 1;
  TheTest().PrinyatPervyjOtvet = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  for (int n = 1; n <= 2; ++n) room.Question(n).Help = QStringLiteral("Подсказка %1").arg(n);
  room.Start();
  // With help shown after wrong answers, the page has no extra-information button.
  EXPECT_FALSE(PageClicker::Has(room.View(), QStringLiteral("info")));
  const int asked = Engine().TekVopros;
  room.AnswerWrongly();
  EXPECT_EQ(room.PageId(), 51);
  ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  EXPECT_EQ(room.PageId(), 55);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Подсказка %1").arg(asked)));
  EXPECT_TRUE(room.Click(QStringLiteral("newh")));
  EXPECT_EQ(room.PageId(), 2);
  EXPECT_NE(Engine().TekVopros, asked);
  // A right answer goes on without the help page.
  room.AnswerRightly();
  ASSERT_TRUE(room.Fire(QStringLiteral("TimerIndikator")));
  EXPECT_EQ(room.PageId(), 999);
}

TEST(Run, OneMinuteCountdownEndsTheRun) {
  RunRoom room;
  TheTest().Minuty = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.Start();
  TestingWindow &w = room.Window();
  EXPECT_TRUE(w.picTimer.Visible);
  EXPECT_EQ(w.picTimer.Text, QStringLiteral("00:01:00"));
  EXPECT_EQ(w.picTimer.Picture.ForeColor, QColor(Qt::black));
  ASSERT_TRUE(room.Fire(QStringLiteral("Timer1")));
  EXPECT_EQ(w.picTimer.Text, QStringLiteral("00:00:59"));
  EXPECT_EQ(w.picTimer.Picture.ForeColor, QColor(255, 0, 0));
  for (int i = 0; i < 59; ++i) room.Fire(QStringLiteral("Timer1"));
  EXPECT_EQ(w.picTimer.Text, QStringLiteral("00:00:00"));
  EXPECT_EQ(room.PageId(), 2);
  ASSERT_TRUE(room.Fire(QStringLiteral("Timer1")));
  EXPECT_EQ(room.PageId(), 999);
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtVremyaIsteklo + QStringLiteral("<br>")));
  EXPECT_FALSE(w.Timer1.IsActive());
}

TEST(Run, CountdownTexts) {
  struct Case {
    int hours, minutes;
    QString start, afterOne;
  };
  for (const Case &c :
       {Case{1, 0, "01:00:00", "00:59:59"}, Case{0, 2, "00:02:00", "00:01:59"}, Case{123, 5, "23:05:00", "23:04:59"}}) {
    RunRoom room;
    TheTest().Chasy = c.hours;
    TheTest().Minuty = c.minutes;
    room.AddChoice(3, {0});
    room.Start();
    EXPECT_EQ(room.Window().picTimer.Text, c.start);
    room.Fire(QStringLiteral("Timer1"));
    EXPECT_EQ(room.Window().picTimer.Text, c.afterOne);
    EXPECT_EQ(room.Window().picTimer.Picture.ForeColor, QColor(Qt::black));
  }
}

TEST(Run, TimeRunningOutDuringTheFeedbackPauseStaysOnTheEndPage) {
  RunRoom room;
  TheTest().Indikator = 1;
  TheTest().Minuty = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.Start();
  room.AnswerRightly();
  ASSERT_TRUE(room.Window().TimerIndikator.IsActive());
  Engine().OstalosMinut = 0;
  Engine().OstalosSekund = 0;
  ASSERT_TRUE(room.Fire(QStringLiteral("Timer1")));
  EXPECT_EQ(room.PageId(), 999);
  EXPECT_FALSE(room.Fire(QStringLiteral("TimerIndikator")));
  EXPECT_EQ(room.PageId(), 999);
  // Links of the question page do nothing once the run has ended.
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.prio/"));
  EXPECT_EQ(room.PageId(), 999);
}

TEST(Run, StudyModeNeitherCountsDownNorShowsTheIndicator) {
  RunRoom room;
  TheTest().RegimObuchenia = 3;
  TheTest().Minuty = 5;
  TheTest().Indikator = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.Start();
  EXPECT_EQ(Engine().TekRegim, 3);
  EXPECT_TRUE(room.Window().picTimer.Visible);
  EXPECT_EQ(room.Window().picTimer.Text, QStringLiteral("00:05:00"));
  EXPECT_FALSE(room.Window().Timer1.IsActive());
  EXPECT_FALSE(room.Window().lblIndikator.Visible);
  // Next walks through the positions and stops at the last.
  room.Window().NavEnabled[1] = true;
  for (int i = 0; i < 3; ++i) {
    room.Window().NavMouseDown(1);
    room.Window().NavMouseUp(1, 10, 10);
  }
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
}

TEST(Run, WithoutAcceptFirstNextOnTheLastGoesToTheFirstUnanswered) {
  RunRoom room;
  for (int i = 0; i < 3; ++i) room.AddChoice(3, {0});
  room.Start();
  TestingWindow &w = room.Window();
  auto next = [&w] {
    ASSERT_TRUE(w.NavEnabled[1]);
    w.NavMouseDown(1);
    w.NavMouseUp(1, 20, 14);
  };
  EXPECT_FALSE(w.NavEnabled[0]);
  next();
  room.AnswerRightly();  // position 2; the run moves on to 3
  EXPECT_EQ(TheTest().NomerVoprosa, 3);
  EXPECT_TRUE(w.NavEnabled[0]);
  EXPECT_FALSE(w.NavEnabled[1]);
  // Released outside the button: nothing.
  w.NavMouseDown(0);
  w.NavMouseUp(0, 50, 10);
  EXPECT_EQ(TheTest().NomerVoprosa, 3);
  room.AnswerRightly();
  EXPECT_EQ(TheTest().NomerVoprosa, 1);
  room.AnswerRightly();
  EXPECT_EQ(room.PageId(), 54);
}

TEST(Run, AcceptFirstSkipsAnsweredPositions) {
  RunRoom room;
  TheTest().PrinyatPervyjOtvet = 1;
  for (int i = 0; i < 5; ++i) room.AddChoice(3, {0});
  room.Start();
  for (int p : {3, 4}) TheTest().Vopros(Engine().SpisokVoprosov[static_cast<size_t>(p)]).OtvetDan = 1;
  TheTest().NomerVoprosa = 5;
  NazadDalee::SetCurrentQuestion();
  WOPROSM::ShowVopros();
  TestingWindow &w = room.Window();
  ASSERT_TRUE(w.NavEnabled[0]);
  w.NavMouseDown(0);
  w.NavMouseUp(0, 5, 5);
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
  for (int p : {1, 2}) TheTest().Vopros(Engine().SpisokVoprosov[static_cast<size_t>(p)]).OtvetDan = 1;
  TheTest().NomerVoprosa = 5;
  WOPROSM::ShowVopros();
  EXPECT_FALSE(w.NavEnabled[0]);
  EXPECT_FALSE(w.NavEnabled[1]);
}

TEST(Run, ClosingTheWindowMidRunAsksAndGivesThePagesBack) {
  RunRoom room;
  room.AddChoice(3, {0});
  room.Start();
  room.windows.answers = {7};
  room.Window().CloseMe();
  ASSERT_NE(TestingWindow::Current(), nullptr);
  EXPECT_EQ(room.windows.messages.last().text, QStringLiteral("Завершить тестирование? Результаты будут потеряны."));
  room.windows.answers = {6};
  room.Window().CloseMe();
  EXPECT_EQ(TestingWindow::Current(), nullptr);
  EXPECT_TRUE(Shell().ActiveFormName.isEmpty());
  EXPECT_EQ(Engine().TekStranica, 1);
  EXPECT_EQ(Engine().RegimProgi, 3);
}

}  // namespace
