// The exam sheet: part A questions before part B, the sheet's cells and rows where a
// click reaches them, marking and unmarking, typed part B answers and the study sheet.
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/KeyPanel.h"
#include "engine/TestingWindow.h"

namespace {

// Cells count from 1: first part A, column by column from the top down, then one row for each part
// B question.
const SheetCell &CellRecord(int k) { return Engine().EGEKletki[static_cast<size_t>(k)]; }

void ClickCell(RunRoom &room, int k) {
  const SheetCell &c = CellRecord(k);
  // Clicks the middle of the recorded rectangle, so the test follows the records and not a layout
  // of its own.
  room.Window().SheetMouseUp((c.X1 + c.X2) / 2.0, (c.Y1 + c.Y2) / 2.0);
}

// Samples one pixel eight in from the top left corner, which a cross covers and an empty cell
// leaves white.
bool Crossed(RunRoom &room, int k) {
  const SheetCell &c = CellRecord(k);
  return room.Window().picText.PixelAt(c.X1 + 8, c.Y1 + 8) != QColor(Qt::white);
}

// Three choice questions of 4, 5 and 7 answers and two typed questions, mixed.
void AddSheetExample(RunRoom &room) {
  // Numbers follow the order of adding: typed questions are 1 and 4, choice questions 2, 3 and 5.
  // The lists of the choice questions name their correct answers, counted from 0.
  room.AddTyped({QStringLiteral("один")});
  room.AddChoice(4, {0});
  room.AddChoice(5, {1, 2});
  room.AddTyped({QStringLiteral("два"), QStringLiteral("two")});
  room.AddChoice(7, {6});
}

TEST(ExamSheet, GeometryOfTheExampleAndEveryCellReachable) {
  RunRoom room;
  AddSheetExample(room);
  room.Start(1);
  const EngineState &e = Engine();
  // The longest choice question sets the height of the columns, so there are 3 * 7 cells and 2
  // rows, 23 in total.
  EXPECT_EQ(e.KolKletokChastA, 7);
  EXPECT_EQ(e.EGEKolKletok, 23);
  EXPECT_EQ(e.KolChastB, 2);
  // Part A comes first, then part B, each keeping the order of the test.
  EXPECT_EQ(e.SpisokVoprosov, (std::vector<int>{0, 2, 3, 5, 1, 4}));
  EXPECT_EQ(e.TekStranica, 9);
  EXPECT_TRUE(room.Window().picEGEVisible);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("A1 ")));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("B2 ")));
  // Column A1 at x 20, its cells from y 64 down, 21 pixels apart.
  EXPECT_EQ(CellRecord(1).X1, 20);
  EXPECT_EQ(CellRecord(1).Y1, 64);
  // Six steps down from the first cell: 64 + 6 * 21 = 190. Cell 8 starts the next column, 30
  // pixels to the right, and the part B rows are 25 apart.
  EXPECT_EQ(CellRecord(7).Y1, 190);
  EXPECT_EQ(CellRecord(8).X1, 50);
  EXPECT_EQ(CellRecord(22).Y1, 223);
  EXPECT_EQ(CellRecord(23).Y1, 248);

  const PictureBox &sheet = room.Window().picText;
  for (int k = 1; k <= e.EGEKolKletok; ++k) {
    const SheetCell &c = CellRecord(k);
    // A cell beyond the edge of the picture could never be clicked.
    EXPECT_LT(c.X2, sheet.Width()) << "cell " << k;
    EXPECT_LT(c.Y2, sheet.Height()) << "cell " << k;
    EXPECT_GE(c.X1, 0);
    EXPECT_GE(c.Y1, 0);
  }
  // Every part A cell takes a click: a mark, then the second click takes it away.
  for (int k = 1; k <= 21; ++k) {
    ClickCell(room, k);
    EXPECT_TRUE(Crossed(room, k)) << "cell " << k;
    ClickCell(room, k);
    EXPECT_FALSE(Crossed(room, k)) << "cell " << k;
  }
  EXPECT_EQ(e.KolOtvechennyh, 0);
  // Both rows open the key panel.
  for (int k = 22; k <= 23; ++k) {
    // Hidden again before each click, or the second row would pass on the panel opened by the
    // first.
    room.Window().KeyPanelVisible = false;
    ClickCell(room, k);
    EXPECT_TRUE(room.Window().KeyPanelVisible) << "row " << k;
    EXPECT_EQ(room.Window().usrVvodOtvet1.Number, k);
  }
  EXPECT_TRUE(sheet.Image().save(room.folder.File(QStringLiteral("sheet.png"))));
}

