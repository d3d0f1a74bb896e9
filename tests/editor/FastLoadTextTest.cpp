// Questions written as fast-load text: the exact lines, ticket headers, the clipboard
// commands, the way back through the import, and what the text form cannot carry.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "RecordingEditor.h"
#include "RecordingWindows.h"
#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "editor/CopyVoprosM.h"
#include "model/FastLoadImport.h"
#include "platform/Cp1251.h"

namespace {

using CopyVoprosM::Loss;

// Fills one question in place. CountOtvetov holds the highest answer index, not the number of
// answers: three answers give 2, and one answer gives 0. Readers of a question therefore loop with
// <=. The list of values may be shorter than the list of answers or left out.
void Set(clsTest &q, const QString &text, int kind, const QStringList &answers, const QList<int> &values = {},
         const QString &help = QString()) {
  q.Vopros = text;
  q.Help = help;
  q.ClearOtvety();
  q.PerestanovkaOtvetov = kind;
  // The floor of 0 keeps an empty answer list from giving -1. The cast gives std::max two
  // arguments of the same type, since size() need not return int.
  q.CountOtvetov = std::max(0, static_cast<int>(answers.size()) - 1);
  for (int i = 0; i < answers.size(); ++i) q.AddOtvety(i, answers[i]);
  for (int i = 0; i < values.size(); ++i) q.AddNomeraOtvetov(i, values[i]);
}

// Builds a test whose only question is number 1, because questions count from 1. The three
// outcomes matter to the psychological cases, where a fourth answer is one too many. Room for the
// question must exist before Vopros(1) is taken.
OpenTest OneQuestion(int type, const QString &text, int kind, const QStringList &answers, const QList<int> &values = {},
                     const QString &help = QString()) {
  OpenTest t;
  t.TypTesta = type;
  t.KolRezultatov = 3;
  t.KolVoprosov = 1;
  t.ResizeQuestions(1);
  Set(t.Vopros(1), text, kind, answers, values, help);
  return t;
}

// What the text form should carry of each question of `t`, one line a question.
QStringList Contents(OpenTest &t) {
  QStringList lines;
  for (int n = 1; n <= t.KolVoprosov; ++n) {
    clsTest &q = t.Vopros(n);
    // The kind is compared for training tests only. Other types get a fixed 0, so a kind left in
    // their questions cannot make two equal tests look different.
    QString s =
        QString::number(t.TypTesta == TestType::Training ? q.PerestanovkaOtvetov : 0) + u':' + q.Vopros + u'|' + q.Help + u'|';
    // CountOtvetov is the last index, so the loop includes it. A question without answers still
    // adds one empty entry.
    for (int i = 0; i <= q.CountOtvetov; ++i) {
      int value = 0;
      // In a choice question any positive mark means a right answer, so 1 and 2 compare as equal.
      // Ordering and matching questions keep value 0 here, because their marks are not written to
      // the text.
      if (t.TypTesta == TestType::Training && q.PerestanovkaOtvetov == 0) value = q.ListNomeraOtvetov(i) > 0;
      else if (t.TypTesta == TestType::PsychologicalPoints) value = q.ListNomeraOtvetov(i);
      s += q.ListOtvety(i) + u'=' + QString::number(value) + u';';
    }
    lines << s;
  }
  return lines;
}

// The open test as the import reads it back from its text.
OpenTest ReadBack() {
  // The text is produced from the global test, while the result goes into a separate one, so the
  // open test stays as it was. The new test gets only the type, the outcome count and the ticket
  // setting. All its questions must come from the text.
  const OpenTest &t = TheTest();
  OpenTest read;
  read.TypTesta = t.TypTesta;
  read.KolRezultatov = t.KolRezultatov;
  read.KWpr = t.KWpr;
  FastLoadImport::ImportInto(read, CopyVoprosM::AllQuestionsText(), 1, FastLoadImport::GrammarOf(t, 0, 0));
  return read;
}

// The text written again from what the import read back.
QString WrittenAgain() {
  // AllQuestionsText writes whatever TheTest() holds, so the read-back test has to take its place
  // for a moment. The copy is taken by value and put back at the end, which lets callers compare
  // with the original text straight afterwards.
  const OpenTest original = TheTest();
  TheTest() = ReadBack();
  const QString again = CopyVoprosM::AllQuestionsText();
  TheTest() = original;
  return again;
}

class FastLoadText : public ::testing::Test {
 protected:
  // The language is global and HeadersNumberQuestionsWithinTheirTickets switches it, so each test
  // sets Russian again before it looks at tickets or messages.
  void SetUp() override { LaguageRuM::LaguageRu(); }
  RecordingWindows windows;
  RecordingEditor editor;
};

}  // namespace

