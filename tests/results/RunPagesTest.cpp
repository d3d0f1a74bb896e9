// Runs that reach the pages of the results: the study page and the help page during a
// run, the answer sheet of the end page's link, and the answer sheet saved at the end.
#include <QDir>
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "PagesSetup.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultsFile.h"
#include "engine/TestingWindow.h"
#include "results/AutoSaveRezM.h"
#include "results/EndTestShowWoprOtvM.h"
#include "results/frmRezultat.h"

namespace {

// The testing window's Next button, pressed and released on it.
void Next(RunRoom &room) {
  ASSERT_TRUE(room.Window().NavEnabled[1]);
  room.Window().NavMouseDown(1);
  room.Window().NavMouseUp(1, 20, 14);
}

const QString kBlueMark = QStringLiteral("Galochka_blue.png");

TEST(RunPages, StudyRunShowsEveryQuestionWithItsCorrectAnswers) {
  RunRoom room;
  TheTest().RegimObuchenia = 3;
  room.AddChoice(3, {1});
  room.AddOrdering(3);
  room.Question(1).Help = QStringLiteral("Подумай ещё");
  room.Start();
  ASSERT_EQ(room.PageId(), 5);
  QString page = room.TestPage();
  EXPECT_TRUE(page.contains(QStringLiteral("Вопрос №1</td><td align='right'><A class='DopInfo' href='http://www.info'>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td class='vopros'>Вопрос 1</td></table>")));
  EXPECT_EQ(page.count(kBlueMark), 1);
  const int correctAt = room.Question(1).ListIndexOtvetov(0) == 1 ? 0 : room.Question(1).ListIndexOtvetov(1) == 1 ? 1 : 2;
  EXPECT_TRUE(page.contains(QStringLiteral("</td><td class='otvety'>") + QString(QStringLiteral("абв")[correctAt]) +
                            QStringLiteral(") ответ 1</td></tr>")));
  EXPECT_FALSE(room.Window().KeyPanelVisible);
  EXPECT_FALSE(room.Window().NavEnabled[0]);

  // The extra information and back.
  ASSERT_TRUE(room.Click(QStringLiteral("info")));
  EXPECT_EQ(room.PageId(), 52);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Подумай ещё")));
  ASSERT_TRUE(room.Click(QStringLiteral("wopr")));
  EXPECT_EQ(room.PageId(), 5);

  Next(room);
  ASSERT_EQ(room.PageId(), 5);
  page = room.TestPage();
  EXPECT_TRUE(page.contains(QStringLiteral("Вопрос №2</td></table>")));
  EXPECT_TRUE(page.contains(QStringLiteral("class='text'>Правильный ответ:</td></table><table border='0' cellspacing='0' "
                                           "cellpadding='0'></td><td class='otvety'>") +
                            room.Question(2).TextovyjOtvet + QStringLiteral("</td></tr>")));
  EXPECT_TRUE(room.Window().NavEnabled[0]);
  EXPECT_FALSE(room.Window().NavEnabled[1]);
  // Nothing was answered or counted.
  EXPECT_EQ(Engine().KolOtvechennyh, 0);
  EXPECT_EQ(Engine().RegimProgi, 1);
}

TEST(RunPages, HelpAfterAWrongAnswerShowsTheAnswersAndTheRunGoesOnToTheEnd) {
  RunRoom room;
  TheTest().RegimObuchenia = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  room.Start();
  room.AnswerWrongly();
  ASSERT_EQ(room.PageId(), 2);
  ASSERT_TRUE(room.Click(QStringLiteral("help")));
  ASSERT_EQ(room.PageId(), 5);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("<td class='vopros'>Вопрос 1</td></table>")));
  EXPECT_EQ(room.TestPage().count(kBlueMark), 1);
  Next(room);
  ASSERT_EQ(room.PageId(), 2);
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
  room.AnswerRightly();
  ASSERT_EQ(room.PageId(), 54);
  ASSERT_TRUE(room.Click(QStringLiteral("rezu")));
  EXPECT_EQ(room.PageId(), 999);
}