TEST(ExamSheet, TwentyOnePartAQuestionsMakeTwoBlocks) {
  RunRoom room;
  for (int i = 0; i < 21; ++i) room.AddChoice(5, {0});
  room.AddTyped({QStringLiteral("x")});
  room.Start(1);
  EXPECT_EQ(Engine().KolKletokChastA, 5);
  // With five cells the first block starts at y 1: cells at x 20, y 22 to 106.
  EXPECT_EQ(CellRecord(1).Y1, 22);
  EXPECT_EQ(CellRecord(5).Y1, 106);
  // A21 heads the second block.
  const SheetCell &a21 = CellRecord(20 * 5 + 1);
  EXPECT_EQ(a21.X1, 20);
  EXPECT_EQ(a21.Y1, 137 + 21);
  const SheetCell &b1 = CellRecord(21 * 5 + 1);
  EXPECT_LT(b1.Y2, room.Window().picText.Height());
  // The part B row must lie under the second block, not just under the first.
  EXPECT_GT(b1.Y1, CellRecord(21 * 5).Y2);
}

TEST(ExamSheet, MarkingAndUnmarkingNeverMakesTheCountNegative) {
  RunRoom room;
  room.AddChoice(3, {0});  // cells 4 and 5 lie below its last answer
  room.AddChoice(5, {4});
  room.Start(1);
  const EngineState &e = Engine();
  // Both cells are in the column of the first question: cell 5 has no answer behind it, cell 1
  // has.
  const int below = 5, real = 1;
  ClickCell(room, below);
  EXPECT_EQ(e.KolOtvechennyh, 1);
  ClickCell(room, real);
  // The count is of questions, not marks: a second mark in the same column leaves it at 1, and it
  // drops only when the last mark of the column goes.
  EXPECT_EQ(e.KolOtvechennyh, 1);
  ClickCell(room, real);
  EXPECT_EQ(e.KolOtvechennyh, 1) << "a cell below the answers is still marked";
  ClickCell(room, below);
  EXPECT_EQ(e.KolOtvechennyh, 0);
  ClickCell(room, below);
  ClickCell(room, below);
  EXPECT_EQ(e.KolOtvechennyh, 0);
  // A mark below the answers counts as answered, never as right.
  ClickCell(room, below);
  EXPECT_EQ(room.Question(e.SpisokVoprosov[1]).VernyeOtvety, 0);
  EXPECT_EQ(room.Question(e.SpisokVoprosov[1]).OtvetDan, 1);

  // The results button shows when every question carries an answer.
  EXPECT_FALSE(room.Window().kRezultatVisible);
  // The third cell of the second column. With it both questions carry a mark, and taking it away
  // hides the button again.
  ClickCell(room, 3 + 5);
  EXPECT_TRUE(room.Window().kRezultatVisible);
  ClickCell(room, 3 + 5);
  EXPECT_FALSE(room.Window().kRezultatVisible);
  // Clicks outside every cell do nothing.
  room.Window().SheetMouseUp(3, 3);
  // The one still counted is the mark below the answers of the first question.
  EXPECT_EQ(e.KolOtvechennyh, 1);
}

TEST(ExamSheet, AnswersOnTheSheetAreScoredInLearningModeToo) {
  RunRoom room;
  TheTest().RegimObuchenia = 1;
  TheTest().PodschetProcentov = 1;
  AddSheetExample(room);
  room.Start(1);
  const EngineState &e = Engine();
  const int cells = e.KolKletokChastA;
  for (int pos = 1; pos <= 3; ++pos) {
    const clsTest &q = room.Question(e.SpisokVoprosov[static_cast<size_t>(pos)]);
    // Answers may be shown in another order, so each cell is translated to its answer before its
    // correctness is looked up. The cell number is the full columns before it plus the place in
    // its own: position 2, place 0 is cell 8.
    for (int cell = 0; cell <= q.CountOtvetov; ++cell)
      if (q.ListNomeraOtvetov(q.ListIndexOtvetov(cell)) == 1) ClickCell(room, (pos - 1) * cells + cell + 1);
    EXPECT_EQ(q.VernyeOtvety, q.CountVerOtvetov) << "position " << pos;
  }
  KeyPanel &panel = room.Window().usrVvodOtvet1;
  // Rows follow the part B order: cell 22 is question 1 and cell 23 question 4. Both answers are
  // typed in a different case from the key and must still count.
  ClickCell(room, 22);
  panel.SetText(QStringLiteral("ОДИН"));
  panel.OkClick();
  ClickCell(room, 23);
  panel.SetText(QStringLiteral("Two"));
  panel.OkClick();
  EXPECT_EQ(room.Question(1).VernyeOtvety, 1);
  EXPECT_EQ(room.Question(4).VernyeOtvety, 2);
  // Three questions marked in part A and two typed in part B.
  EXPECT_EQ(e.KolOtvechennyh, 5);
  EXPECT_TRUE(room.Window().kRezultatVisible);
  room.Window().ResultsButtonClick();
  EXPECT_EQ(e.TekStranica, 999);
  EXPECT_FALSE(room.Window().picEGEVisible);
  // Uses the recorded place of the first cell, which took clicks before the results were shown.
  room.Window().SheetMouseUp((CellRecord(1).X1 + CellRecord(1).X2) / 2.0, CellRecord(1).Y1 + 8);
  EXPECT_FALSE(Crossed(room, 1)) << "the sheet takes no clicks after the end";
}

