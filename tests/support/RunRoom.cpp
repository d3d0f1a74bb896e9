// A classroom computer for tests of a run: a temporary program folder, the language
// tables, recorded dialogs, a fixed clock and the open test built in memory.
#include "RunRoom.h"

#include <gtest/gtest.h>

#include "PageClicker.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "engine/KeyPanel.h"
#include "engine/NewWebKodM.h"
#include "engine/ParametryTestaM.h"
#include "engine/TestingWindow.h"
#include "platform/AppTimer.h"
#include "platform/Clock.h"
#include "shell/NewJazykM.h"

namespace {
// Sets up a whole test run in the program's global state and drives it as a pupil would. The
// constructor resets that state, the Add functions build questions and pass them through Append,
// and Start shows the start page and clicks its button. After that the answer functions click
// links or type into the key panel of the testing window. Questions must be added before Start,
// and answers need an open testing window.
int Append(clsTest q) {
  OpenTest &t = TheTest();
  const int number = t.KolVoprosov + 1;
  t.ResizeQuestions(number);
  q.Vopros = QStringLiteral("Вопрос %1").arg(number);
  // Questions are numbered from 1, so the new one goes into the slot of its own number and
  // VzyatyeVoprosy gets number + 1 entries.
  t.Voprosy[static_cast<size_t>(number)] = q;
  t.KolVoprosov = number;
  t.KolVoprosovZadat = number;
  t.VzyatyeVoprosy.assign(static_cast<size_t>(number) + 1, 0);
  return number;
}
}  // namespace

RunRoom::RunRoom(int language) {
  // These objects are shared by the whole process, so they are replaced to keep one test's run
  // from leaking into the next. `windows` and `folder` are members and already exist here.
  Model().Test = OpenTest();
  Engine() = EngineState();
  Results() = ResultsState();
  ShellState &s = Shell();
  s.FormMode = 0;
  s.ActiveFormName.clear();
  s.AppPath = folder.Path();
  // Joined without a separator, so this relies on the folder's path ending in one.
  s.StylePath = folder.Path() + QStringLiteral("Help/Style/");
  TheTest().TestFolder = folder.Path();
  // Seconds since midnight: 32400 + 300 + 3 = 32703, which is 09:05:03.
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
  // Unloaded in the destructor's body, while the members still live: whatever closing asks for
  // meets the recorded dialogs and an existing folder.
  if (TestingWindow *w = TestingWindow::Current()) w->Unload();
  Clock::ReleaseForTesting();
}

// CountOtvetov is the index of the last answer, not a count: four answers with {1, 3} correct give
// CountOtvetov 3 and CountVerOtvetov 2. At least one answer must be wrong, because a question
// whose answers are all correct has the shape of a typed one and is answered through the key
// panel.
int RunRoom::AddChoice(int answers, QList<int> correct, int points) {
  clsTest q;
  q.CountOtvetov = answers - 1;
  for (int j = 0; j < answers; ++j) q.AddOtvety(j, QStringLiteral("ответ %1").arg(j));
  for (int j : correct) q.AddNomeraOtvetov(j, 1);
  q.CountVerOtvetov = static_cast<int>(correct.size());
  q.Bally = points;
  return Append(q);
}

// Every spelling is marked correct, so CountOtvetov equals CountVerOtvetov - 1. AnswerRightly and
// AnswerWrongly know a typed question by that equality.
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
  // arg() fills both places with the same number, so pair 0 is "слева 0==справа 0".
  for (int j = 0; j < pairs; ++j) q.AddOtvety(j, QStringLiteral("слева %1==справа %1").arg(j));
  q.Bally = points;
  return Append(q);
}

// The points take the place of the correct marks, and Bally keeps its default.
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
  // The run's own flag is on when either setting is 1, and it is worked out before the start page
  // is shown.
  t.PrinyatPervyjOtvetRun = t.PrinyatPervyjOtvet == 1 || t.Indikator == 1 ? 1 : 0;
  ParametryTestaM::ShowParametryTesta();
  // The click looks for its link on the page just shown, "pusk0" or "pusk1". A failed ASSERT
  // leaves only this function, and the calling test goes on.
  ASSERT_TRUE(PageClicker::Click(PageViews::Main(), QStringLiteral("pusk") + QString::number(sheet)));
  // No window after the click is not a failure here, so tests can also cover a start that does not
  // go through.
  if (TestingWindow::Current()) {
    ASSERT_TRUE(Fire(QStringLiteral("tmrStart")));
  }
}