// Only question 4 is filled, which shows that the header number comes from the argument. The break
// splits the text into two lines, so a "/" line must mark where the text ends and the answers
// begin. Only the answer with mark 1 gets a plus.
TEST_F(FastLoadText, TheNineLinesOfAChoiceQuestionWithAMultiLineText) {
  OpenTest t;
  t.KolVoprosov = 4;
  t.ResizeQuestions(4);
  Set(t.Vopros(4), QStringLiteral("Capital of France?<br>(one answer)"), 0,
      {QStringLiteral("Berlin"), QStringLiteral("Paris"), QStringLiteral("Rome")}, {0, 1, 0}, QStringLiteral("See the atlas"));
  TheTest() = t;
  const QString text = CopyVoprosM::QuestionToText(4);
  EXPECT_EQ(text, QStringLiteral(
                      "[№4]\r\n#Capital of France?\r\n(one answer)\r\n/\r\nBerlin\r\n+Paris\r\nRome\r\n?See the atlas\r\n\r\n"));
  // The literal is cut after \xB9 because a hex escape takes every hex digit that follows, and the
  // 4 would become part of it. The four bytes are the bracket, the number sign, the digit and the
  // closing bracket. In UTF-8 the sign alone would take three.
  EXPECT_EQ(Cp1251::Encode(text).left(4), QByteArray("[\xB9"
                                                     "4]",
                                                     4))
      << "the number sign is one Windows-1251 byte";
}

// The number within a ticket comes from whole division. With 15 questions in 3 tickets each ticket
// has 5, so question 12 is (12 - 1) / 5 + 1 = ticket 3 and (12 - 1) % 5 + 1 = number 2. Questions
// 5 and 6 of 20 in 4 tickets check both sides of a ticket's edge.
TEST_F(FastLoadText, HeadersNumberQuestionsWithinTheirTickets) {
  const struct {
    int questions, tickets, n;
    bool english;
    const char16_t *header;
  } cases[] = {
      {15, 3, 12, false, u"[№2]Билет №3"},
      {20, 4, 5, false, u"[№5]Билет №1"},
      {20, 4, 6, false, u"[№1]Билет №2"},
      {20, 4, 20, false, u"[№5]Билет №4"},
      {15, 3, 12, true, u"[№2]Ticket №3"},
      {7, 0, 7, false, u"[№7]"},
      // Fewer questions than tickets leaves no question per ticket: no split.
      {2, 4, 2, false, u"[№2]"},
  };
  for (const auto &c : cases) {
    // Both branches set the language, so the English case does not leak into the Russian ones
    // after it.
    if (c.english) LaguageEnM::LaguageEn();
    else LaguageRuM::LaguageRu();
    OpenTest t;
    t.KolVoprosov = c.questions;
    t.ResizeQuestions(c.questions);
    // KWpr holds the number of tickets as a negative value. With 0 the header has no ticket part.
    t.KWpr = -c.tickets;
    TheTest() = t;
    // Section 0 up to the first CRLF is the header line alone, so the body of these empty
    // questions does not matter.
    EXPECT_EQ(CopyVoprosM::QuestionToText(c.n).section(QStringLiteral("\r\n"), 0, 0), QString::fromUtf16(c.header))
        << c.questions << " in " << c.tickets << ", question " << c.n;
  }
}

