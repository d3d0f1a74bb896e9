// The fast-load import: every marker and form of the question text, start numbers,
// limits, line ends, and the ticket check afterwards.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "RecordingEditor.h"
#include "RecordingWindows.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/ShowSelBiletWprM.h"
#include "model/LoadVopros1m.h"
#include "model/LoadVopros2m.h"

namespace {
// Question n as "kind:text|help|answer=value;...".
QString Dump(int n) {
  clsTest &q = TheTest().Vopros(n);
  QString s = QString::number(q.PerestanovkaOtvetov) + u':' + q.Vopros + u'|' + q.Help + u'|';
  // CountOtvetov is the index of the last answer, so the loop includes it: 1 means two answers. A
  // question without answers has 0 too and is dumped with a bare "=0".
  for (int i = 0; i <= q.CountOtvetov; ++i)
    s += (i ? QStringLiteral(";") : QString()) + q.ListOtvety(i) + u'=' + QString::number(q.ListNomeraOtvetov(i));
  return s;
}

class FastLoad : public ::testing::Test {
 protected:
  void SetUp() override { LaguageRuM::LaguageRu(); }
  // The import takes its input from the editor's fields, in the order text, start number, form
  // without markers, answers per question; this reader is given zeros for the last two.
  void Import1(const QString &text, int start = 1) {
    editor.fields = {text, start, 0, 0};
    LoadVopros1m::LoadVopros1();
  }
  void Import2(const QString &text, int start = 1, int withoutMarkers = 0, int answers = 0) {
    editor.fields = {text, start, withoutMarkers, answers};
    LoadVopros2m::LoadVopros2();
  }
  RecordingWindows windows;
  RecordingEditor editor;
};
}  // namespace

TEST_F(FastLoad, TrainingTestGrammar) {
  // In the first column #, @ and = begin questions of kinds 0, 1 and 2. A plus marks a right
  // answer under # but stays part of the text under @. A lone slash turns the lines since the
  // marker into question text, joined with <br>. A later help line replaces an earlier one, and
  // answers after the tenth are dropped.
  struct Case {
    const char *name;
    QString text;
    QString question1;
  } cases[] = {
      {"choice", "#Q\r\n3\r\n+4\r\n5\r\n", "0:Q||3=0;4=1;5=0"},
      {"continued text", "#Q\r\nline2\r\n/\r\n+A\r\nB", "0:Q<br>line2||A=1;B=0"},
      {"ordering, LF only", "@Order\na\n+b\nc\n", "1:Order||a=0;+b=0;c=0"},
      {"ordering with two text lines", "@T1\nT2\n/\na\nb\nc", "1:T1<br>T2||a=0;b=0;c=0"},
      {"matching", "=Pairs\r\nx==1\r\ny==2", "2:Pairs||x==1=0;y==2=0"},
      {"blanks trimmed, rest kept", "  # Q  \r\n   +A b   \r\n  ?  help  ", "0: Q|  help|A b=1"},
      {"tabs stay", "#Q\r\n\tA", "0:Q||\tA=0"},
      {"headers and empty lines", "[№1]\r\n\r\n#Q\r\n\r\n[x]\r\nA", "0:Q||A=0"},
      {"help before, between and after", "#Q\r\n?h1\r\nA\r\n?h2\r\nB", "0:Q|h2|A=0;B=0"},
      {"answers before any question", "A\r\nB\r\n#Q\r\nC", "0:Q||C=0"},
      {"CR only", "#Q\rA\r+B", "0:Q||A=0;B=1"},
      {"continuation without answers", "#Q\r\n/\r\nA", "0:Q||A=0"},
      {"a lone plus", "#Q\r\n+\r\nB", "0:Q||=1;B=0"},
      {"eleven and twelve answers dropped", "#Q\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
       "0:Q||1=0;2=0;3=0;4=0;5=0;6=0;7=0;8=0;9=0;10=0"},
  };
  for (const Case &c : cases) {
    MakeTest(1);
    Import1(c.text);
    EXPECT_EQ(Dump(1), c.question1) << c.name;
    EXPECT_EQ(TheTest().KolVoprosov, 1) << c.name;
  }
}

