// The key panel: which answers its OK button takes, the key grid and backspace, the close
// box, dragging within the window, and its Russian key rows.
#include <gtest/gtest.h>

#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "engine/KeyPanel.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "engine/TestingWindow.h"

namespace {

// A panel started on question `number` of the open test, as the question page starts it.
KeyPanel &PanelOn(RunRoom &room, int number) {
  // The question is prepared before the window opens: its answers are shuffled, it becomes the
  // current one and the answer so far is emptied. Tests go on using the reference from a first
  // call after later calls, so they rely on the window and its panel being the same object while
  // the room lives.
  PerestanovkaOtvetovM::ShuffleAnswers(number);
  Engine().TekVopros = number;
  Engine().TekushchijOtvet.clear();
  TestingWindow &w = TestingWindow::Open();
  // The window's start timer is stopped so that the panel is started by the call below and by
  // nothing else.
  w.tmrStart.Stop();
  w.usrVvodOtvet1.Start(1, 0);
  return w.usrVvodOtvet1;
}

// OK judges the form of an answer and not whether it is right. Typed text need only be non-empty.
// An ordering needs as many letters as the key, all lower case and from the question's own
// answers, with repeats allowed: "ааав" passes for four answers and "абвд" does not, since д would
// be a fifth. A matching must also keep the numbers where the key has them, so "1в3а2б" fails.
TEST(KeyPanel, WhichAnswersOkTakes) {
  struct Case {
    int kind;  // 0 typed, 1 ordering, 2 matching
    int answers;
    QString key;  // the expected answer
    QString text;
    bool ok;
  };
  // This key has 21 characters, nine pairs of two and the final "10к" of three. Taking the left 20
  // drops just the last letter, which checks that the two-digit number is handled.
  const QString ten = QStringLiteral("1а2б3в4г5д6е7ж8з9и10к");
  const QList<Case> cases = {
      {0, 1, {}, QString(), false},
      {0, 1, {}, QStringLiteral("  "), true},
      {0, 1, {}, QStringLiteral("елка"), true},
      {1, 4, QStringLiteral("вбга"), QStringLiteral("вбг"), false},
      {1, 4, QStringLiteral("вбга"), QStringLiteral("абвг"), true},
      {1, 4, QStringLiteral("вбга"), QStringLiteral("ааав"), true},
      {1, 4, QStringLiteral("вбга"), QStringLiteral("абвд"), false},
      {1, 4, QStringLiteral("вбга"), QStringLiteral("АБВГ"), false},
      {2, 3, QStringLiteral("1в2а3б"), QStringLiteral("1в2а3б"), true},
      {2, 3, QStringLiteral("1в2а3б"), QStringLiteral("1в2а"), false},
      {2, 3, QStringLiteral("1в2а3б"), QStringLiteral("1В2А3Б"), false},
      {2, 3, QStringLiteral("1в2а3б"), QStringLiteral("1в3а2б"), false},
      {2, 3, QStringLiteral("1в2а3б"), QStringLiteral("1а2а3а"), true},
      {2, 10, ten, ten, true},
      {2, 10, ten, ten.left(20), false},
  };
  for (const Case &c : cases) {
    RunRoom room;
    const int q = c.kind == 0   ? room.AddTyped({QStringLiteral("елка")})
                  : c.kind == 1 ? room.AddOrdering(c.answers)
                                : room.AddMatching(c.answers);
    KeyPanel &panel = PanelOn(room, q);
    // The key is replaced after PanelOn has shuffled the answers and before the text is set, so OK
    // is judged against the key of the case and not against one that came from the shuffle.
    room.Question(q).TextovyjOtvet = c.key;
    panel.SetText(c.text);
    EXPECT_EQ(panel.OkEnabled(), c.ok) << c.text.toStdString();
  }
}

TEST(KeyPanel, LooksByQuestionKind) {
  RunRoom room;
  const int typed = room.AddTyped({QStringLiteral("елка")});
  const int ordering = room.AddOrdering(4);
  const int matching = room.AddMatching(3);
  KeyPanel &panel = PanelOn(room, typed);
  EXPECT_TRUE(room.Window().KeyPanelVisible);
  EXPECT_FALSE(panel.GridVisible);
  EXPECT_FALSE(panel.CloseVisible);
  EXPECT_EQ(panel.Prompt, QStringLiteral("Наберите ответ с клавиатуры:"));
  PanelOn(room, ordering);
  EXPECT_TRUE(panel.GridVisible);
  EXPECT_TRUE(panel.CloseVisible);
  // Keys stand 26 pixels apart, and the height is that of the rows less one pixel: 26 - 1 = 25 for
  // the single row of letters, 2 * 26 - 1 = 51 when a matching adds the row of digits.
  EXPECT_EQ(panel.GridHeight, 25);
  EXPECT_EQ(panel.KeyLetters, Txt().BukvyOtvetov);
  EXPECT_EQ(panel.Prompt, QStringLiteral("Наберите ответ (пример: абв...):"));
  PanelOn(room, matching);
  EXPECT_EQ(panel.GridHeight, 51);
  EXPECT_EQ(panel.KeyLetters, Txt().BukvyOtvetov + QStringLiteral("0123456789"));
  EXPECT_EQ(panel.OkCaption, QStringLiteral("Принять"));
}

TEST(KeyPanel, KeysBackspaceAndBlanks) {
  RunRoom room;
  const int ordering = room.AddOrdering(4);
  KeyPanel &panel = PanelOn(room, ordering);
  // Key "в" is the third of the first row; released on another key it types nothing.
  panel.GridMouseDown(2 * 26 + 5, 5);
  // The press was at x = 57, in the column that starts at 52; x = 83 is already in the next one,
  // which starts at 78.
  panel.GridMouseUp(3 * 26 + 5, 5);
  EXPECT_EQ(panel.Text(), QString());
  panel.GridMouseDown(2 * 26 + 5, 5);
  // Press and release need not hit the same point, only the same key: x = 57 and x = 72 both fall
  // in the column from 52 to 77.
  panel.GridMouseUp(2 * 26 + 20, 20);
  EXPECT_EQ(panel.Text(), QStringLiteral("в"));
  // The drawn key is back to its normal face.
  EXPECT_EQ(panel.picBukvy.PixelAt(2 * 26 + 1, 1), KeyPanel::Glyphs().PixelAt(25 * 2 + 1, 1));
  // With the caret before the first letter there is nothing to its left to delete, so backspace
  // changes nothing. With the caret at 1 the same clicks remove the letter.
  panel.SetCaret(0);
  panel.BackMouseDown();
  panel.BackMouseUp(10, 10);
  EXPECT_EQ(panel.Text(), QStringLiteral("в"));
  panel.SetCaret(1);
  panel.BackMouseDown();
  panel.BackMouseUp(10, 10);
  EXPECT_EQ(panel.Text(), QString());

  // A typed answer of blanks only is not taken; the panel stays.
  const int typed = room.AddTyped({QStringLiteral("елка")});
  Engine().RegimProgi = 1;
  KeyPanel &again = PanelOn(room, typed);
  again.SetText(QStringLiteral("   "));
  // The OK button is enabled for blanks, as the table of cases above shows, so the refusal has to
  // happen in the click itself. It also empties the field and records no answer.
  again.OkClick();
  EXPECT_TRUE(room.Window().KeyPanelVisible);
  EXPECT_EQ(room.Question(typed).OtvetDan, 0);
  EXPECT_EQ(again.Text(), QString());
}

TEST(KeyPanel, ClosingAnOrderingKeepsTheLettersAndGoesBackToLinks) {
  RunRoom room;
  room.AddOrdering(3);
  room.AddOrdering(3);
  room.Start();
  // The link on the question page switches from placing answers by links to the panel; while the
  // panel is open the page must hold no move links.
  ASSERT_TRUE(room.Click(QStringLiteral("klav")));
  KeyPanel &panel = room.Window().usrVvodOtvet1;
  ASSERT_TRUE(room.Window().KeyPanelVisible);
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("http://www.move")));
  panel.SetText(QStringLiteral("Бг"));  // "г" is no answer of a three-answer question
  panel.CloseMouseDown(5, 5);
  panel.CloseMouseUp(30, 5);
  EXPECT_TRUE(room.Window().KeyPanelVisible) << "released outside the close box";
  panel.CloseMouseDown(5, 5);
  panel.CloseMouseUp(5, 5);
  EXPECT_FALSE(room.Window().KeyPanelVisible);
  EXPECT_EQ(Engine().TypVvodaOtv, 0);
  EXPECT_EQ(Engine().TekStranica, 2);
  // The text goes back in lower case, and the letter that fits no answer is kept in it. The page
  // must therefore cope with such a letter and list only the real ones.
  EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("бг"));
  // The page lists б as placed and offers the two others.
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("<br>б) ")));
  // Counts the move links of the three answers, numbered from 0. One answer is placed, so two must
  // remain, whichever places the shuffle gave them.
  int offered = 0;
  for (int i = 0; i < 3; ++i) offered += room.TestPage().contains(QStringLiteral("http://www.move%1'").arg(i)) ? 1 : 0;
  EXPECT_EQ(offered, 2);
}