TEST_F(FastLoadText, EveryKindAndTypeIsWrittenLineByLine) {
  // Each case gives the whole block, line ends included. In the empty-answer case the three CRLFs
  // after Q are the end of the question line, the empty answer's line and the blank line that ends
  // the block. A points test keeps <br> as written, and each answer is followed by a line with its
  // points.
  const struct {
    const char *name;
    OpenTest test;
    const char16_t *text;
  } cases[] = {
      {"a break tag in capitals splits the text too", OneQuestion(0, QStringLiteral("A<BR>B"), 0, {QStringLiteral("x")}),
       u"[№1]\r\n#A\r\nB\r\n/\r\nx\r\n\r\n"},
      {"one empty answer gives one empty line, no help no help line", OneQuestion(0, QStringLiteral("Q"), 0, {QString()}),
       u"[№1]\r\n#Q\r\n\r\n\r\n"},
      {"ordering with left-over marks writes no plus",
       OneQuestion(0, QStringLiteral("Q"), 1, {QStringLiteral("a"), QStringLiteral("b")}, {1, 1}),
       u"[№1]\r\n@Q\r\na\r\nb\r\n\r\n"},
      {"matching", OneQuestion(0, QStringLiteral("Q"), 2, {QStringLiteral("1==a")}, {1}), u"[№1]\r\n=Q\r\n1==a\r\n\r\n"},
      {"points 0 and -3 with their signs, breaks kept",
       OneQuestion(1, QStringLiteral("Q<br>R"), 0, {QStringLiteral("да"), QStringLiteral("нет")}, {0, -3}, QStringLiteral("h")),
       u"[№1]\r\n#Q<br>R\r\nда\r\n0\r\nнет\r\n-3\r\n?h\r\n\r\n"},
      {"letters: no score lines", OneQuestion(3, QStringLiteral("Q"), 0, {QStringLiteral("a"), QStringLiteral("b")}, {2, 3}),
       u"[№1]\r\n#Q\r\na\r\nb\r\n\r\n"},
  };
  for (const auto &c : cases) {
    TheTest() = c.test;
    EXPECT_EQ(CopyVoprosM::QuestionToText(1), QString::fromUtf16(c.text)) << c.name;
  }
}

TEST_F(FastLoadText, CopyPutsOneOrAllQuestionsOnTheClipboardAndCopyAllOfOneIsCopyOne) {
  TheTest() = ClassTests::Mixed();
  // NomerVoprosa picks the question that CopyQuestion copies. It is 2 here so that a command that
  // took the first question would fail.
  TheTest().NomerVoprosa = 2;
  Port<EditorCommands>::Get().CopyQuestion();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), CopyVoprosM::QuestionToText(2) + QStringLiteral("\r\n"));
  Port<EditorCommands>::Get().CopyAllQuestions();
  // The clipboard gets one more line end than the text itself, added once after the last block and
  // not after each question.
  QString all;
  for (int n = 1; n <= 5; ++n) all += CopyVoprosM::QuestionToText(n);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), all + QStringLiteral("\r\n"));

  // With a single question both commands must give the same clipboard text. The multi-line text
  // and the marked answer make sure that the markup is compared too.
  TheTest() = OneQuestion(0, QStringLiteral("Один<br>вопрос"), 0, {QStringLiteral("да"), QStringLiteral("нет")}, {1, 0});
  TheTest().NomerVoprosa = 1;
  Port<EditorCommands>::Get().CopyQuestion();
  const QString one = QGuiApplication::clipboard()->text();
  Port<EditorCommands>::Get().CopyAllQuestions();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), one);
  EXPECT_FALSE(CommandPorts::UnbuiltCalls().contains(QStringLiteral("EditorCommands.CopyQuestion")));
}

