// The check of the open test: each fault gives its code, question or outcome and its
// exact words in both languages, and the editor is led to it.
#include <functional>
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "app/ShellState.h"
#include "model/ProverkaTestaM.h"

namespace {
// Builds on SampleTest(typ) and gives it numbered outcomes. Outcomes count from 1, so the list
// gets one slot more than their number and slot 0 stays blank. The thresholds rise in tens:
// Psychological(1, 3) has R1 at 10, R2 at 20 and R3 at 30, which passes the outcome checks until a
// case spoils one value.
OpenTest Psychological(int typ, int outcomes) {
  OpenTest t = SampleTest(typ);
  t.KolRezultatov = outcomes;
  t.Rezultaty.assign(static_cast<size_t>(outcomes) + 1, Rezultat());
  for (int i = 1; i <= outcomes; ++i) t.Rezultaty[i] = Rezultat{QStringLiteral("R%1").arg(i), i * 10};
  return t;
}
}  // namespace

// Each case builds a test, makes it the open one and runs the check in mode 0, which leaves its
// finding in KodOshibki and NomerVoprosa. A good test gives code 0. Cases spoil a single thing
// where they can, so the expected code can come only from that change.
TEST(ProverkaTesta, CodesOfTheFaults) {
  struct Case {
    const char *what;
    std::function<OpenTest()> make;
    int code;
    int question;
  };
  const Case cases[] = {
      {"no questions: nothing to ask", [] { return OpenTest(); }, 11, 0},
      {"no questions, of every type",
       [] {
         OpenTest t = Psychological(1, 2);
         t.KolVoprosov = 0;
         t.ResizeQuestions(0);
         return t;
       },
       11, 0},
      {"sample training test", [] { return SampleTest(0); }, 0, 0},
      {"empty slot",
       [] {
         OpenTest t = NumberedTest(3);
         // Only slots 0 and 1 remain while the question count is left alone, so question 2 is the
         // first without an entry. It is reported like a question without text.
         t.Voprosy.resize(2);
         return t;
       },
       1, 2},
      {"no text",
       [] {
         OpenTest t = NumberedTest(3);
         t.Voprosy[3].Vopros.clear();
         return t;
       },
       1, 3},
      {"no answer 0",
       [] {
         OpenTest t = NumberedTest(3);
         // An empty answer 0 counts as no answer at all.
         t.Voprosy[2].AddOtvety(0, QString());
         return t;
       },
       2, 2},
      {"no correct mark",
       [] {
         OpenTest t = NumberedTest(2);
         t.Voprosy[2].AddNomeraOtvetov(0, 0);
         return t;
       },
       5, 2},
      {"single answer needs no mark",
       [] {
         OpenTest t = NumberedTest(1);
         // CountOtvetov holds the index of the last answer, not their number, so 0 means one
         // answer. Such a question passes even with its marks cleared.
         t.Voprosy[1].CountOtvetov = 0;
         t.Voprosy[1].ClearNomeraOtvetov();
         return t;
       },
       0, 0},
      {"no points of a point sum",
       [] {
         OpenTest t = Psychological(1, 2);
         // In this type the per-answer marks serve as points, so an empty list gives code 4 and
         // not the missing-mark code 5.
         t.Voprosy[2].ClearNomeraOtvetov();
         return t;
       },
       4, 2},
      {"ordering with one answer",
       [] {
         OpenTest t = NumberedTest(1);
         // PerestanovkaOtvetov 1 makes the answers an ordering, which needs at least two of them.
         t.Voprosy[1].PerestanovkaOtvetov = 1;
         t.Voprosy[1].CountOtvetov = 0;
         return t;
       },
       6, 1},
      {"pair without ==",
       [] {
         OpenTest t = NumberedTest(1);
         // PerestanovkaOtvetov 2 makes each answer a pair that must have text on both sides of
         // "==". The first answer here is valid, so the code shows that later answers are examined
         // too.
         t.Voprosy[1].PerestanovkaOtvetov = 2;
         t.Voprosy[1].AddOtvety(0, "a==b");
         t.Voprosy[1].AddOtvety(1, "ab");
         return t;
       },
       7, 1},
      {"pair starting ==",
       [] {
         OpenTest t = NumberedTest(1);
         t.Voprosy[1].PerestanovkaOtvetov = 2;
         t.Voprosy[1].AddOtvety(0, "==b");
         return t;
       },
       7, 1},
      {"pair ending ==",
       [] {
         OpenTest t = NumberedTest(1);
         t.Voprosy[1].PerestanovkaOtvetov = 2;
         t.Voprosy[1].AddOtvety(0, "a==");
         t.Voprosy[1].AddOtvety(1, "c==d");
         return t;
       },
       7, 1},
      {"good pairs",
       [] {
         OpenTest t = NumberedTest(1);
         t.Voprosy[1].PerestanovkaOtvetov = 2;
         t.Voprosy[1].AddOtvety(0, "a==b");
         t.Voprosy[1].AddOtvety(1, "c==d");
         return t;
       },
       0, 0},
      {"letters: fewer answers than outcomes",
       [] {
         // With five outcomes a question of type 3 needs five answers, indexes 0 to 4. Question 1
         // ends at index 4 and passes, question 2 ends at index 3 and is the one reported.
         OpenTest t = Psychological(3, 5);
         t.Voprosy[2].CountOtvetov = 3;
         t.Voprosy[2].AddOtvety(3, "d");
         t.Voprosy[1].CountOtvetov = 4;
         t.Voprosy[1].AddOtvety(3, "d");
         t.Voprosy[1].AddOtvety(4, "e");
         return t;
       },
       2, 2},
      {"outcome without text",
       [] {
         OpenTest t = Psychological(1, 3);
         t.Rezultaty[2].Text.clear();
         return t;
       },
       8, 0},
      {"thresholds not rising",
       [] {
         OpenTest t = Psychological(1, 2);
         // Equal thresholds count as not rising: 10 followed by 10 is already a fault.
         t.Rezultaty[1].Bally = 10;
         t.Rezultaty[2].Bally = 10;
         return t;
       },
       9, 0},
      {"thresholds 0 and 5",
       [] {
         OpenTest t = Psychological(1, 2);
         // A first threshold of 0 is allowed, as the next one, 5, still lies above it.
         t.Rezultaty[1].Bally = 0;
         t.Rezultaty[2].Bally = 5;
         return t;
       },
       0, 0},
      {"points missing",
       [] {
         OpenTest t = NumberedTest(3);
         // TipOcenok 2 grades by points, so every question needs its own score. Questions 1 and 2
         // get 4 and question 3 gets none, which makes it the reported one.
         t.TipOcenok = 2;
         t.Voprosy[1].Bally = 4;
         t.Voprosy[2].Bally = 4;
         return t;
       },
       4, 3},
      {"pass mark above the points",
       [] {
         OpenTest t = NumberedTest(3);
         t.TipOcenok = 2;
         for (int q = 1; q <= 3; ++q) t.Voprosy[q].Bally = 4;
         // Three questions of 4 points make 12, so a pass mark of 15 can't be reached.
         t.TestSdan = 15;
         return t;
       },
       10, 1},
      {"pass mark within the points",
       [] {
         OpenTest t = NumberedTest(3);
         t.TipOcenok = 2;
         for (int q = 1; q <= 3; ++q) t.Voprosy[q].Bally = 4;
         // The limit is inclusive: a pass mark of 12 equals the full sum of 3 * 4 and is accepted.
         t.TestSdan = 12;
         return t;
       },
       0, 0},
  };
  RecordingWindows windows;
  RecordingScreens screens;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    MakeOpen(c.make());
    // Starting from 0 means that a matching number below was set by this check and not left from
    // before it.
    TheTest().NomerVoprosa = 0;
    ProverkaTestaM::ProverkaTesta(0);
    EXPECT_EQ(TheTest().KodOshibki, c.code);
    // A 0 in the table means that the number isn't compared. It stands both for good tests and for
    // faults that belong to no question, such as codes 8 and 9.
    if (c.question) {
      EXPECT_EQ(TheTest().NomerVoprosa, c.question);
    }
  }
  // One pair of recorders lives through the whole loop, so these two checks cover every case at
  // once.
  EXPECT_TRUE(windows.messages.isEmpty()) << "mode 0 is silent";
  EXPECT_TRUE(screens.calls.isEmpty());
}