bool RunRoom::Fire(const QString &timer) { return AppTimer::FireByName(QStringLiteral("frmTest.") + timer); }

bool RunRoom::Click(const QString &codeAndParameter) { return PageClicker::Click(codeAndParameter); }

void RunRoom::Type(const QString &text) {
  KeyPanel &panel = Window().usrVvodOtvet1;
  EXPECT_TRUE(Window().KeyPanelVisible) << "the key panel is not shown";
  panel.SetText(text);
  panel.OkClick();
}

namespace {
// The display position of letter `c`.
int PositionOf(QChar c) { return static_cast<int>(Txt().BukvyOtvetov.indexOf(c)); }

// The display letters of the key of an ordering or matching question, in order.
QString KeyLetters(const clsTest &q) {
  // Neither AddOrdering nor AddMatching fills TextovyjOtvet, so the key must have been set by the
  // time the question is answered.
  if (q.PerestanovkaOtvetov == 1) return q.TextovyjOtvet;
  // A matching key mixes digits with the letters: "1B2A3C" leaves "BAC".
  QString letters;
  for (QChar c : q.TextovyjOtvet)
    if (!c.isDigit()) letters += c;
  return letters;
}
}  // namespace

void RunRoom::Place(const QString &letters) {
  for (QChar c : letters) Click(QStringLiteral("move") + QString::number(PositionOf(c)));
  Click(QStringLiteral("prio"));
}

void RunRoom::AnswerRightly() {
  const clsTest &q = TheTest().Vopros(Engine().TekVopros);
  if (q.PerestanovkaOtvetov > 0) {
    Place(KeyLetters(q));
  } else if (q.CountOtvetov == 0 || q.CountOtvetov == q.CountVerOtvetov - 1) {
    // Any spelling would do, and the last one is taken.
    Type(q.ListOtvety(q.CountOtvetov));
  } else {
    // i is the position on the page, which the link uses, while ListIndexOtvetov turns it into the
    // stored index that carries the mark. Mixing them up would tick the wrong answers once the
    // display order differs.
    for (int i = 0; i <= q.CountOtvetov; ++i)
      if (q.ListNomeraOtvetov(q.ListIndexOtvetov(i)) == 1) Click(QStringLiteral("otve") + QString::number(i));
    Click(QStringLiteral("prio"));
  }
}

void RunRoom::AnswerWrongly() {
  const clsTest &q = TheTest().Vopros(Engine().TekVopros);
  if (q.PerestanovkaOtvetov > 0) {
    const QString key = KeyLetters(q);
    // Moving the first letter to the end puts each item in a wrong place: "ABC" becomes "BCA".
    // This needs at least two letters, all different.
    Place(key.mid(1) + key.left(1));
  } else if (q.CountOtvetov == 0 || q.CountOtvetov == q.CountVerOtvetov - 1) {
    Type(QStringLiteral("не знаю"));
  } else {
    // One wrong tick, and for a question of several correct answers one right tick too.
    int right = -1, wrong = -1;
    // Keeps the first position of each kind: marks 0, 1, 0, 1 give wrong = 0 and right = 1, so the
    // clicks are "otve0", "otve1" and "prio".
    for (int i = 0; i <= q.CountOtvetov; ++i) {
      if (q.ListNomeraOtvetov(q.ListIndexOtvetov(i)) == 1) right = right < 0 ? i : right;
      else wrong = wrong < 0 ? i : wrong;
    }
    Click(QStringLiteral("otve") + QString::number(wrong));
    if (q.CountVerOtvetov > 1) Click(QStringLiteral("otve") + QString::number(right));
    Click(QStringLiteral("prio"));
  }
}

// Must be called only while the testing window is open, since the pointer is not checked.
TestingWindow &RunRoom::Window() { return *TestingWindow::Current(); }
PageView &RunRoom::View() { return PageViews::Of(QStringLiteral("frmTest")); }
QString RunRoom::TestPage() { return View().LastHtml(); }
int RunRoom::PageId() const { return Engine().TekStranica; }