TEST(RunPages, TheSheetLinkShowsTheAnsweredQuestionsByTheirRunNumbers) {
  RunRoom room;
  TheTest().Minuty = 5;
  for (int i = 0; i < 10; ++i) room.AddChoice(3, {0});
  room.Start();
  // Positions 3 and 7 are passed over; time runs out on position 3.
  room.AnswerRightly();
  room.AnswerRightly();
  Next(room);
  for (int i = 0; i < 3; ++i) room.AnswerRightly();
  Next(room);
  room.AnswerRightly();
  room.AnswerRightly();
  room.AnswerWrongly();
  ASSERT_EQ(TheTest().NomerVoprosa, 3);
  EngineState &e = Engine();
  e.OstalosChasov = e.OstalosMinut = e.OstalosSekund = 0;
  ASSERT_TRUE(room.Fire(QStringLiteral("Timer1")));
  ASSERT_EQ(room.PageId(), 999);

  room.windows.onInputDialog = [] {
    if (Shell().FormMode != -2) return;
    Results().FIOUchenika = QStringLiteral("Сидорова");
    Shell().FormMode = 0;
  };
  ASSERT_TRUE(room.Click(QStringLiteral("wpot")));
  const QString sheet = PageViews::Of(QStringLiteral("frmRezultat")).LastHtml();
  EXPECT_EQ(Results().ViewerHtml, sheet);
  EXPECT_EQ(sheet.count(QStringLiteral("<i>Вопрос №")), 8);
  for (int p : {1, 2, 4, 5, 6, 8, 9, 10})
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("<i>Вопрос №%1</i> Вопрос %2</td>").arg(p).arg(e.SpisokVoprosov[static_cast<size_t>(p)])))
        << p;
  EXPECT_TRUE(sheet.contains(QStringLiteral("Фамилия тестируемого: Сидорова<br>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral(" Время: 09:05:03</td></td></table></body></html>")));
  // The sheet's window closes as the pupil closes it, so no later case finds it open.
  ASSERT_NE(frmRezultat::Current(), nullptr);
  frmRezultat::Current()->RequestClose();
}

TEST(RunPages, AFinishedRunThatMustBeSavedKeepsItsAnswerSheet) {
  for (int network : {0, 1}) {
    RunRoom room;
    TempFolder elsewhere;  // a results file outside the program folder is written here in either mode
    Shell().NetworkRun = network;
    TheTest().ObSaveRez = 1;
    room.AddChoice(3, {0});
    room.AddTyped({QStringLiteral("кот")});
    ResultsFileContent content;
    content.RezNameTest = TheTest().NameTest;
    content.RezParol = QStringLiteral("секрет");
    const QString file = elsewhere.File(QStringLiteral("class.rez"));
    ASSERT_EQ(ResultsFile::Write(file, content), 0);
    room.windows.onFileBrowser = [file] {
      if (Shell().FormMode != -1) return;
      Results().NameFileSaveRez = file;
      Shell().FormMode = 0;
    };
    room.windows.onInputDialog = [] {
      if (Shell().FormMode != -2) return;
      Results().FIOUchenika = QStringLiteral("Петров");
      Shell().FormMode = 0;
    };
    room.Start();
    room.AnswerRightly();
    room.AnswerWrongly();
    ASSERT_EQ(room.PageId(), 54);
    ASSERT_TRUE(room.Click(QStringLiteral("rezu")));
    ASSERT_EQ(room.PageId(), 999);

    const QStringList sheets = QDir(room.folder.File(QStringLiteral("Data"))).entryList({QStringLiteral("*.rzt")});
    if (network == 1) {
      EXPECT_TRUE(sheets.isEmpty()) << "network mode writes no answer sheet";
      continue;
    }
    ASSERT_EQ(sheets, QStringList{QStringLiteral("0000000001.rzt")});
    AnswersFileContent kept;
    ASSERT_EQ(AutoSaveRezM::Read(room.folder.File(QStringLiteral("Data/0000000001.rzt")), &kept), 0);
    EXPECT_EQ(kept.Parol, QStringLiteral("секрет"));
    EXPECT_EQ(kept.FIO, QStringLiteral("Петров"));
    EXPECT_EQ(kept.NameTest, QStringLiteral("Проверка"));
    EXPECT_EQ(kept.Sheet, EndTestShowWoprOtvM::ShowWoprOtv().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    EXPECT_TRUE(kept.Sheet.contains(QStringLiteral("<i>Ответ:</i> не знаю</td></table>")));
    EXPECT_TRUE(kept.Sheet.contains(QStringLiteral("Фамилия тестируемого: Петров<br>")));
  }
}

}  // namespace