TEST(ProverkaTesta, ExactTextsInBothLanguages) {
  const struct {
    int code;
    const char *ru;
    const char *en;
  } cases[] = {
      {1, "В вопросе №4 не введён вопрос", "In the question №4  do not put the question"},
      {2, "В вопросе №4 необходимо ввести ответ(ы)", "In the question №4  must enter the answer(s)"},
      {3, "В вопросе №4 вы указали все ответы верными", "In the question №4  you have all the answers correct"},
      {4, "В вопросе №4 вы не ввели баллы", "In the question №4  you have not entered scores"},
      {5, "В вопросе №4 вы не указали ни одного верного ответа",
       "In the question №4  you do not specify a single correct answer"},
      {6, "В вопросе №4 необходимо ввести как минимум ещё один ответ", "In the question №4  must enter at least one answer"},
      {7, "В вопросе №4 один из ответов введён не правильно. Пример: «Россия==Москва»",
       "In the question №4  one of the answers is not valid. Example: «Russia==Moscow»"},
      {8, "Не введены результаты тетстирования", "No results tetstirovaniya"},
      {9, "Не введена сумма баллов", "Do not put scores"},
      {10, "Параметр «Тест сдан» имеет большое значение", "Parameter «Test is handed over» is of great importance"},
  };
  // The texts for codes 1 to 7 take their number from here, those for 8 to 10 contain none.
  TheTest().NomerVoprosa = 4;
  for (const auto &c : cases) {
    Shell().NmJazik = 0;
    EXPECT_EQ(ProverkaTestaM::OshibkaText(c.code), QString::fromUtf8(c.ru));
    Shell().NmJazik = 1;
    EXPECT_EQ(ProverkaTestaM::OshibkaText(c.code), QString::fromUtf8(c.en));
  }
}

