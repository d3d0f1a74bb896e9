// Page 5 and the question blocks with answers: what each block shows of a question, of
// the pupil's answer and of the correct answer, by question kind, test type and options.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "results/Show1WoprosSOtvM.h"
#include "results/ShowHTMLVoprosM.h"
#include "results/ShowNevernyeOtvetyM.h"

namespace {

// The builder returns nothing here: it puts the page into the main page view, and the helper reads
// it back from there. The test type, the current question and the display order must therefore be
// set before the call.
QString Page5() {
  Show1WoprosSOtvM::Show1WoprosSOtv();
  return PageViews::Main().LastHtml();
}

// The four row openings stop before the text cell, so a test can join each to the text expected
// beside it. They are compared character by character: the blue mark has its border attribute
// after src, the green and red ones before it.
const QString kNoMark = QStringLiteral("<tr><td width='23' height='23'>");
const QString kGreen =
    QStringLiteral("<tr><td valign='top'><img border=0 src='file:///s/Galochka_green.png' width='23' height='23'>");
const QString kRed =
    QStringLiteral("<tr><td valign='top'><img border=0 src='file:///s/Galochka_red.png' width='23' height='23'>");
const QString kBlue =
    QStringLiteral("<tr><td valign='top'><img src='file:///s/Galochka_blue.png' border=0 width='23' height='23'>");

// Closes a row that a mark constant opened, so mark plus Row is one full table row.
QString Row(const QString &text) { return QStringLiteral("<td class='vopros'>") + text + QStringLiteral("</td></tr>"); }
// A row with no mark cell at all, as the lists of correct answers have it; kNoMark plus Row is a
// different row, with an empty cell.
QString Line(const QString &text) { return QStringLiteral("<tr>") + Row(text); }

TEST(OneQuestionPage, GoldenPages) {
  {
    // The editor's preview of a choice question graded by points, with a help text.
    RunRoom room(0);
    FixedFolders(0);
    Engine().RegimProgi = 2;
    TheTest().TipOcenok = 2;
    TheTest().ShowBally = 1;
    clsTest &q = room.Question(room.AddChoice(4, {1}, 3));
    q.Help = QStringLiteral("подсказка");
    // Position 0 shows answer 2 and position 3 shows answer 1, so the correct answer comes last on
    // the page rather than at its stored place.
    ShowInOrder(q, {2, 0, 3, 1});
    Engine().TekVopros = 1;
    TheTest().NomerVoprosa = 1;
    ExpectGolden(Page5(), QStringLiteral("one_question_ru.html"));
    // Checked after the page is built, since building it is what must leave 5 as the current page.
    EXPECT_EQ(Engine().TekStranica, 5);
  }
  {
    // English, text size 1, tickets, help shown by itself after a wrong answer: no button.
    RunRoom room(1);
    FixedFolders(1);
    Engine().RegimProgi = 2;
    TheTest().KWpr = -2;
    TheTest().ShowHelp = 1;
    Engine().NomerBileta = 0;
    room.AddChoice(2, {0});
    room.AddChoice(2, {0});
    clsTest &q = room.Question(room.AddOrdering(3));  // the last one added
    q.Help = QStringLiteral("help");
    ShowInOrder(q, {1, 2, 0});
    // The key is written in display letters: with the order 1, 2, 0 the letter a is step 1, b is
    // step 2 and c is step 0, so "cab" spells steps 0, 1, 2. Changing the order above means
    // changing this key too.
    q.TextovyjOtvet = QStringLiteral("cab");
    Engine().TekVopros = 3;
    TheTest().NomerVoprosa = 3;
    ExpectGolden(Page5(), QStringLiteral("one_question_en.html"));
  }
}

TEST(OneQuestionPage, PsychologicalTestsListAnswersUnmarkedForOneChoice) {
  RunRoom room;
  FixedFolders();
  Engine().RegimProgi = 2;
  TheTest().TypTesta = 1;
  clsTest &q = room.Question(room.AddScored({1, 1, 0}));
  // Two on purpose: even with this count the prompt must ask for one answer, where the choice
  // question with two correct answers in the next test asks for several.
  q.CountVerOtvetov = 2;
  ShowInOrder(q, {0, 1, 2});
  Engine().TekVopros = 1;
  const QString page = Page5();
  EXPECT_TRUE(page.contains(QStringLiteral("class='text'>Выберите один ответ:</td>")));
  // The file names of the green, red and blue marks all contain this word, so one check rules out
  // every colour.
  EXPECT_FALSE(page.contains(QStringLiteral("Galochka")));
  EXPECT_EQ(page.count(kNoMark), 3);
}

TEST(QuestionWithAnswers, LabelsMarksAndKeysByKind) {
  RunRoom room;
  FixedFolders();
  room.AddChoice(3, {0, 2});
  room.AddTyped({QStringLiteral("ёлка")});
  room.AddTyped({QStringLiteral("кот"), QStringLiteral("cat")});
  room.AddMatching(2);
  clsTest &several = room.Question(1);
  clsTest &match = room.Question(4);
  // Reversed, so а) is answer 2, б) is answer 1 and в) is answer 0. The correct answers 0 and 2
  // then stand first and last, which gives the blue, empty, blue sequence expected below.
  ShowInOrder(several, {2, 1, 0});
  ShowInOrder(match, {1, 0}, {0, 1});
  // Items of equal number belong together. The left column shows 1) item 1 and 2) item 0, the
  // right one а) item 0 and б) item 1, hence 1б and 2а.
  match.TextovyjOtvet = QStringLiteral("1б2а");

  // Marked: blue marks before the correct answers.
  const QString marked = ShowHTMLVoprosM::HTMLVopros(1, true);
  EXPECT_TRUE(marked.contains(QStringLiteral("class='text'>Правильный ответ:</td>")));
  EXPECT_TRUE(marked.contains(kBlue + QStringLiteral("</td><td class='otvety'>а) ответ 2</td></tr>") + kNoMark +
                              QStringLiteral("</td><td class='otvety'>б) ответ 1</td></tr>") + kBlue));
  // Unmarked, as in the whole test: the prompt for several answers and no marks.
  const QString plain = ShowHTMLVoprosM::HTMLVopros(1, false);
  EXPECT_TRUE(plain.contains(QStringLiteral("class='text'>Выберите несколько ответов:</td>")));
  EXPECT_FALSE(plain.contains(QStringLiteral("Galochka")));
  // A single typed answer is shown only with marking.
  EXPECT_EQ(ShowHTMLVoprosM::HTMLVopros(2, false),
            QStringLiteral("<table width='100%'><td class='vopros'>Вопрос 2</td></table></table>"));
  // With one accepted spelling the row holds the bare text; the "ИЛИ" prefix comes with two.
  EXPECT_TRUE(ShowHTMLVoprosM::HTMLVopros(2, true).endsWith(QStringLiteral("</td><td class='otvety'>ёлка</td></tr></table>")));
  // Accepted spellings are listed either way.
  for (bool mark : {false, true})
    EXPECT_TRUE(ShowHTMLVoprosM::HTMLVopros(3, mark).endsWith(Line(QStringLiteral("ИЛИ кот")) + Line(QStringLiteral("ИЛИ cat")) +
                                                              QStringLiteral("</table>")));
  // Matching: the left column numbered, the right one lettered, then the key.
  EXPECT_TRUE(ShowHTMLVoprosM::HTMLVopros(4, true).startsWith(
      QStringLiteral("<table width='100%'><td class='vopros'>Вопрос 4<br>1) слева 1<br>2) слева 0"
                     "<br><br>а) справа 0<br>б) справа 1<br></td></table>")));
  EXPECT_TRUE(ShowHTMLVoprosM::HTMLVopros(4, true).contains(QStringLiteral("</td><td class='otvety'>1б2а</td></tr>")));
}

TEST(WrongAnswerBlock, MarksThePupilsAnswerAndListsTheCorrectOne) {
  RunRoom room;
  FixedFolders();
  room.AddChoice(3, {0, 2});
  room.AddOrdering(3);
  room.AddTyped({QStringLiteral("кот"), QStringLiteral("cat")});
  room.AddMatching(10);
  clsTest &choice = room.Question(1);
  clsTest &order = room.Question(2);
  clsTest &typed = room.Question(3);
  clsTest &match = room.Question(4);
  // Correct а and в; the pupil ticked а and б.
  ShowInOrder(choice, {0, 1, 2});
  choice.AddNomeraDannyhOtvetov(0, 1);
  choice.AddNomeraDannyhOtvetov(1, 1);
  // Only position 0 is recorded as right. The tick at position 1 has no such record and must turn
  // red, while the unticked correct answer в gets no mark and shows up only in the list of correct
  // answers.
  choice.AddVerOtvety(0);
  // Key вба answered ваб: only the first place is right.
  ShowInOrder(order, {0, 1, 2});
  order.TextovyjOtvet = QStringLiteral("вба");
  // Capitals against a lower-case key: the letters must still lead to the steps they stand for.
  order.OtvetUchenika = QStringLiteral("ВАБ");
  order.AddVerOtvety(0);
  typed.OtvetUchenika = QStringLiteral("<b>пёс</b>");
  // Ten pairs, so that the last number has two digits and must be read as 10, not as 1 and 0. The
  // letters skip й, which makes к the tenth.
  ShowInOrder(match, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  match.TextovyjOtvet = QStringLiteral("1а2б3в4г5д6е7ж8з9и10к");
  match.OtvetUchenika = QStringLiteral("1а2б3в4г5д6е7ж8з9к10и");
  // Places 0 to 7 are pairs 1 to 8; the pupil exchanged the letters of pairs 9 and 10, so those
  // two stay unrecorded.
  for (int i = 0; i < 8; ++i) match.AddVerOtvety(i);
  RunOf({1, 2, 3, 4});

  const QString c = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(1);
  EXPECT_TRUE(
      c.startsWith(QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>Вопрос №1"
                                  "</td></table><table><td class='vopros'>Вопрос 1</td></table><table>")));
  EXPECT_TRUE(c.contains(kGreen + Row(QStringLiteral("а) ответ 0")) + kRed + Row(QStringLiteral("б) ответ 1")) + kNoMark +
                         Row(QStringLiteral("в) ответ 2")) + QStringLiteral("</table>")));
  EXPECT_TRUE(c.endsWith(QStringLiteral("class='text'>Правильный ответ:</td></tr>") + Line(QStringLiteral("а) ответ 0")) +
                         Line(QStringLiteral("в) ответ 2")) + QStringLiteral("</table>")));

  const QString o = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(2);
  // The pupil's rows follow his own order в, а, б, and the closing list follows the key в, б, а.
  EXPECT_TRUE(o.contains(kGreen + Row(QStringLiteral("в) шаг 2")) + kRed + Row(QStringLiteral("а) шаг 0")) + kRed +
                         Row(QStringLiteral("б) шаг 1"))));
  EXPECT_TRUE(o.endsWith(Line(QStringLiteral("в) шаг 2")) + Line(QStringLiteral("б) шаг 1")) + Line(QStringLiteral("а) шаг 0")) +
                         QStringLiteral("</table>")));

  const QString t = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(3);
  // The pupil's text must reach the page escaped, or its tags would act as markup.
  EXPECT_TRUE(t.contains(kRed + Row(QStringLiteral("&lt;b&gt;пёс&lt;/b&gt;"))));
  EXPECT_TRUE(t.endsWith(Line(QStringLiteral("ИЛИ кот")) + Line(QStringLiteral("ИЛИ cat")) + QStringLiteral("</table>")));

  const QString m = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(4);
  // A pair takes two rows: the left item never carries the mark, the right item chosen for it
  // does.
  EXPECT_TRUE(
      m.contains(kNoMark + Row(QStringLiteral("10) слева 9")) + kRed + Row(QStringLiteral("&nbsp;&nbsp;&nbsp;и) справа 8"))));
  EXPECT_TRUE(m.endsWith(Line(QStringLiteral("10) слева 9")) + Line(QStringLiteral("&nbsp;&nbsp;&nbsp;к) справа 9")) +
                         QStringLiteral("</table>")));
}

TEST(WrongAnswerBlock, ExamSheetAnswersAndTicketHeaders) {
  RunRoom room;
  FixedFolders();
  TheTest().KWpr = -3;
  // Counted from 0, so 2 is printed as ticket 3.
  Engine().NomerBileta = 2;
  Engine().EgeRegim = 1;
  room.AddOrdering(3);
  room.AddChoice(3, {1});
  clsTest &order = room.Question(1);
  clsTest &choice = room.Question(2);
  order.TextovyjOtvet = QStringLiteral("вба");
  // In this mode the ordering answer is shown as typed, spaces included, and not turned into step
  // texts, so no display order is set for the question. No place is recorded as right, and the row
  // is red although the letters are those of the key.
  order.OtvetUchenika = QStringLiteral("в б а");
  ShowInOrder(choice, {0, 1, 2});
  choice.AddNomeraDannyhOtvetov(1, 1);
  choice.AddVerOtvety(1);
  RunOf({1, 2});
  const QString part2 = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(1);
  EXPECT_TRUE(part2.contains(QStringLiteral("class='text'>Билет №3; Вопрос №1</td>")));
  EXPECT_TRUE(part2.contains(QStringLiteral("<table>") + kRed + Row(QStringLiteral("в б а")) + QStringLiteral("</table>")));
  EXPECT_TRUE(part2.endsWith(Line(QStringLiteral("вба")) + QStringLiteral("</table>")));
  const QString part1 = ShowNevernyeOtvetyM::VoprosSOtvetamiHTML(2);
  // The choice question keeps its lettered list in the same mode: the ticked and recorded б is
  // green, the unticked а has an empty cell.
  EXPECT_TRUE(part1.contains(kNoMark + Row(QStringLiteral("а) ответ 0")) + kGreen + Row(QStringLiteral("б) ответ 1"))));
}

}  // namespace