TEST_F(FastLoad, TextWithoutQuestionsChangesNothing) {
  // The last text has answers, a slash and help but no question marker. Help before the first
  // marker belongs to the question before the start number, and with start 1 there is none.
  for (const QString &text : {QString(), QStringLiteral("\r\n  \r\n"), QStringLiteral("just text\nand more\n+x\n/\n?h")}) {
    MakeTest(2);
    Import1(text);
    EXPECT_EQ(Dump(1), "0:old 1|help 1|ans 1=0");
    EXPECT_EQ(TheTest().KolVoprosov, 2);
  }
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(FastLoad, StartNumberOverwritesAndGrows) {
  MakeTest(5);
  // The import starts at 3, so the leading help line goes to question 2, whose text and answers
  // stay. Questions 3 and 4 are overwritten and 5 is not touched.
  Import1("?help of 2\r\n#Three\r\nA\r\n#Four\r\nB\r\n", 3);
  EXPECT_EQ(Dump(2), "0:old 2|help of 2|ans 2=0");
  EXPECT_EQ(Dump(3), "0:Three||A=0");
  EXPECT_EQ(Dump(4), "0:Four||B=0");
  EXPECT_EQ(Dump(5), "0:old 5|help 5|ans 5=0");
  EXPECT_EQ(TheTest().KolVoprosov, 5);

  Import1("#Five\r\nA\r\n@Six\r\nB\r\n", 5);
  EXPECT_EQ(TheTest().KolVoprosov, 6);
  EXPECT_EQ(Dump(6), "1:Six||B=0");

  // A start number beyond the list is taken as the next new question.
  Import1("#Seven\r\nA", 99);
  EXPECT_EQ(TheTest().KolVoprosov, 7);
  EXPECT_EQ(Dump(7), "0:Seven||A=0");
  EXPECT_EQ(editor.calls.mid(0, 3), (QStringList{"CloseFastLoadWindow", "LoadQuestionIntoEditor", "ShowQuestionChooser 1"}));
}

TEST_F(FastLoad, PointTestAlternatesAnswersAndScores) {
  MakeTest(1, 1);
  // Here lines alternate between an answer and its score. Under the # question, @ and = are
  // ordinary first characters of an answer, and a score that is not a number, such as x, counts as
  // 0.
  Import2("#Q\r\nA\r\n2\r\n@B\r\n0\r\n=C\r\nx\r\n?h");
  EXPECT_EQ(Dump(1), "0:Q|h|A=2;@B=0;=C=0");
  MakeTest(1, 1);
  Import2("#Q\r\nL1\r\nL2\r\n/\r\nA\r\n5");
  EXPECT_EQ(Dump(1), "0:Q<br>L1||A=5") << "the score line of L1 joined the text";
}

TEST_F(FastLoad, PointTestStopsAtTenAnswers) {
  MakeTest(1, 1);
  QString text = "#Q\n";
  // Each answer's score equals its index, so a9 with score 9 shows that the pairs stay aligned up
  // to the limit.
  for (int i = 0; i < 12; ++i) text += QStringLiteral("a%1\n%1\n").arg(i);
  Import2(text);
  clsTest &q = TheTest().Vopros(1);
  EXPECT_EQ(q.CountOtvetov, 9);
  EXPECT_EQ(q.ListOtvety(9), "a9");
  EXPECT_EQ(q.ListNomeraOtvetov(9), 9);
}

TEST_F(FastLoad, LetterTestTakesOneAnswerPerOutcome) {
  MakeTest(1, 3);
  // The number of outcomes is the answer limit, so it must be set before the import: d and e are
  // dropped. This type has no score lines, so the 1 under #R is an answer.
  TheTest().KolRezultatov = 3;
  Import2("#Q\r\na\r\nb\r\nc\r\nd\r\ne\r\n#R\r\n1");
  EXPECT_EQ(Dump(1), "0:Q||a=0;b=0;c=0");
  EXPECT_EQ(Dump(2), "0:R||1=0");
}

TEST_F(FastLoad, FormWithoutMarkers) {
  MakeTest(1, 1);
  // Each question takes 1 + 2 lines. The help line is still recognised and not counted, while the
  // # of the second question stays in its text.
  Import2("Q1\r\nA1\r\n?help\r\nA2\r\n#Q2\r\nB1\r\nB2\r\n", 1, 1, 2);
  EXPECT_EQ(TheTest().KolVoprosov, 2);
  EXPECT_EQ(Dump(1), "0:Q1|help|A1=0;A2=0");
  EXPECT_EQ(Dump(2), "0:#Q2||B1=0;B2=0");

  MakeTest(1, 1);
  // With no answers per question every line is a question, even one in brackets that the form with
  // markers skips as a header.
  Import2("[№1]\r\nsecond\r\nthird", 1, 1, 0);
  EXPECT_EQ(TheTest().KolVoprosov, 3);
  EXPECT_EQ(Dump(1), "0:[№1]||=0");
  EXPECT_EQ(Dump(3), "0:third||=0");

  MakeTest(1, 3);
  TheTest().KolRezultatov = 2;
  // A question still spans 1 + 3 lines although there are two outcomes: c and f are read and
  // dropped, so R is taken as the next question.
  Import2("Q\r\na\r\nb\r\nc\r\nR\r\nd\r\ne\r\nf", 1, 1, 3);
  EXPECT_EQ(Dump(1), "0:Q||a=0;b=0");
  EXPECT_EQ(Dump(2), "0:R||d=0;e=0");
}

TEST_F(FastLoad, TicketsThatNoLongerDivideAreReported) {
  for (int reader : {1, 2}) {
    MakeTest(8, reader == 1 ? 0 : 1);
    // Eight questions divide by 4, but the ten after the import do not.
    TheTest().KWpr = -4;
    windows.messages.clear();
    windows.paramDialogModes.clear();
    Shell().FormMode = 0;
    QString text;
    for (int i = 0; i < 10; ++i) text += QStringLiteral("#Q%1\r\nA\r\n").arg(i);
    if (reader == 1) Import1(text);
    else Import2(text);
    EXPECT_EQ(TheTest().KolVoprosov, 10);
    ASSERT_EQ(windows.messages.size(), 1) << reader;
    EXPECT_EQ(windows.messages[0].text, "Количество билетов?");
    EXPECT_EQ(windows.messages[0].kind, 1);
    EXPECT_EQ(windows.paramDialogModes, QList<int>{1}) << "the parameters of the open test";
    // Both readers report the problem, but only the first one clears the ticket setting.
    EXPECT_EQ(TheTest().KWpr, reader == 1 ? 0 : -4);
  }
}

TEST_F(FastLoad, QuestionListsFollowAGrownTest) {
  RecordingSelectors selectors;
  MakeTest(2);
  // The lists show two questions. Overwriting question 2 keeps the count and needs no refill; the
  // import at 3 makes three questions and refills them once.
  editor.questionListCount = 2;
  Import1("#Q\r\nA", 2);
  EXPECT_EQ(selectors.refills, 0);
  Import1("#Q\r\nA", 3);
  EXPECT_EQ(selectors.refills, 1);
  EXPECT_TRUE(windows.messages.isEmpty());
}