TEST_F(FastLoadText, WritingImportingAndWritingAgainGivesTheSameTextForEveryKindAndType) {
  // Mixed() supplies the first five questions, and 6 and 7 add content that looks like markup but
  // survives. An ordering answer may begin with a plus. A right answer gets its own plus in front,
  // so "+верный" is written as "++верный", an empty right answer is a lone "+" and not a blank
  // line, and a leading space stands behind the mark.
  OpenTest training = ClassTests::Mixed();
  training.KolVoprosov = 7;
  training.ResizeQuestions(7);
  Set(training.Vopros(6), QStringLiteral("Две<br>строки"), 1, {QStringLiteral("+плюс остаётся"), QStringLiteral("б")});
  Set(training.Vopros(7), QStringLiteral("Q"), 0,
      {QStringLiteral("+верный с плюсом"), QStringLiteral(""), QStringLiteral(" с пробелом")}, {1, 1, 1},
      QStringLiteral(" помощь"));
  // Seven tickets for seven questions leave one question per ticket, so each header has the number
  // 1. The import must therefore place questions by their order in the text.
  training.KWpr = -7;
  OpenTest points =
      OneQuestion(1, QStringLiteral("Вы <b>любите</b><br>читать?"), 0,
                  {QStringLiteral("@да"), QStringLiteral("=нет"), QStringLiteral("+иногда")}, {0, -3, 5}, QStringLiteral("?"));
  OpenTest letters =
      OneQuestion(3, QStringLiteral("Цвет"), 0, {QStringLiteral("красный"), QStringLiteral("синий"), QStringLiteral("зелёный")});
  for (const OpenTest *t : {&training, &points, &letters}) {
    TheTest() = *t;
    // WrittenAgain restores TheTest() before it returns, so the order in which the two arguments
    // are evaluated does not matter.
    EXPECT_EQ(WrittenAgain(), CopyVoprosM::AllQuestionsText()) << "type " << t->TypTesta;
    OpenTest back = ReadBack();
    // Equal text is not enough, because something missing from the text would be missing both
    // times. The contents are compared with the open test as well.
    EXPECT_EQ(Contents(back), Contents(TheTest())) << "type " << t->TypTesta;
    EXPECT_TRUE(CopyVoprosM::UncarriedQuestions(CopyVoprosM::AllQuestionsText()).isEmpty()) << "type " << t->TypTesta;
  }
}