// Mode 1 answers in every case: a good test gets a message of kind 1, a faulty one opens the
// editor at the fault and shows the text.
TEST(ProverkaTesta, EditorSearchLeadsToTheFault) {
  RecordingWindows windows;
  RecordingScreens screens;
  MakeOpen(NumberedTest(3));
  ProverkaTestaM::ProverkaTesta(1);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Тест готов."));
  EXPECT_EQ(windows.messages[0].kind, 1);

  TheTest().Voprosy[2].Vopros.clear();
  ProverkaTestaM::ProverkaTesta(1);
  // The calls weren't cleared after the first run, so this exact list also shows that the good
  // test opened no screen.
  EXPECT_EQ(screens.calls, QStringList{QStringLiteral("edit question 2")});
  EXPECT_EQ(screens.yields, 1);
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("В вопросе №2 не введён вопрос"));

  screens.calls.clear();
  MakeOpen(Psychological(1, 3));
  TheTest().Rezultaty[3].Text.clear();
  ProverkaTestaM::ProverkaTesta(1);
  EXPECT_EQ(screens.calls, QStringList{QStringLiteral("outcome editor 3")});
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Не введены результаты тетстирования"));
}

// Mode 2 opens the editor only for a faulty test. A fault in an outcome needs two steps in this
// order, first the test, then the outcome editor.
TEST(ProverkaTesta, ChangingAFaultyTestOpensTheEditor) {
  RecordingWindows windows;
  RecordingScreens screens;
  MakeOpen(NumberedTest(3));
  TheTest().Voprosy[3].PerestanovkaOtvetov = 2;
  ProverkaTestaM::ProverkaTesta(2);
  EXPECT_EQ(screens.calls, QStringList{QStringLiteral("new test 2")});
  EXPECT_EQ(windows.messages.last().text,
            QStringLiteral("В вопросе №3 один из ответов введён не правильно. Пример: «Россия==Москва»"));

  screens.calls.clear();
  MakeOpen(Psychological(1, 2));
  // Outcome 1 keeps its threshold of 10, so 5 breaks the rise at outcome 2, and that is the number
  // the outcome editor gets.
  TheTest().Rezultaty[2].Bally = 5;
  ProverkaTestaM::ProverkaTesta(2);
  EXPECT_EQ(screens.calls, (QStringList{QStringLiteral("new test 1"), QStringLiteral("outcome editor 2")}));
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Не введена сумма баллов"));

  // A faultless test changes nothing.
  windows.messages.clear();
  screens.calls.clear();
  // Unlike mode 1, mode 2 doesn't even report that the test is ready.
  MakeOpen(NumberedTest(2));
  ProverkaTestaM::ProverkaTesta(2);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_TRUE(screens.calls.isEmpty());
}
