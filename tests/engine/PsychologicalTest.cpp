// Psychological tests taken to the end: the sum of the chosen answers' points picks the
// outcome by its bound, the most chosen answer letter picks its outcome.
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "engine/TestingWindow.h"

namespace {

void SetOutcomes(const QList<QPair<QString, int>> &outcomes) {
  OpenTest &t = TheTest();
  t.KolRezultatov = static_cast<int>(outcomes.size());
  t.Rezultaty.assign(1, Rezultat());
  for (const auto &o : outcomes) t.Rezultaty.push_back({o.first, o.second});
}

// Takes the run choosing answer `choices[p]` of each question in turn, then the result.
void TakeRun(RunRoom &room, const QList<int> &choices) {
  room.Start();
  for (int choice : choices) {
    ASSERT_EQ(room.PageId(), 2);
    const clsTest &q = TheTest().Vopros(Engine().TekVopros);
    if (q.CountOtvetov == 0) {
      room.Type(choice == 0 ? q.ListOtvety(0).toUpper() : QStringLiteral("другое"));
      continue;
    }
    // The prompt asks for one answer even when several carry points.
    EXPECT_TRUE(room.TestPage().contains(Txt().TxtVyberiteOdinOtvet));
    int position = 0;
    while (q.ListIndexOtvetov(position) != choice) ++position;
    room.Click(QStringLiteral("otve") + QString::number(position));
    room.Click(QStringLiteral("prio"));
  }
  ASSERT_EQ(room.PageId(), 54);
  room.Click(QStringLiteral("rezu"));
  ASSERT_EQ(room.PageId(), 999);
}

TEST(Psychological, PointSumsPickTheOutcomeByItsBound) {
  struct Case {
    QList<int> choices;
    int score;
    QString outcome;
  };
  // Points 0, 5 and 10 per answer of three questions; bounds 10, 20 and 30.
  const QList<Case> cases = {
      {{2, 0, 0}, 10, "спокойный"}, {{2, 1, 0}, 15, "бодрый"}, {{2, 2, 2}, 30, "бурный"}, {{0, 0, 0}, 0, "спокойный"}};
  for (const Case &c : cases) {
    RunRoom room;
    TheTest().TypTesta = 1;
    for (int i = 0; i < 3; ++i) room.AddScored({0, 5, 10});
    SetOutcomes({{"спокойный", 10}, {"бодрый", 20}, {"бурный", 30}});
    TakeRun(room, c.choices);
    EXPECT_EQ(Results().ProcentText, QString::number(c.score));
    EXPECT_TRUE(room.TestPage().contains(Txt().TxtSummaBallov + QStringLiteral(" ") + QString::number(c.score) +
                                         QStringLiteral("<br>") + c.outcome + QStringLiteral("</td></table>")))
        << c.score;
  }
}

TEST(Psychological, ScoreAboveEveryBoundTakesTheLastOutcomeAndTypedAnswersScore) {
  RunRoom room;
  TheTest().TypTesta = 1;
  room.AddScored({20, 30});
  const int typed = room.AddTyped({QStringLiteral("да")});
  room.Question(typed).AddNomeraOtvetov(0, 7);
  SetOutcomes({{"мало", 10}, {"много", 20}});
  TakeRun(room, {1, 0});
  EXPECT_EQ(Results().ProcentText, QStringLiteral("37"));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("37<br>много</td></table>")));
}

TEST(Psychological, WithoutOutcomesOnlyTheScore) {
  RunRoom room;
  TheTest().TypTesta = 1;
  room.AddScored({1, 2});
  TakeRun(room, {1});
  EXPECT_TRUE(room.TestPage().contains(Txt().TxtSummaBallov + QStringLiteral(" 2<br></td></table>")));
}