TEST_F(FastLoadText, TheCheckNamesEveryCaseThatTheTextCannotCarry) {
  const QString q = QStringLiteral("Q");
  const QString a = QStringLiteral("a");
  // Each case holds one question and the kind of loss expected for it. For example, the wrong
  // answer "+b" is written without a mark of its own, so the import reads it as the right answer
  // "b". The last case has four answers against the three outcomes that OneQuestion sets.
  const struct {
    const char *name;
    OpenTest test;
    Loss loss;
  } cases[] = {
      {"answer starts a question", OneQuestion(0, q, 0, {a, QStringLiteral("#b")}), Loss::Marker},
      {"answer is help", OneQuestion(0, q, 1, {a, QStringLiteral("?b")}), Loss::Marker},
      {"answer is a header", OneQuestion(0, q, 2, {QStringLiteral("[1]==b"), a}), Loss::Marker},
      {"answer is exactly a slash", OneQuestion(0, q, 0, {a, QStringLiteral("/")}), Loss::Marker},
      {"wrong answer with a plus", OneQuestion(0, q, 0, {a, QStringLiteral("+b")}, {1, 0}), Loss::Marker},
      {"ordering answer starting a matching question", OneQuestion(0, q, 1, {a, QStringLiteral("=b")}), Loss::Marker},
      {"line of the text starts a question", OneQuestion(0, QStringLiteral("Q<br>@R"), 0, {a}), Loss::Marker},
      {"line of the text is a correct mark", OneQuestion(0, QStringLiteral("Q<br>+R"), 0, {a}), Loss::Marker},
      {"psychological answer starts a question", OneQuestion(1, q, 0, {QStringLiteral("#a")}, {1}), Loss::Marker},
      {"psychological answer is a slash", OneQuestion(3, q, 0, {a, QStringLiteral("/")}), Loss::Marker},
      {"empty answer among others", OneQuestion(0, q, 0, {a, QString(), QStringLiteral("c")}), Loss::BlankLine},
      {"empty line in the text", OneQuestion(0, QStringLiteral("Q<br><br>R"), 0, {a}), Loss::BlankLine},
      {"break at the end of the text", OneQuestion(0, QStringLiteral("Q<br>"), 0, {a}), Loss::BlankLine},
      {"empty answer of a points test", OneQuestion(1, q, 0, {QString()}, {4}), Loss::BlankLine},
      {"blank after the text", OneQuestion(0, QStringLiteral("Q "), 0, {a}), Loss::Blanks},
      {"blank before a later line", OneQuestion(0, QStringLiteral("Q<br> R"), 0, {a}), Loss::Blanks},
      {"blank before a wrong answer", OneQuestion(0, q, 0, {QStringLiteral(" a"), QStringLiteral("b")}, {0, 1}), Loss::Blanks},
      {"blank after a right answer", OneQuestion(0, q, 0, {QStringLiteral("a "), QStringLiteral("b")}, {1, 0}), Loss::Blanks},
      {"answer of blanks only", OneQuestion(0, q, 0, {QStringLiteral("  ")}), Loss::Blanks},
      {"blank after help", OneQuestion(0, q, 0, {a}, {}, QStringLiteral("h ")), Loss::Blanks},
      {"blank after a psychological text", OneQuestion(3, QStringLiteral("Q "), 0, {a}), Loss::Blanks},
      {"blank before a psychological answer", OneQuestion(1, q, 0, {QStringLiteral(" a")}, {1}), Loss::Blanks},
      {"twelve lines of text",
       OneQuestion(0, QStringLiteral("1<br>2<br>3<br>4<br>5<br>6<br>7<br>8<br>9<br>10<br>11<br>12"), 0, {a}), Loss::TooMany},
      {"more answers than outcomes", OneQuestion(3, q, 0, {a, QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
       Loss::TooMany},
  };
  for (const auto &c : cases) {
    TheTest() = c.test;
    const QString text = CopyVoprosM::AllQuestionsText();
    OpenTest back = ReadBack();
    // The import itself must change the question first. Without this check the table could demand
    // a warning for content that comes back whole.
    EXPECT_NE(Contents(back), Contents(TheTest())) << c.name << ": the case is a real loss";
    const QList<CopyVoprosM::Uncarried> found = CopyVoprosM::UncarriedQuestions(text);
    // This has to stop the test, since first() on an empty list is not allowed.
    ASSERT_FALSE(found.isEmpty()) << c.name;
    EXPECT_EQ(found.first().question, 1) << c.name;
    // One question may be reported for several losses, so the expected one may stand anywhere in
    // the list.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const CopyVoprosM::Uncarried &u) { return u.loss == c.loss; }))
        << c.name;
  }
}

TEST_F(FastLoadText, PointsThatWouldNotFollowAMovedQuestionAreNamed) {
  OpenTest t = ClassTests::Mixed();
  t.TipOcenok = GradeType::Points;
  // Question 2 is the only one worth 5, so a shift by one place changes the points at two
  // positions.
  for (int n = 1; n <= 5; ++n) t.Vopros(n).Bally = n == 2 ? 5 : 1;
  TheTest() = t;
  const QString text = CopyVoprosM::AllQuestionsText();
  EXPECT_TRUE(CopyVoprosM::UncarriedQuestions(text).isEmpty()) << "nothing moved";
  // Question 1 deleted from the text: question 2, worth 5, would become question 1, worth 1.
  const QString shifted = text.mid(text.indexOf(QStringLiteral("[№2]")));
  const QList<CopyVoprosM::Uncarried> found = CopyVoprosM::UncarriedQuestions(shifted);
  // After the shift the old questions 2, 3, 4 and 5 stand at 1, 2, 3 and 4. The points differ at
  // place 1 (5 against 1) and place 2 (1 against 5). Places 3 and 4 compare 1 with 1 and are not
  // named.
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(found[0].question, 1);
  EXPECT_EQ(found[0].loss, Loss::PointsStay);
  EXPECT_EQ(found[1].question, 2) << "question 3 worth 1 would take question 2's 5 points";
  const QString message = CopyVoprosM::UncarriedMessage(found);
  // Entries are joined with a semicolon, each with its reason in brackets, and the question
  // whether to load comes once at the end.
  EXPECT_EQ(message, QStringLiteral("Текстом нельзя передать без изменений вопросы: 1 (баллы останутся у прежнего номера); "
                                    "2 (баллы останутся у прежнего номера). Загрузить?"));
}