TEST(KeyPanel, TypedAnswerReachesTheCheck) {
  RunRoom room;
  room.AddTyped({QStringLiteral("елка")});
  room.AddTyped({QStringLiteral("елка")});
  room.Start();
  // The number is remembered because accepting the answer moves the run on to the other question;
  // the second question is there so that the run does not end.
  const int q = Engine().TekVopros;
  room.Type(QStringLiteral("  Ёлка "));
  // Outer blanks are trimmed, but the capital and the letter ё are stored as typed. The comparison
  // with "елка" ignores both, so the answer counts as right.
  EXPECT_EQ(room.Question(q).OtvetUchenika, QStringLiteral("Ёлка"));
  EXPECT_EQ(room.Question(q).VernyeOtvety, 1);
  EXPECT_EQ(room.Question(q).ListNomeraDannyhOtvetov(0), 1);
  EXPECT_NE(Engine().TekVopros, q);
}

TEST(KeyPanel, DraggingStaysInsideTheWindow) {
  RunRoom room;
  KeyPanel &panel = PanelOn(room, room.AddOrdering(3));
  room.Window().SetInnerSize(1000, 700);
  panel.TitleMouseDown(10, 10);
  panel.TitleMouseMove(-1000, -1000);
  EXPECT_EQ(panel.Left, 0);
  // The upper limit is 87 and not 0, so the panel can reach the left edge of the window but not
  // its very top.
  EXPECT_EQ(panel.Top, 87);
  panel.TitleMouseMove(5000, 5000);
  // The limits on the far side are the inner size less the panel's own 490 by 141, which gives a
  // left of 510 and a top of 559.
  EXPECT_EQ(panel.Left, 1000 - 490);
  EXPECT_EQ(panel.Top, 700 - 141);
  panel.TitleMouseUp();
  // Once the button is released, a move must no longer drag the panel.
  panel.TitleMouseMove(10, 10);
  EXPECT_EQ(panel.Left, 1000 - 490);
}

TEST(KeyPanel, RussianRowsOfItsOwn) {
  RunRoom room;
  KeyPanel &panel = PanelOn(room, room.AddTyped({QStringLiteral("привет")}));
  panel.Type(QStringLiteral("hi"));
  EXPECT_EQ(panel.Text(), QStringLiteral("hi"));
  panel.RuEnClick();
  EXPECT_TRUE(panel.RussianRows());
  panel.SetText(QString());
  // Each Latin character is replaced by the Russian one on the same key, with its case kept:
  // "ghbdtn" gives "привет", "V" gives "М" and "?" gives a comma. A comma typed on the Latin
  // layout becomes a letter, so punctuation has to be mapped as well.
  panel.Type(QStringLiteral("ghbdtn? Vbh `,"));
  EXPECT_EQ(panel.Text(), QStringLiteral("привет, Мир ёб"));
  // Letters that already arrive in Russian pass through unchanged while the rows are on.
  panel.Type(QStringLiteral("дом"));
  EXPECT_TRUE(panel.Text().endsWith(QStringLiteral("дом")));
  panel.RuEnClick();
  panel.Type(QStringLiteral("q"));
  EXPECT_TRUE(panel.Text().endsWith(QLatin1Char('q')));
}

}  // namespace