TEST(ExamSheet, MatchingRowRefusesLettersThatAreNotAnswers) {
  RunRoom room;
  room.AddChoice(4, {0});
  const int matching = room.AddMatching(2);
  room.Start(1);
  // The row is cell 6, not 5: a column has at least five cells even when the longest question has
  // four answers.
  ClickCell(room, 5 + 1);
  KeyPanel &panel = room.Window().usrVvodOtvet1;
  // A key in letters of another alphabet lets the panel take "я"; the sheet refuses it.
  const QString key = room.Question(matching).TextovyjOtvet;
  // The key must be replaced before the text is set and put back after OK, so that the second
  // attempt is judged by the real one.
  room.Question(matching).TextovyjOtvet = QStringLiteral("1а2я");
  panel.SetText(QStringLiteral("1а2я"));
  panel.OkClick();
  room.Question(matching).TextovyjOtvet = key;
  ASSERT_FALSE(room.windows.messages.isEmpty());
  EXPECT_EQ(room.windows.messages.last().text, Txt().TxtVyNeOtvetili + QStringLiteral("2"));
  EXPECT_TRUE(room.Window().KeyPanelVisible);
  // A refused entry leaves no trace: nothing is stored, nothing is counted, and the panel stays
  // open for another try.
  EXPECT_EQ(room.Question(matching).OtvetUchenika, QString());
  EXPECT_EQ(Engine().KolOtvechennyh, 0);
  panel.SetText(QStringLiteral("1а2б"));
  panel.OkClick();
  // Still only the message of the first attempt, so the valid entry was taken without one.
  EXPECT_EQ(room.windows.messages.size(), 1);
  EXPECT_EQ(Engine().KolOtvechennyh, 1);
  EXPECT_EQ(room.Question(matching).OtvetUchenika, QStringLiteral("1а2б"));
}

TEST(ExamSheet, StudySheetShowsTheAnswersAndTakesNoClicks) {
  RunRoom room;
  TheTest().RegimObuchenia = 3;
  AddSheetExample(room);
  room.Start(1);
  const EngineState &e = Engine();
  EXPECT_FALSE(room.Window().SheetTakesClicks);
  for (int k = 1; k <= e.EGEKolKletok; ++k) {
    // A rectangle without extent can't be hit, so the records themselves keep clicks out.
    EXPECT_EQ(CellRecord(k).X2, 0) << "no cell takes clicks";
  }
  const PictureBox &sheet = room.Window().picText;
  const int cells = e.KolKletokChastA;
  // The records are blank here, so the places are computed. With seven cells this is -135 + 8 * 21
  // + 10 = 43, and the first cell lies 21 lower at 64, as on the clickable sheet.
  const int yb = -135 + (cells + 1) * 21 + 10;
  for (int pos = 1; pos <= 3; ++pos) {
    const clsTest &q = room.Question(e.SpisokVoprosov[static_cast<size_t>(pos)]);
    const int x = -10 + 30 * pos;
    for (int cell = 1; cell <= cells; ++cell) {
      // The bound is tested first, so no answer is looked up for cells below the last one; those
      // must stay white.
      const bool right = cell <= q.CountOtvetov + 1 && q.ListNomeraOtvetov(q.ListIndexOtvetov(cell - 1)) == 1;
      const QColor centre = sheet.PixelAt(x + 8, yb + 21 * cell + 8);
      EXPECT_EQ(centre != QColor(Qt::white), right) << "position " << pos << " cell " << cell;
    }
  }
  EXPECT_TRUE(sheet.Image().save(room.folder.File(QStringLiteral("study.png"))));
}

}  // namespace