TEST(Psychological, LettersShowTheOutcomesOfTheMostChosen) {
  RunRoom room;
  TheTest().TypTesta = 3;
  for (int i = 0; i < 7; ++i) room.AddScored({1, 1, 1});
  SetOutcomes({{"первый<audio=a.mp3>", 0}, {"второй<audio=b.mp3>", 0}, {"третий", 0}});
  // а three times, б three times, в once.
  TakeRun(room, {0, 1, 0, 1, 2, 0, 1});
  EXPECT_EQ(Results().ProcentText, QStringLiteral("3")) << "the count of the most chosen letter";
  const QString page = room.TestPage();
  const qsizetype first = page.indexOf(QStringLiteral("первый"));
  const qsizetype second = page.indexOf(QStringLiteral("второй"));
  ASSERT_GE(first, 0);
  ASSERT_GT(second, first);
  EXPECT_FALSE(page.contains(QStringLiteral("третий")));
  // Only the first outcome's clip starts by itself.
  EXPECT_EQ(page.count(QStringLiteral("NAME='autoStart' VALUE='-1'")), 1);
  EXPECT_EQ(page.count(QStringLiteral("NAME='autoStart' VALUE='0'")), 1);
  EXPECT_LT(page.indexOf(QStringLiteral("VALUE='-1'")), second);
}

TEST(Psychological, LettersBeyondTheOutcomesAreIgnored) {
  RunRoom room;
  TheTest().TypTesta = 3;
  for (int i = 0; i < 3; ++i) room.AddScored({1, 1, 1, 1});
  SetOutcomes({{"альфа", 0}, {"бета", 0}});
  // г (no outcome) twice, б once.
  TakeRun(room, {3, 3, 1});
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("бета<br></td></table>")));
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("альфа")));
}

TEST(Psychological, PointsThenLettersInOneSessionEachRowHoldsItsOwnRunsValue) {
  RunRoom room;
  OpenTest &t = TheTest();
  t.ObSaveRez = 1;
  for (int i = 0; i < 3; ++i) room.AddScored({0, 1, 2});
  SetOutcomes({{"низкий", 3}, {"высокий", 6}});
  // Each run records into its own class file under its own pupil.
  QString file, surname;
  room.windows.onFileBrowser = [&] {
    Results().NameFileSaveRez = file;
    Shell().FormMode = 0;
  };
  room.windows.onInputDialog = [&] {
    Results().FIOUchenika = surname;
    Shell().FormMode = 0;
  };
  const auto classFile = [&](const QString &name, int type) {
    ResultsFileContent c;
    c.RezNameTest = t.NameTest;
    c.RezTypTesta = type;
    const QString path = room.folder.File(name);
    EXPECT_EQ(ResultsFile::Write(path, c), 0);
    return path;
  };
  const auto rowsOf = [](const QString &path) {
    ResultsFileContent c;
    EXPECT_EQ(ResultsFile::Read(path, 0, c), 0);
    return c.Rows;
  };

  t.TypTesta = 1;
  file = classFile(QStringLiteral("points.rez"), 1);
  surname = QStringLiteral("Петров");
  TakeRun(room, {1, 1, 1});
  room.windows.answers = {6};
  room.Window().CloseMe();
  ASSERT_EQ(TestingWindow::Current(), nullptr);

  t.TypTesta = 3;
  file = classFile(QStringLiteral("letters.rez"), 3);
  surname = QStringLiteral("Кузнецова Анна");
  // а once, б twice: the outcome of б, chosen by two answers.
  TakeRun(room, {0, 1, 1});

  const QStringList points = rowsOf(room.folder.File(QStringLiteral("points.rez")));
  const QStringList letters = rowsOf(file);
  ASSERT_EQ(points.size(), 1);
  ASSERT_EQ(letters.size(), 1);
  EXPECT_EQ(points[0].split(ResultRows::Cell()).mid(0, 2), (QStringList{"Петров", "3"})) << points[0].toStdString();
  EXPECT_EQ(letters[0].split(ResultRows::Cell()).mid(0, 2), (QStringList{"Кузнецова Анна", "2"})) << letters[0].toStdString();
}

}  // namespace
