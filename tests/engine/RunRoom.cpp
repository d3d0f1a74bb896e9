// A classroom computer for tests of a run: a temporary program folder, the language
// tables, recorded dialogs, a fixed clock and the open test built in memory.
#include "RunRoom.h"

#include "engine/DaleeM.h"
#include "engine/EngineState.h"
#include "engine/NewWebKodM.h"
#include "engine/PageView.h"
#include "engine/TestingWindow.h"
#include "model/ModelState.h"
#include "model/RandomSequence.h"
#include "platform/AppTimer.h"
#include "platform/Clock.h"
#include "results/ResultsState.h"
#include "shell/NewJazykM.h"
#include "shell/ShellState.h"

#include <gtest/gtest.h>

namespace {
int Append(clsTest q) {
  OpenTest &t = TheTest();
  const int number = t.KolVoprosov + 1;
  t.ResizeQuestions(number);
  q.Vopros = QStringLiteral("Вопрос %1").arg(number);
  t.Voprosy[static_cast<size_t>(number)] = q;
  t.KolVoprosov = number;
  t.KolVoprosovZadat = number;
  t.VzyatyeVoprosy.assign(static_cast<size_t>(number) + 1, 0);
  return number;
}
}  // namespace

RunRoom::RunRoom(int language) {
  Model().Test = OpenTest();
  Engine() = EngineState();
  Results() = ResultsState();
  ShellState &s = Shell();
  s.FormMode = 0;
  s.ActiveFormName.clear();
  s.AppPath = folder.Path();
  s.StylePath = folder.Path() + QStringLiteral("Help/Style/");
  TheTest().TestFolder = folder.Path();
  Clock::FixForTesting(9 * 3600 + 5 * 60 + 3);
  RandomSequence::ResetForTesting();
  NewJazykM::NewJazyk(language);
  NewWebKodM::NewWebKod();
  TheTest().NameTest = QStringLiteral("Проверка");
  TheTest().BiletyVzyaty.assign(1, 0);
  Engine().NomerBileta = -1;
  Engine().RegimProgi = 3;
  Engine().TekStranica = 1;
}

RunRoom::~RunRoom() {
  if (TestingWindow *w = TestingWindow::Current()) w->Unload();
  Clock::ReleaseForTesting();
}

int RunRoom::AddChoice(int answers, QList<int> correct, int points) {
  clsTest q;
  q.CountOtvetov = answers - 1;
  for (int j = 0; j < answers; ++j) q.AddOtvety(j, QStringLiteral("ответ %1").arg(j));
  for (int j : correct) q.AddNomeraOtvetov(j, 1);
  q.CountVerOtvetov = static_cast<int>(correct.size());
  q.Bally = points;
  return Append(q);
}

int RunRoom::AddTyped(const QStringList &spellings, int points) {
  clsTest q;
  q.CountOtvetov = static_cast<int>(spellings.size()) - 1;
  for (int j = 0; j < spellings.size(); ++j) {
    q.AddOtvety(j, spellings[j]);
    q.AddNomeraOtvetov(j, 1);
  }
  q.CountVerOtvetov = static_cast<int>(spellings.size());
  q.TextovyjOtvet = spellings.value(0);
  q.Bally = points;
  return Append(q);
}

int RunRoom::AddOrdering(int answers, int points) {
  clsTest q;
  q.PerestanovkaOtvetov = 1;
  q.CountOtvetov = answers - 1;
  q.CountVerOtvetov = answers;
  for (int j = 0; j < answers; ++j) q.AddOtvety(j, QStringLiteral("шаг %1").arg(j));
  q.Bally = points;
  return Append(q);
}

int RunRoom::AddMatching(int pairs, int points) {
  clsTest q;
  q.PerestanovkaOtvetov = 2;
  q.CountOtvetov = pairs - 1;
  q.CountVerOtvetov = pairs;
  for (int j = 0; j < pairs; ++j) q.AddOtvety(j, QStringLiteral("слева %1==справа %1").arg(j));
  q.Bally = points;
  return Append(q);
}

int RunRoom::AddScored(const QList<int> &points) {
  clsTest q;
  q.CountOtvetov = static_cast<int>(points.size()) - 1;
  for (int j = 0; j < points.size(); ++j) {
    q.AddOtvety(j, QStringLiteral("вариант %1").arg(j));
    q.AddNomeraOtvetov(j, points[j]);
  }
  q.CountVerOtvetov = 1;
  return Append(q);
}

clsTest &RunRoom::Question(int number) { return TheTest().Vopros(number); }

void RunRoom::Start(int sheet) {
  OpenTest &t = TheTest();
  t.PrinyatPervyjOtvetRun = t.PrinyatPervyjOtvet == 1 || t.Indikator == 1 ? 1 : 0;
  Engine().EgeRegim = sheet;
  Engine().RegimProgi = 3;
  DaleeM::NextPressed();
  ASSERT_NE(TestingWindow::Current(), nullptr) << "the testing window did not open";
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.tmrStart")));
}

TestingWindow &RunRoom::Window() { return *TestingWindow::Current(); }
PageView &RunRoom::View() { return PageViews::Of(QStringLiteral("frmTest")); }
QString RunRoom::Page() { return View().LastHtml(); }
int RunRoom::PageId() const { return Engine().TekStranica; }
