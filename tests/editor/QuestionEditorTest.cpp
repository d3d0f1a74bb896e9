// The main window as the test editor, offscreen with real widgets: line breaks, rows that
// close up, markers, tickets, press and release, and the question list commands.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ShownWhole.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "controls/LineTextBox.h"
#include "controls/PlainTextBox.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "editor/ChangeVoprosM.h"
#include "editor/DeleteVoprosM.h"
#include "editor/EditorRowKeys.h"
#include "editor/FoundFileM.h"
#include "editor/ProgramEditorCommands.h"
#include "editor/SelEditVoprosM.h"
#include "editor/frmBally.h"
#include "editor/frmFormaEditor.h"
#include "editor/frmVvod.h"
#include "model/BR_DobavitM.h"
#include "model/BR_UdalitM.h"
#include "model/OpenTestM.h"
#include "model/SaveTestDialogM.h"
#include "model/TextTagM.h"
#include "platform/AppTimer.h"
#include "platform/AtomicFile.h"
#include "shell/MyMenuPressM.h"

namespace {

// AddBr turns each kind of line end (CR LF, LF or CR) into one <br> and cuts breaks from the end
// of the text, so a box holding nothing but a typed <br> stores an empty string. RemoveBr goes the
// other way: it matches <br> in either letter case and yields CR LF, but leaves the <br/> spelling
// as text.
TEST(LineBreaks, BoxTextAndStoredMarkupConvertBothWays) {
  const struct {
    const char *box;
    const char *stored;
  } cases[] = {
      {"one\ntwo\nthree\n\n", "one<br>two<br>three"},
      {"one\r\ntwo", "one<br>two"},
      {"one\rtwo", "one<br>two"},
      {"<br>", ""},
      {"no break", "no break"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(BR_DobavitM::AddBr(QString::fromUtf8(c.box)), QString::fromUtf8(c.stored));
  }
  EXPECT_EQ(BR_UdalitM::RemoveBr(QStringLiteral("a<BR>b<br>c")), QStringLiteral("a\r\nb\r\nc"));
  EXPECT_EQ(BR_UdalitM::RemoveBr(QStringLiteral("a<br/>b")), QStringLiteral("a<br/>b"));
}

TEST(TicketPlaces, AQuestionNumberGivesItsTicketAndPosition) {
  // Question numbers start at 1, tickets and positions at 0, so both come from n - 1: question 15
  // at 10 per ticket gives 14 / 10 = ticket 1 and 14 % 10 = position 4. Question 30 stays in
  // ticket 2 at position 9. With 0 per ticket there is no split, so nothing may be divided:
  // question 7 is simply position 6.
  const struct { int n, perTicket, ticket, position; } cases[] = {{15, 10, 1, 4}, {1, 10, 0, 0}, {30, 10, 2, 9}, {7, 0, 0, 6}};
  for (const auto &c : cases) {
    const SelEditVoprosM::Place p = SelEditVoprosM::PlaceOf(c.n, c.perTicket);
    EXPECT_EQ(p.ticket, c.ticket) << c.n;
    EXPECT_EQ(p.position, c.position) << c.n;
  }
  OpenTest &t = TheTest();
  // The open test is shared by the whole program, so it is reset before its counts are set. A
  // negative KWpr means that many tickets; 2 questions over 3 tickets come to 0 per ticket.
  t = OpenTest();
  t.KolVoprosov = 2;
  t.KWpr = -3;
  EXPECT_EQ(SelEditVoprosM::QuestionsPerTicket(), 0) << "fewer questions than tickets is no split";
}

// The editor over the mixed class test, put into editor state as File > Change does.
class QuestionEditor : public ::testing::Test {
 public:
  // The host is shown and the editor laid out before a test is opened, because the cases click at
  // fixed pixels and ask about visibility. The model is filled before Open, which loads from it.
  void SetUp() override {
    LaguageRuM::LaguageRu();
    host.resize(1000, 700);
    host.show();
    editor.LayOut(QRect(8, 87, 980, 600));
    TheTest() = ClassTests::Mixed();
    Open();
  }
  // Loads whatever TheTest() holds now, starting at question 1. Cases that change the model
  // directly call this afterwards so the editor's lists and boxes follow. The modified flag is
  // cleared once loading is done, so a flag found set later comes from the step being tested.
  void Open() {
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    Model().TestModified = false;
    QApplication::processEvents();
  }
  // Rows are 21 pixels high and counted from 0, so row 3 is clicked at y = 68. The x decides what
  // is hit: 10 falls in the marker column, 100 in the answer text, which selects the row for
  // editing.
  void ClickRow(int row, int x) { QTest::mouseClick(editor.AnswerRows(), Qt::LeftButton, {}, QPoint(x, 21 * row + 5)); }
  // The current number is looked up on every call, so the result follows navigation. The reference
  // must not be kept across anything that resizes or replaces the questions.
  clsTest &Shown() { return TheTest().Vopros(TheTest().NomerVoprosa); }
  // The two texts the answer box edits, the second answer and the help: chosen by a click
  // as a teacher chooses them, and as the question stores them.
  struct BoxRow {
    const char *what;
    std::function<void()> choose;
    std::function<QString()> stored;
  };
  // The second answer has index 1, as rows count from 0. Both getters go back to the model when
  // called, so they give what is stored at that moment and not what was there when the table was
  // built.
  std::vector<BoxRow> BoxRows() {
    return {{"the second answer", [this] { ClickRow(1, 100); }, [this] { return Shown().ListOtvety(1); }},
            {"the help", [this] { QTest::mouseClick(editor.HelpRow(), Qt::LeftButton, {}, QPoint(5, 5)); },
             [this] { return Shown().Help; }}};
  }

  RecordingWindows windows;
  // The order of these members matters: the editor is a child of the host and is declared after
  // it, so it is destroyed first and leaves the host's child list. The other way round, the host
  // would try to delete a child that is not on the heap.
  QWidget host;
  // The parts are left empty here, so this editor runs without a menu bar, web view or toolbar;
  // EditorInMainWindow supplies them for the cases that need them.
  frmFormaEditor editor{&host, MainWindowParts{}};
};

// Every edit goes through a widget and is then looked for in the model straight away, with no save
// or row change in between. The same answer box serves both the answers and the help, and CurOtvet
// says which text its edits go to.
TEST_F(QuestionEditor, LoadsTheQuestionAndStoresEveryEditAtOnce) {
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question);
  // The box holds plain line breaks and the question holds <br> markup, so the box text is
  // converted before the two are compared.
  EXPECT_EQ(BR_DobavitM::AddBr(editor.QuestionBox()->toPlainText()), Shown().Vopros);
  EXPECT_EQ(editor.QuestionList()->count(), TheTest().KolVoprosov);
  EXPECT_FALSE(Model().TestModified) << "loading changes nothing";

  // Of the three breaks only the inner one is stored; the two at the end are dropped by the
  // conversion.
  editor.QuestionBox()->setPlainText(QStringLiteral("Столица\nФранции?\n\n"));
  EXPECT_EQ(Shown().Vopros, QStringLiteral("Столица<br>Франции?"));
  EXPECT_TRUE(Model().TestModified);

  ClickRow(2, 100);
  ASSERT_TRUE(editor.AnswerBox()->isVisibleTo(&host));
  EXPECT_EQ(Editor().CurOtvet, 2);
  EXPECT_EQ(editor.AnswerBox()->text(), Shown().ListOtvety(2));
  editor.AnswerBox()->setText(QStringLiteral("Лион"));
  EXPECT_EQ(Shown().ListOtvety(2), QStringLiteral("Лион"));

  // The stored help is emptied before the row is clicked, so the box starts from an empty text and
  // what is stored afterwards can only come from the edit.
  Shown().Help.clear();
  QTest::mouseClick(editor.HelpRow(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Help);
  EXPECT_EQ(editor.InputCaption()->text(), Txt().TxtVvodHelp);
  editor.AnswerBox()->setText(QStringLiteral("подсказка"));
  EXPECT_EQ(Shown().Help, QStringLiteral("подсказка"));
}

TEST_F(QuestionEditor, TheMarkerColumnTogglesTheRightAnswerAndRecounts) {
  const int was = Shown().ListNomeraOtvetov(3);
  ClickRow(3, 10);
  // A marker is a number, and anything above 0 counts as right. A click turns such a number into 0
  // and any other into 1.
  EXPECT_EQ(Shown().ListNomeraOtvetov(3), was > 0 ? 0 : 1);
  int marked = 0;
  // The stored count must agree with the rows as the editor holds them: a marker counts only
  // beside a row that has text, so a number left on an empty row adds nothing.
  for (const EditorRow &r : Editor().Otvety) marked += !r.Text.isEmpty() && r.Verno > 0;
  EXPECT_EQ(Shown().CountVerOtvetov, marked);
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question) << "a marker click selects no row";
  EXPECT_TRUE(Model().TestModified);
}

// Rows are written in order with the empty ones skipped, so an answer's stored index can be lower
// than the row it was typed in, and its marker has to move with it.
TEST_F(QuestionEditor, EmptyRowsCloseUpWhenStored) {
  auto &rows = Editor().Otvety;
  for (auto &r : rows) r = EditorRow();
  rows[0] = {QStringLiteral("первый"), 1};
  rows[2] = {QStringLiteral("третий"), 0};
  ChangeVoprosM::ApplyEditedAnswers(ChangeVoprosM::TextsAndMarkers);
  // CountOtvetov is the index of the last answer and not the number of answers: two answers give
  // 1. One answer and none both give 0, so the count alone cannot tell those two apart.
  EXPECT_EQ(Shown().CountOtvetov, 1);
  EXPECT_EQ(Shown().ListOtvety(1), QStringLiteral("третий"));
  // The places after the last stored answer must be cleared too, or the third row's old text would
  // remain at index 2 as a duplicate.
  for (int i = 2; i < 10; ++i) EXPECT_TRUE(Shown().ListOtvety(i).isEmpty()) << i;
  EXPECT_EQ(Shown().CountVerOtvetov, 1);

  for (auto &r : rows) r = EditorRow();
  ChangeVoprosM::ApplyEditedAnswers(ChangeVoprosM::TextsAndMarkers);
  EXPECT_EQ(Shown().CountOtvetov, 0);
  EXPECT_EQ(Shown().CountVerOtvetov, 0);
}

TEST_F(QuestionEditor, OrderingErasesTheMarkersAndCountsEveryAnswer) {
  editor.KindList()->setCurrentIndex(KindNumber::Ordering);
  // Setting the index in code does not emit activated, which Qt sends only for a choice by the
  // user, so the signal is sent by hand to make the editor react.
  Q_EMIT editor.KindList()->activated(KindNumber::Ordering);
  EXPECT_EQ(Shown().PerestanovkaOtvetov, KindNumber::Ordering);
  // When answers are put in order each of them takes part, so all count as right. The + 1 is there
  // because CountOtvetov is the last index: four answers are stored as 3 and give 4 right ones.
  EXPECT_EQ(Shown().CountVerOtvetov, Shown().CountOtvetov + 1);
  const QImage rows = editor.AnswerRows()->SurfaceImage();
  // The point (10, 10) lies in the marker column of the first row, where a marker would be drawn;
  // finding the plain row colour there shows it is gone. The mask leaves the alpha byte out of the
  // comparison.
  EXPECT_EQ(rows.pixel(10, 10) & 0xFFFFFF, QColor(0xFF, 0xC0, 0xC0).rgb() & 0xFFFFFF) << "no marker drawn";
}

// A click counts only when press and release meet the same target. Inside the answer list, which
// is one widget, the targets are rows; for navigation they are the separate buttons, 0 for back
// and 1 for forward.
TEST_F(QuestionEditor, PressOnOneButtonAndReleaseOnAnotherDoesNothing) {
  const int before = TheTest().NomerVoprosa;
  QTest::mousePress(editor.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 5));
  QTest::mouseRelease(editor.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 21 * 4 + 5));
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question);
  QTest::mousePress(editor.NavButton(0), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(editor.NavButton(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(TheTest().NomerVoprosa, before);
  QTest::mouseClick(editor.NavButton(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(TheTest().NomerVoprosa, before + 1);
  // List indexes start at 0 and question numbers at 1, so after the step to question before + 1
  // the selected index equals before.
  EXPECT_EQ(editor.QuestionList()->currentIndex(), before);
}

TEST_F(QuestionEditor, TicketsListOneTicketsQuestions) {
  OpenTest &t = TheTest();
  // Room for the questions is made before the count is raised and the texts are filled in, since
  // Vopros(n) hands out a reference to a question that must already exist.
  t.ResizeQuestions(30);
  t.KolVoprosov = 30;
  for (int n = 1; n <= 30; ++n) t.Vopros(n).Vopros = QStringLiteral("Вопрос %1").arg(n);
  t.KWpr = -3;
  Open();
  EXPECT_EQ(editor.QuestionList()->count(), 10);
  EXPECT_EQ(editor.TicketList()->count(), 3);
  // NomerVoprosa runs through the whole test even with tickets. Question 15 of 30 in three tickets
  // of ten is shown as ticket index 1, question index 4, while its text is still that of question
  // 15.
  t.NomerVoprosa = 15;
  SelEditVoprosM::SelectEditQuestion();
  EXPECT_EQ(editor.TicketList()->currentIndex(), 1);
  EXPECT_EQ(editor.QuestionList()->currentIndex(), 4);
  EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("Вопрос 15"));
  t.NomerVoprosa = 20;
  SelEditVoprosM::SelectEditQuestion();
  // Question 21 exists, but it belongs to the next ticket. Stepping forward stops at the ticket's
  // edge, and only the ticket list leads further.
  EXPECT_FALSE(editor.NavButton(1)->isEnabled()) << "the last question of a ticket";
  EXPECT_TRUE(editor.NavButton(0)->isEnabled());
}

// The question and ticket selectors show their longest number whole, and what stands
// beside them keeps clear of them.
TEST_F(QuestionEditor, SelectorsShowEveryNumberWhole) {
  // Gives the first pixel past the widget. x() is relative to the parent, so the comparisons below
  // hold only for widgets that share one.
  auto right = [](const QWidget *w) { return w->x() + w->width(); };
  // The cases step through one to four digits. 1000 questions in 10 tickets leave 100 per list; in
  // 1000 tickets they leave one question per list, which puts the four-digit number in the ticket
  // list instead.
  const struct { int questions, tickets; } cases[] = {{9, 0}, {12, 0}, {100, 0}, {1000, 0}, {1000, 10}, {1000, 1000}};
  OpenTest &t = TheTest();
  // Grading by points is switched on so that the points label stands beside the question list and
  // can be checked for overlap.
  t.TipOcenok = GradeType::Points;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.questions << " questions, " << c.tickets << " tickets");
    t.ResizeQuestions(c.questions);
    t.KolVoprosov = c.questions;
    t.KWpr = -c.tickets;
    Open();
    QComboBox *questions = editor.QuestionList();
    const int perTicket = c.tickets > 0 ? c.questions / c.tickets : c.questions;
    ASSERT_EQ(questions->count(), perTicket);
    // With tickets the entries are numbered within the ticket, so the last one reads as the list's
    // length and not as the question's number in the whole test.
    EXPECT_EQ(questions->itemText(perTicket - 1), QString::number(perTicket));
    EXPECT_TRUE(ShownWhole::ListEntry(*questions, perTicket - 1));
    EXPECT_TRUE(ShownWhole::ListEntry(*questions, 0));
    const auto *points = editor.findChild<QLabel *>(QStringLiteral("lblBally"));
    ASSERT_NE(points, nullptr);
    EXPECT_GT(points->x(), right(questions));
    EXPECT_GT(editor.QuestionChooser()->x(), right(questions));
    if (c.tickets > 0) {
      QComboBox *tickets = editor.TicketList();
      ASSERT_EQ(tickets->count(), c.tickets);
      EXPECT_TRUE(ShownWhole::ListEntry(*tickets, c.tickets - 1));
      const auto *label = editor.findChild<QLabel *>(QStringLiteral("lblNmWpr"));
      EXPECT_GT(label->x(), right(tickets)) << "the question label after the ticket list";
      EXPECT_GE(questions->x(), right(label));
    }
  }
}

// The question-list button opens the list on a release on itself, 100 ms later, once its
// face is back; a release elsewhere or a press meanwhile changes nothing.
TEST_F(QuestionEditor, TheQuestionListButtonOpensTheListAfterAReleaseOnIt) {
  // Stands in for the editor commands and notes FormMode at each request for the list, which shows
  // both how often the list was opened and in which mode.
  struct Lists : NoEditorCommands {
    void QuestionListDialog() override { modes << Shell().FormMode; }
    QList<int> modes;
  } lists;
  // Declared after the object it points to, so the port is given back before that object goes
  // away. While it lives, requests for the editor commands reach lists and not the editor.
  ScopedPort<EditorCommands> port{&lists};
  SurfaceWidget *button = editor.QuestionChooser();
  ASSERT_TRUE(button->isVisible());
  const QImage normal = button->SurfaceImage();
  const QString timer = QStringLiteral("frmForma.usrVyborVoprosa");

  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_NE(button->SurfaceImage(), normal) << "the pressed look";
  // The release is sent to the same button but 5 pixels past its right edge, as happens when the
  // mouse is dragged off before letting go. The face must return to normal without the timer being
  // started.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 5, 10));
  EXPECT_EQ(button->SurfaceImage(), normal);
  EXPECT_FALSE(AppTimer::FireByName(timer)) << "released beside the button";

  // A value other than the expected one is put in first, so the 0 recorded at the end proves that
  // the button sets the mode itself before it asks for the list.
  Shell().FormMode = 5;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button->SurfaceImage(), normal);
  EXPECT_TRUE(lists.modes.isEmpty()) << "the list waits for the timer";
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button->SurfaceImage(), normal) << "no press while the list is about to open";
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
  // Firing the timer by name runs its action at once, so the case need not wait the 100 ms. The
  // second call returns false because the timer runs once per click, and the press and release
  // during the wait did not start another.
  EXPECT_TRUE(AppTimer::FireByName(timer));
  EXPECT_FALSE(AppTimer::FireByName(timer));
  EXPECT_EQ(lists.modes, QList<int>{0}) << "once, to choose a question";
}

TEST_F(QuestionEditor, PointsTakeDigitsOnly) {
  TheTest().TipOcenok = GradeType::Points;
  Open();
  QLineEdit *box = editor.PointsList()->lineEdit();
  box->clear();
  QTest::keyClicks(box, QStringLiteral("7x"));
  EXPECT_EQ(box->text(), QStringLiteral("7"));
  EXPECT_EQ(Shown().Bally, 7);
  // The box already holds one digit, so of the ten typed only eight are taken and the rest are
  // ignored. Nine digits reach at most 999999999, which still fits a 32-bit int.
  QTest::keyClicks(box, QStringLiteral("1234567890"));
  EXPECT_EQ(box->text().size(), 9);
  box->clear();
  // An empty box is stored as 0 and does not leave the last number in place.
  EXPECT_EQ(Shown().Bally, 0);
}

// The two questions are given different points so the case can tell a question moved whole from
// one where only the text moved up and the points or the count of right answers stayed with the
// old place.
TEST_F(QuestionEditor, DeletingQuestionOneMovesWholeQuestions) {
  OpenTest &t = TheTest();
  t.TipOcenok = GradeType::Points;
  t.Vopros(1).Bally = 3;
  t.Vopros(2).Bally = 8;
  const QString second = t.Vopros(2).Vopros;
  const int secondRight = t.Vopros(2).CountVerOtvetov;
  const int count = t.KolVoprosov;
  Open();
  // Answers use the message box codes: 7 is No and 6 is Yes. The first round declines, so the same
  // command can then be run again on an unchanged test.
  windows.answers = {7};
  Port<EditorCommands>::Get().DeleteQuestion();
  EXPECT_EQ(t.KolVoprosov, count) << "No keeps the test";
  windows.answers = {6};
  Port<EditorCommands>::Get().DeleteQuestion();
  ASSERT_EQ(t.KolVoprosov, count - 1);
  EXPECT_EQ(t.Vopros(1).Vopros, second);
  EXPECT_EQ(t.Vopros(1).Bally, 8);
  EXPECT_EQ(t.Vopros(1).CountVerOtvetov, secondRight);
  EXPECT_EQ(editor.QuestionList()->count(), count - 1);
  // The number of questions to be asked must come down with the total, or the test would ask for
  // more questions than it has.
  EXPECT_LE(t.KolVoprosovZadat, t.KolVoprosov);
  EXPECT_TRUE(Model().TestModified);
}

// The sign of KWpr carries its meaning: 0 asks all questions, a positive number draws that many at
// random, a negative one splits the test into that many tickets. Adding or deleting a question
// resets a split to 0 and leaves a draw alone, except that a draw of 3 from 3 becomes 2 once only
// two questions are left.
TEST_F(QuestionEditor, AddAndDeleteKeepTheRandomDrawAndDropOnlyATicketSplit) {
  const struct {
    const char *what;
    int questions, kwpr;
    bool add;
    int after;
  } cases[] = {
      {"add, all questions", 30, 0, true, 0},
      {"add, 10 of 30 at random", 30, 10, true, 10},
      {"add, 3 tickets", 30, -3, true, 0},
      {"delete, all questions", 30, 0, false, 0},
      {"delete, 10 of 30 at random", 30, 10, false, 10},
      {"delete, 3 tickets", 30, -3, false, 0},
      {"delete, 3 of 3 at random", 3, 3, false, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    OpenTest &t = TheTest();
    // The model is rebuilt for every case, so a count or split changed by one case does not carry
    // over into the next.
    t = ClassTests::Mixed();
    t.ResizeQuestions(c.questions);
    t.KolVoprosov = c.questions;
    t.KWpr = c.kwpr;
    Open();
    windows.answers = {6};
    if (c.add) Port<EditorCommands>::Get().AddQuestion();
    else Port<EditorCommands>::Get().DeleteQuestion();
    EXPECT_EQ(t.KolVoprosov, c.questions + (c.add ? 1 : -1));
    EXPECT_EQ(t.KWpr, c.after);
    EXPECT_EQ(editor.TicketList()->isVisibleTo(&host), false);
    EXPECT_EQ(editor.QuestionList()->count(), t.KolVoprosov) << "the selector lists every question";
    EXPECT_TRUE(Model().TestModified);
  }
}

// The text is one character over the limit. It is not cut to fit, because the box stores each edit
// at once and a shortened text would then replace the real one. The box stays empty and locked,
// and the question is never written from it.
TEST_F(QuestionEditor, AQuestionTooLongForTheBoxIsSaidSoAndKeptUnchanged) {
  const QString huge(PlainTextBox::kMaxLine + 1, u'ж');
  TheTest().Vopros(1).Vopros = huge;
  Open();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(QString::number(huge.size())));
  QPlainTextEdit *box = editor.QuestionBox();
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_TRUE(box->toPlainText().isEmpty());
  // Qt's read-only setting stops typing but not text inserted by code, so the snippet command is
  // tried as well: it has to notice the locked box by itself, or its tags would overwrite the long
  // question.
  Port<EditorWindow>::Get().InsertSnippet(QStringLiteral("frmForma.Txt"), QStringLiteral("<b></b>"), 4);
  EXPECT_EQ(TheTest().Vopros(1).Vopros, huge) << "nothing reaches the question";
  EXPECT_FALSE(Model().TestModified);

  // The next question is edited as usual.
  QTest::mouseClick(editor.NavButton(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(BR_DobavitM::AddBr(box->toPlainText()), TheTest().Vopros(2).Vopros);
  // The count is still that of the first question, so moving on to one that fits says nothing more
  // and also lifts the lock.
  EXPECT_EQ(windows.messages.size(), 1);
}

TEST_F(QuestionEditor, AnAnswerOrHelpTooLongForItsBoxIsSaidSoAndKeptUnchanged) {
  const QString huge(PlainTextBox::kMaxLine + 1, u'ж');
  Shown().AddOtvety(1, huge);
  Shown().Help = huge;
  Open();
  // Opening loads only the question text into a box. Answers and help are merely drawn in their
  // rows until one is chosen, so no length is complained of yet.
  EXPECT_TRUE(windows.messages.empty()) << "the rows are drawn as ever";
  QLineEdit *box = editor.AnswerBox();
  for (const BoxRow &r : BoxRows()) {
    SCOPED_TRACE(r.what);
    // Messages pile up over the loop, so each row compares with the count taken just before it and
    // expects exactly one more.
    const qsizetype said = windows.messages.size();
    r.choose();
    ASSERT_EQ(windows.messages.size(), said + 1);
    EXPECT_TRUE(windows.messages.back().text.contains(QString::number(huge.size())));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(box->text().isEmpty());
    Port<EditorWindow>::Get().InsertSnippet(QStringLiteral("frmForma.Txt"), QStringLiteral("<b></b>"), 4);
    EXPECT_EQ(r.stored(), huge) << "nothing reaches the question";
  }
  EXPECT_FALSE(Model().TestModified);

  // A row that fits is edited as usual.
  ClickRow(2, 100);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(box->text(), Shown().ListOtvety(2));
}

// Every way into the answer and help box of a text that would make it longer than it
// holds gets the same message, and the box and the question keep their text.
TEST_F(QuestionEditor, EveryWayIntoTheAnswerBoxRefusesATextTooLongForIt) {
  ProgramMenus::AfterStartUp();
  // The text fills the box to its last character, so even one typed letter is too much. This lets
  // every way of inserting be tried against the same limit with a short text.
  const QString full(LineTextBox::kMaxLength, u'ж');
  Shown().AddOtvety(1, full);
  Shown().Help = full;
  Open();
  LineTextBox *box = editor.AnswerBox();
  // Where the text comes in at the caret or a point in the middle of the box.
  const QPoint middle(box->width() / 2, box->height() / 2);
  const struct {
    const char *way;
    std::function<void()> insert;
  } ways[] = {
      {"Ctrl+V", [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"a typed letter", [&] { QTest::keyClick(box, Qt::Key_A); }},
      {"the box's context menu",
       [&] {
         // The event is delivered directly to the box, and the menu has to be open without
         // blocking when sendEvent returns, since the next lines look it up as the active popup
         // and choose from it.
         QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
         QApplication::sendEvent(box, &menu);
         auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
         // A failed ASSERT leaves only this lambda and not the test, so the loop below still runs
         // its own checks for this way and goes on to the next.
         ASSERT_NE(popup, nullptr);
         // The menu's Paste, in any language, by the shortcut it shows.
         const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
         QAction *paste = nullptr;
         // Qt writes a standard edit action as its name, a tab and the shortcut. Comparing only
         // what follows the tab finds Paste without knowing the name in the current language.
         for (QAction *a : popup->actions())
           if (a->text().section(u'\t', 1) == shortcut) paste = a;
         ASSERT_NE(paste, nullptr);
         ASSERT_TRUE(paste->isEnabled());
         paste->trigger();
         popup->close();
       }},
      {"a drop",
       [&] {
         QMimeData data;
         data.setText(QStringLiteral("брошено"));
         // A drop is played as the full series of enter, move and drop, in the order in which Qt
         // delivers a real one.
         QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(box, &enter);
         QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(box, &move);
         QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(box, &drop);
         EXPECT_FALSE(drop.isAccepted()) << "the source is told the drop was refused";
       }},
      {"the toolbar's Paste",
       [&] {
         Editor().SaveFocus = 1;
         editor.ClipboardCommand(6);
       }},
      {"the Edit menu", [&] { Port<MenuCommands>::Get().MyMenuPress(2, 0); }},
  };
  for (const BoxRow &r : BoxRows()) {
    r.choose();
    ASSERT_FALSE(box->isReadOnly());
    ASSERT_EQ(box->text(), full) << "a text of the box's size fits";
    for (const auto &w : ways) {
      SCOPED_TRACE(testing::Message() << r.what << ", " << w.way);
      // The clipboard, focus and caret are set again for each way, as the one before may have
      // changed them. Setting the caret also removes any selection, so the inserted text can only
      // add to the length and never replace something.
      QApplication::clipboard()->setText(QStringLiteral("вставка"));
      box->setFocus();
      box->setCursorPosition(10);
      const qsizetype said = windows.messages.size();
      w.insert();
      // Lets queued events run before the messages are counted, so one that arrives late is seen
      // as well as one shown twice.
      QApplication::processEvents();
      ASSERT_EQ(windows.messages.size(), said + 1);
      EXPECT_TRUE(windows.messages.back().text.contains(QString::number(LineTextBox::kMaxLength)));
      EXPECT_EQ(box->text(), full);
      EXPECT_EQ(r.stored(), full);
    }
  }
  EXPECT_FALSE(Model().TestModified);

  // In place of the whole text a text of the box's size goes in.
  const QString other(LineTextBox::kMaxLength, u'x');
  QApplication::clipboard()->setText(other);
  // What counts is the length after the edit and not that of the clipboard. With everything
  // selected, the full length goes out and the same length comes in, so the paste is taken. The
  // box still edits the help, the last row of the loop, which is why the help is checked.
  box->selectAll();
  const qsizetype said = windows.messages.size();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(windows.messages.size(), said);
  EXPECT_EQ(Shown().Help, other);
}

// Drags the whole text of `source` with the mouse, as a user does, and lets it go over the
// middle of `target` in another window.
void DragOnto(PlainTextBox &source, QWidget &target) {
  source.selectAll();
  // The mouse events go to the windows and not to the widgets, because a drag leaves one window
  // for another and is tracked at that level. Points are therefore mapped to each window first.
  QWindow *from = source.window()->windowHandle();
  QWindow *to = target.window()->windowHandle();
  // On the third character of the selection.
  QTextCursor third(source.document());
  // The press has to land inside the selection: there it can begin a drag, while elsewhere it
  // would clear the selection. The source text must be at least three characters long for this
  // position to exist.
  third.setPosition(2);
  const QPoint start = source.viewport()->mapTo(source.window(), source.cursorRect(third).center());
  const QPoint end = target.mapTo(target.window(), target.rect().center());
  QTest::mousePress(from, Qt::LeftButton, {}, start);
  // The move starts the drag, whose own loop then takes these.
  QTimer::singleShot(0, [to, end] {
    // These steps are queued beforehand because the move that starts the drag does not return
    // until the drag is over; events sent after it would come too late to move or end it.
    QTest::mouseMove(to, end);
    QTest::mouseMove(to, end + QPoint(1, 0));
    QTest::mouseRelease(to, Qt::LeftButton, {}, end + QPoint(1, 0));
  });
  // The pointer has to travel further than Qt's drag threshold, or the press would count as a
  // plain click and no drag would start.
  QTest::mouseMove(from, start + QPoint(0, QApplication::startDragDistance() + 5));
  QApplication::processEvents();
  // The drag's loop has ended; the window system's part of the exchange (the target's
  // answer, the selection let go) may still be under way on a busy machine, and the next
  // drag must not meet it.
  QTest::qWait(500);
}

// Text dragged with the mouse from the question box of another window onto the answer box:
// one the box cannot hold is refused with the message, one that fits is copied; the source
// keeps its text both times. The drag needs a window system: the real-screen tests run this
// case on an X screen.
TEST_F(QuestionEditor, ADragFromAnotherWindowCopiesAndARefusedOneLeavesItsSourceItsText) {
  if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "the offscreen platform runs no drag";
  // Above the question box, clear of the answer box, where a window manager leaves it.
  QWidget other;
  other.setGeometry(0, 0, 300, 150);
  PlainTextBox source(&other);
  source.setGeometry(0, 0, 300, 150);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  LineTextBox *box = editor.AnswerBox();
  const struct {
    const char *what;
    QString text;
    bool taken;
  } drops[] = {{"a text too long for the box", QString(LineTextBox::kMaxLength, u'д'), false},
               {"a short text", QStringLiteral("брошено"), true}};
  // Each row gets the refused drop first and the short one second. The short text stays in the
  // box, so the length before a drop is read anew on every pass.
  for (const BoxRow &r : BoxRows()) {
    for (const auto &d : drops) {
      SCOPED_TRACE(testing::Message() << r.what << ", " << d.what);
      r.choose();
      const QString before = box->text();
      source.setPlainText(d.text);
      const qsizetype said = windows.messages.size();
      DragOnto(source, *box);
      QApplication::processEvents();
      EXPECT_EQ(source.toPlainText(), d.text) << "the source keeps its text";
      if (d.taken) {
        // The text lands where the mouse lets go, which depends on font and scrolling, so the case
        // checks the length and that the text is there, but not the place.
        EXPECT_EQ(box->text().size(), before.size() + d.text.size());
        EXPECT_TRUE(box->text().contains(d.text));
        EXPECT_EQ(r.stored(), box->text());
        EXPECT_EQ(windows.messages.size(), said);
      } else {
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(r.stored(), before);
        ASSERT_EQ(windows.messages.size(), said + 1);
        // The message gives the length the text would have had with the drop included, the old
        // length plus the dropped one, and not just the size of the dropped text.
        EXPECT_TRUE(windows.messages.back().text.contains(QString::number(before.size() + d.text.size())));
      }
    }
  }
}

// What a drop from elsewhere tells its source, on either box: a refused one is not taken,
// one that fits is a copy.
TEST_F(QuestionEditor, ADropFromElsewhereIsACopyAndARefusedOneIsNotTaken) {
  const QString tooLong(PlainTextBox::kMaxLine + 1, u'д');
  const struct {
    const char *what;
    std::function<void()> choose;
    std::function<QWidget *()> target;
    std::function<QString()> text;
  } boxes[] = {
      {"the answer box", [this] { ClickRow(1, 100); }, [this] { return editor.AnswerBox(); },
       [this] { return editor.AnswerBox()->text(); }},
      {"the question box", [this] { editor.QuestionBox()->setFocus(); }, [this] { return editor.QuestionBox()->viewport(); },
       [this] { return editor.QuestionBox()->toPlainText(); }},
  };
  for (const auto &b : boxes) {
    for (const bool fits : {false, true}) {
      SCOPED_TRACE(testing::Message() << b.what << (fits ? ", a text that fits" : ", a text too long"));
      b.choose();
      // For the question box the target is its viewport, since a Qt scroll area receives mouse and
      // drop events there and not on its frame.
      QWidget *target = b.target();
      const QString before = b.text();
      QMimeData data;
      data.setText(fits ? QStringLiteral("брошено") : tooLong);
      const QPoint middle(target->width() / 2, target->height() / 2);
      // The source offers both, as a text editor does for its own selection. Choosing Move would
      // make it delete its text after the drop, so the box has to settle on Copy by itself.
      const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
      QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      QDragMoveEvent move(middle, offered, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &move);
      // A text that is too long is still accepted while it hovers over the box; it is turned down
      // only at the drop, and that is when the message appears.
      EXPECT_TRUE(move.isAccepted());
      EXPECT_EQ(move.dropAction(), Qt::CopyAction);
      QDropEvent drop(QPointF(middle), offered, &data, Qt::LeftButton, Qt::NoModifier);
      const qsizetype said = windows.messages.size();
      QApplication::sendEvent(target, &drop);
      QApplication::processEvents();
      EXPECT_EQ(drop.isAccepted(), fits);
      // The action is what the source acts on when the drag ends. Ignore tells it that nothing was
      // taken, so it has no reason to remove anything.
      EXPECT_EQ(drop.dropAction(), fits ? Qt::CopyAction : Qt::IgnoreAction);
      EXPECT_EQ(windows.messages.size(), said + (fits ? 0 : 1));
      EXPECT_EQ(b.text().size(), before.size() + (fits ? data.text().size() : 0));
    }
  }
}

TEST_F(QuestionEditor, UpAndDownWalkTheRows) {
  auto &rows = Editor().Otvety;
  for (auto &r : rows) r = EditorRow();
  // Two filled rows make row 2 the first empty one, where a further answer would be typed. Up from
  // the help goes there and not to row 9, and Down from it goes to the help, skipping the empty
  // rows beyond. Down from the help comes round to the question text.
  rows[0].Text = QStringLiteral("a");
  rows[1].Text = QStringLiteral("b");
  const struct {
    int from;
    bool up;
    int to;
  } cases[] = {{0, true, EditedRow::Question},
               {1, true, 0},
               {EditedRow::Help, true, 2},
               {2, false, EditedRow::Help},
               {0, false, 1},
               {9, false, EditedRow::Help},
               {EditedRow::Help, false, EditedRow::Question}};
  for (const auto &c : cases) EXPECT_EQ(EditorRowKeys::RowAfterKey(c.from, c.up), c.to) << c.from << " " << c.up;
}

// The editor with the main window's menu bar, web view and toolbar buttons.
class EditorInMainWindow : public QuestionEditor {
 protected:
  // The fixture holds two editors: the base's plain one and ed, which has the menu, web view and
  // buttons. The cases look at ed, and the commands reached through the ports act on it. The parts
  // have to exist before ed is built, because it receives pointers to them.
  void SetUp() override {
    menu = new usrMenu(&host);
    menu->NewKolMenu(1, 4);
    web = new usrWeb(&host);
    web->hide();
    PageViews::Set(QString(), web);
    // Eleven buttons, so that the indexes the editor uses exist; the preview case looks at 4 to 8.
    // They belong to the host, as do the menu and the web view, and are deleted with it.
    for (int i = 0; i <= 10; ++i) tools << new SurfaceWidget(&host);
    ed = std::make_unique<frmFormaEditor>(&host, MainWindowParts{menu, web, tools});
    QuestionEditor::SetUp();
    ed->LayOut(QRect(8, 87, 980, 600));
    Open();
  }
  // Takes back the registered pointer while the web view still exists. The host deletes the view
  // after this, and a later case in the same process would otherwise find a dangling page view.
  void TearDown() override { PageViews::Set(QString(), nullptr); }
  usrMenu *menu = nullptr;
  usrWeb *web = nullptr;
  QList<SurfaceWidget *> tools;
  std::unique_ptr<frmFormaEditor> ed;
};

TEST_F(EditorInMainWindow, PreviewShowsTheQuestionPageAndComesBackToTheEditedRow) {
  frmFormaEditor &e = *ed;
  // A row other than the question text is chosen first, so that the end of the case can show the
  // preview returning to that row and not to the default.
  QTest::mouseClick(e.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 21 * 1 + 5));
  ASSERT_EQ(Editor().CurOtvet, 1);
  Port<EditorCommands>::Get().TogglePreview();
  EXPECT_TRUE(e.PreviewOn());
  EXPECT_TRUE(web->isVisibleTo(&host));
  EXPECT_FALSE(e.QuestionBox()->isVisibleTo(&host));
  EXPECT_FALSE(e.AnswerBox()->isVisibleTo(&host));
  EXPECT_TRUE(e.AnswerRows()->isVisibleTo(&host)) << "the answer list stays";
  EXPECT_FALSE(menu->ItemEnabled(1));
  EXPECT_FALSE(menu->ItemEnabled(2));
  for (int k = 4; k <= 7; ++k) EXPECT_FALSE(tools[k]->isEnabled()) << k;
  EXPECT_TRUE(tools[8]->isEnabled()) << "the preview button turns it off again";
  // The page is built for the engine's current question, so the preview has to bring it in line
  // with the editor's. It must follow again when the question changes while the page is up.
  EXPECT_EQ(Engine().TekVopros, TheTest().NomerVoprosa);
  EXPECT_TRUE(web->LastHtml().contains(TheTest().Vopros(1).ListOtvety(0)));

  // Another question during the preview rebuilds the page.
  QTest::mouseClick(e.NavButton(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Engine().TekVopros, 2);
  EXPECT_TRUE(web->LastHtml().contains(TheTest().Vopros(2).ListOtvety(0)));
  QTest::mouseClick(e.NavButton(0), Qt::LeftButton, {}, QPoint(5, 5));
  // Going through the questions and back does not count on the earlier choice of row, so row 1 is
  // clicked again. The click is taken during the preview and shows in the answer box only once the
  // preview ends.
  QTest::mouseClick(e.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 21 * 1 + 5));

  Port<EditorCommands>::Get().TogglePreview();
  EXPECT_FALSE(e.PreviewOn());
  EXPECT_FALSE(web->isVisibleTo(&host));
  EXPECT_TRUE(e.QuestionBox()->isVisibleTo(&host));
  EXPECT_TRUE(menu->ItemEnabled(1));
  for (int k = 4; k <= 7; ++k) EXPECT_TRUE(tools[k]->isEnabled()) << k;
  EXPECT_EQ(Editor().CurOtvet, 1);
  EXPECT_TRUE(e.AnswerBox()->isVisibleTo(&host));
  // The point is at y = 31, inside row 1, which covers 21 to 41, and to the right of the marker
  // column. Green marks the row being edited.
  EXPECT_EQ(e.AnswerRows()->SurfaceImage().pixel(200, 21 + 10) & 0xFFFFFF, QColor(0xC0, 0xFF, 0xC0).rgb() & 0xFFFFFF)
      << "the edited row keeps its highlight";
}

// The points test: each answer adds its points; the dialog stores all ten at once.
class ScoresOfAPointsTest : public EditorInMainWindow {
 protected:
  // The base has already opened the test as another kind, so it is opened again once the type is
  // changed; the points column is filled from that second loading.
  void SetUp() override {
    EditorInMainWindow::SetUp();
    TheTest().TypTesta = TestType::PsychologicalPoints;
    Open();
  }
  // Runs `inside` once the scores dialog is up.
  void WhenShown(const std::function<void(frmBally &)> &inside) {
    // This must be called before the dialog is opened: the dialog keeps its caller waiting, and
    // the queued step runs inside the dialog's own event loop. The function is captured by value
    // because it runs after WhenShown has returned.
    QTimer::singleShot(0, [inside] {
      ASSERT_TRUE(QTest::qWaitFor([] { return frmBally::Current() && frmBally::Current()->isVisible(); }));
      inside(*frmBally::Current());
    });
  }
};

TEST_F(ScoresOfAPointsTest, AClickOnRowThreeSelectsBoxFourAndEnterStoresEveryBox) {
  bool checked = false;
  WhenShown([&](frmBally &d) {
    EXPECT_EQ(d.focusWidget(), d.Box(3));
    EXPECT_EQ(d.Box(3)->selectedText(), d.Box(3)->text());
    d.Box(0)->setText(QStringLiteral("5"));
    d.Box(2)->clear();
    // The keys go to the end of the text already in the box. The letter is dropped and the digit
    // is appended, so a 1 becomes 14, and the stored value is checked as ten times the old one
    // plus 4.
    QTest::keyClicks(d.Box(1), QStringLiteral("x4"));
    EXPECT_EQ(d.Box(1)->text(), QString::number(Editor().Otvety[1].Verno) + u'4') << "digits only";
    QTest::keyClick(d.Box(3), Qt::Key_Return);
    checked = true;
  });
  // Read before the click, because closing the dialog with Enter overwrites the row's number.
  const int row1 = Editor().Otvety[1].Verno;
  QTest::mouseClick(ed->PointsColumn(), Qt::LeftButton, {}, QPoint(20, 21 * 3 + 5));
  // The click returns only after the dialog has closed. This flag proves that the steps inside ran
  // to their end, since an ASSERT failing in there would leave only the lambda.
  ASSERT_TRUE(checked);
  EXPECT_EQ(frmBally::Current(), nullptr);
  EXPECT_EQ(Shown().ListNomeraOtvetov(0), 5);
  EXPECT_EQ(Shown().ListNomeraOtvetov(1), row1 * 10 + 4);
  EXPECT_EQ(Shown().ListNomeraOtvetov(2), 0) << "an emptied box stores 0";
  EXPECT_EQ(Editor().Otvety[0].Verno, 5);
  EXPECT_TRUE(Model().TestModified);
}

TEST_F(ScoresOfAPointsTest, TheColumnShowsTheCaptionAndEachNumber) {
  // One value for each form of the number: the place after the caption holds a blank for zero and
  // above, and the minus sign takes that place below zero, so the numbers stay in line.
  const int values[] = {5, 0, -3};
  for (int i = 0; i < 3; ++i) Shown().AddNomeraOtvetov(i, values[i]);
  Open();
  EXPECT_EQ(ed->PointsRowText(0), QStringLiteral("Баллы 5"));
  EXPECT_EQ(ed->PointsRowText(1), QStringLiteral("Баллы 0"));
  EXPECT_EQ(ed->PointsRowText(2), QStringLiteral("Баллы-3"));

  // After the dialog: the caption, a blank and the box's text as it stood.
  WhenShown([](frmBally &d) {
    d.Box(0)->setText(QStringLiteral("07"));
    d.Box(1)->clear();
    d.kOK_Click();
  });
  // No row has been clicked, so -1 stands for opening from the menu; the dialog then starts at its
  // first box.
  Shell().FormMode = -1;
  Port<EditorCommands>::Get().ScoresDialog();
  // Text and number part here: the column repeats 07 as typed, while 7 is stored. An emptied box
  // likewise leaves just the caption and its blank in the column.
  EXPECT_EQ(ed->PointsRowText(0), QStringLiteral("Баллы 07"));
  EXPECT_EQ(ed->PointsRowText(1), QStringLiteral("Баллы "));
  EXPECT_EQ(Shown().ListNomeraOtvetov(0), 7);
}

TEST_F(ScoresOfAPointsTest, TheCloseBoxStoresNothingAndBelowTheTenthRowNoDialogOpens) {
  const int before = Shown().ListNomeraOtvetov(0);
  WhenShown([](frmBally &d) {
    EXPECT_EQ(d.focusWidget(), d.Box(0)) << "from the menu the first box";
    d.Box(0)->setText(QStringLiteral("77"));
    d.kNO()->Click();
  });
  Shell().FormMode = -1;
  Port<EditorCommands>::Get().ScoresDialog();
  EXPECT_EQ(Shown().ListNomeraOtvetov(0), before);
  EXPECT_FALSE(Model().TestModified);

  // The ten rows end at 210 pixels, so the column is made taller for the click at y = 215 to land
  // on the widget at all, just below the last row.
  ed->PointsColumn()->resize(100, 260);
  QTest::mouseClick(ed->PointsColumn(), Qt::LeftButton, {}, QPoint(20, 21 * 10 + 5));
  EXPECT_EQ(frmBally::Current(), nullptr);
  // The row worked out from the click is still noted, although rows only go up to 9 and no dialog
  // follows.
  EXPECT_EQ(Shell().FormMode, 10);
}

TEST_F(EditorInMainWindow, AFileNameReplacesTheSelectionAndStaysSelected) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("рисунок.png"));
  // The file has to exist, because the command checks the chosen path before it inserts anything;
  // the missing file further down shows the other outcome.
  ASSERT_TRUE(WriteBytes(path, "png"));
  QPlainTextEdit *box = ed->QuestionBox();
  box->setPlainText(QStringLiteral("см. XXX ниже"));
  QTextCursor c = box->textCursor();
  // The first call sets the anchor at 4 and the second moves the caret to 7, which selects the
  // three letters XXX and neither of the blanks around them.
  c.setPosition(4);
  c.setPosition(7, QTextCursor::KeepAnchor);
  box->setTextCursor(c);

  Port<EditorCommands>::Get().InsertFileName(0);  // cancelled
  EXPECT_EQ(box->toPlainText(), QStringLiteral("см. XXX ниже"));
  windows.dialogPaths = {path};
  Port<EditorCommands>::Get().InsertFileName(0);
  // Only the file's name goes into the text, without its folder.
  EXPECT_EQ(box->toPlainText(), QStringLiteral("см. рисунок.png ниже"));
  EXPECT_EQ(box->textCursor().selectedText(), QStringLiteral("рисунок.png"));
  EXPECT_EQ(Shown().Vopros, QStringLiteral("см. рисунок.png ниже"));
  windows.dialogPaths = {folder.File(QStringLiteral("нет.png"))};
  Port<EditorCommands>::Get().InsertFileName(0);
  EXPECT_EQ(box->toPlainText(), QStringLiteral("см. рисунок.png ниже")) << "no such file";
  const int calls = windows.dialogCalls.size();
  // For this kind of insertion the command needs an active window to put the name in. With none it
  // returns before the file dialog, so the user is not asked for a file that could not be used.
  Shell().ActiveFormName.clear();
  Port<EditorCommands>::Get().InsertFileName(2);
  EXPECT_EQ(windows.dialogCalls.size(), calls) << "no fast-load window, no dialog";
}

TEST_F(EditorInMainWindow, CodingWorksOnTheSelectionOfTheBoxOfTheOpenMenu) {
  QTest::mouseClick(ed->AnswerRows(), Qt::LeftButton, {}, QPoint(100, 5));
  QLineEdit *box = ed->AnswerBox();
  box->setText(QStringLiteral("a<b>c"));
  box->setSelection(1, 3);
  // The number of the open menu decides which box is worked on, not the keyboard focus. 2 leads to
  // this answer box, whose selection is taken.
  Shell().PopupMenu = 2;
  EXPECT_EQ(ProgramEditorCommands::TextToEncode(), QStringLiteral("<b>"));
  TextTagM::TextTag(QStringLiteral("<b>"));
  // Each selected character is replaced by its decimal code, the letter included: < is 60, b is 98
  // and > is 62. The a and c outside the selection stay as they are.
  EXPECT_EQ(box->text(), QStringLiteral("a&#60;&#98;&#62;c"));
  EXPECT_EQ(Shown().ListOtvety(0), QStringLiteral("a&#60;&#98;&#62;c"));
  Shell().PopupMenu = 5;
  EXPECT_TRUE(ProgramEditorCommands::TextToEncode().isEmpty()) << "the outcome editor's box is not this one";
}

TEST_F(QuestionEditor, ALettersTestReadWithMoreThanTenOutcomesShowsTenRows) {
  OpenTest &t = TheTest();
  t.TypTesta = TestType::PsychologicalLetters;
  t.KolRezultatov = 12;
  Open();
  // Ten rows of 21 pixels less the last pixel, 209 in all: the height is held to ten rows although
  // the test has 12 outcomes.
  EXPECT_EQ(editor.AnswerRows()->height(), 10 * 21 - 1);
  ClickRow(9, 100);
  EXPECT_EQ(Editor().CurOtvet, 9);
  t.KolRezultatov = 4;
  Open();
  // With 4 outcomes the rows are 0 to 3, so this click falls on the fifth. It selects nothing, and
  // the question text remains the edited row.
  ClickRow(4, 100);
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question) << "row 5 of 4 outcomes does not exist";
}

TEST_F(QuestionEditor, FewerQuestionsThanTicketsIsNoSplit) {
  OpenTest &t = TheTest();
  // One ticket more than there are questions makes the whole-number division give 0 per ticket.
  // The test is then treated as having no tickets, and every question stays in the list.
  t.KWpr = -(t.KolVoprosov + 1);
  Open();
  EXPECT_EQ(editor.QuestionList()->count(), t.KolVoprosov);
  EXPECT_FALSE(editor.TicketList()->isVisibleTo(&host));
  t.NomerVoprosa = 2;
  SelEditVoprosM::SelectEditQuestion();
  EXPECT_EQ(editor.QuestionList()->currentIndex(), 1);
}

TEST_F(QuestionEditor, CopyingAnswersOrScoresRecountsTheTargetsSoNothingIsDroppedOnSave) {
  OpenTest &t = TheTest();
  clsTest &source = t.Vopros(1);
  clsTest &target = t.Vopros(2);
  target.ClearOtvety();
  target.AddOtvety(0, QStringLiteral("один"));
  // The target starts with a single answer and a count of 0, the worst case for a copy: if only
  // the texts were copied and the count stayed, the further answers would lie beyond it.
  target.CountOtvetov = 0;
  const int sourceAnswers = source.CountOtvetov;
  ASSERT_GT(sourceAnswers, 0);
  windows.answers = {6};
  Port<EditorCommands>::Get().CopyAnswersToAll();
  EXPECT_EQ(target.CountOtvetov, sourceAnswers);
  // The loop runs up to and including the count, because it is the index of the last answer.
  for (int k = 0; k <= sourceAnswers; ++k) EXPECT_EQ(target.ListOtvety(k), source.ListOtvety(k)) << k;

  windows.answers = {6};
  Port<EditorCommands>::Get().CopyScoresToAll();
  int right = 0;
  for (int k = 0; k <= sourceAnswers; ++k) right += source.ListNomeraOtvetov(k) > 0;
  EXPECT_EQ(target.CountVerOtvetov, right);

  TempFolder folder;
  const QString path = folder.File(QStringLiteral("копия.brv"));
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  // Read into a separate test and not into the open one, so what is compared has really been
  // through the file.
  OpenTest back;
  ASSERT_EQ(OpenTestM::ReadTestFile(ReadBytes(path), path, back, nullptr), 0);
  EXPECT_EQ(back.Vopros(2).CountOtvetov, sourceAnswers);
  EXPECT_EQ(back.Vopros(2).ListOtvety(sourceAnswers), source.ListOtvety(sourceAnswers));
}

// A test on disk opened and put into the editor after its edit password, as File > Change
// does, then edited by typing.
class EditedTestOnDisk : public EditorInMainWindow {
 protected:
  // The test is written with its edit password and then opened from disk, so the program's state
  // comes from the file as it would for a user. The file's bytes are kept to compare with later.
  void SetUp() override {
    EditorInMainWindow::SetUp();
    ProgramMenus::AfterStartUp();
    menu->SetItemEnabled(0, true);
    OpenTest t = ClassTests::Mixed();
    t.Parol = QStringLiteral("правка");
    path = folder.File(QStringLiteral("Дроби.brv"));
    ASSERT_EQ(ClassTests::Save(t, path), 0);
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    before = ReadBytes(path);
  }
  // The handler takes the place of the password window when the program asks for it: it builds a
  // real dialog, types the text and presses OK. It stays in place after the call, so a later
  // request in the same case gets the same answer.
  void ChangeWithPassword(const QString &typed) {
    windows.onInputDialog = [typed] {
      frmVvod dialog;
      dialog.TPW()->setText(typed);
      dialog.kOK_Click();
    };
    MyMenuPressM::MyMenuPress(0, 2);
  }
  void Edit() {
    ChangeWithPassword(QStringLiteral("правка"));
    ASSERT_EQ(Engine().RegimProgi, ProgramState::Editor);
    // The caret is moved to the end first so that the text is appended. Edited() spells out the
    // result and depends on both the class test's first question and the text added here.
    QTextCursor c = ed->QuestionBox()->textCursor();
    c.movePosition(QTextCursor::End);
    ed->QuestionBox()->setTextCursor(c);
    ed->QuestionBox()->insertPlainText(QStringLiteral(" (правка)"));
    ASSERT_TRUE(Model().TestModified);
  }
  QString Edited() const { return QStringLiteral("Столица Франции? (правка)"); }

  TempFolder folder;
  QString path;
  QByteArray before;
};

TEST_F(EditedTestOnDisk, ARefusedSaveShowsItsMessageKeepsTheOldFileAndTheEditsAndALaterSaveWorks) {
  Edit();
  // The failure is set at the renaming, the step that puts the new file in the old one's place.
  // Until that step has succeeded the old file must be untouched, which is why its bytes can be
  // compared.
  AtomicFile::InjectFault(AtomicFile::Step::Rename, EROFS);
  SaveTestDialogM::Save();
  // Cleared before the first check, since a failed ASSERT ends the case at once and the fault
  // would then stay set for the cases that follow.
  AtomicFile::ClearFault();
  ASSERT_FALSE(windows.messages.isEmpty());
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Файл «") + path + QStringLiteral("» защищён от записи."));
  EXPECT_EQ(ReadBytes(path), before) << "the old file byte for byte";
  EXPECT_EQ(TheTest().Vopros(1).Vopros, Edited());
  EXPECT_EQ(ed->QuestionBox()->toPlainText(), Edited());
  EXPECT_TRUE(Model().TestModified) << "the edits are still unsaved";

  // The same command works once the fault is gone, so the refused attempt left neither the model
  // nor the file in a state that stands in the way.
  SaveTestDialogM::Save();
  EXPECT_FALSE(Model().TestModified);
  OpenTest back;
  ASSERT_EQ(OpenTestM::ReadTestFile(ReadBytes(path), path, back, nullptr), 0);
  EXPECT_EQ(back.Vopros(1).Vopros, Edited());
}

TEST_F(EditedTestOnDisk, AWrongEditPasswordChangesNothing) {
  // Only the first letter's case differs from the right password, so the comparison has to be
  // case-sensitive.
  ChangeWithPassword(QStringLiteral("Правка"));
  ASSERT_FALSE(windows.messages.isEmpty());
  EXPECT_EQ(windows.messages.last().text, Txt().TxtNeVernyjParol);
  EXPECT_NE(Engine().RegimProgi, ProgramState::Editor);
  EXPECT_EQ(TheTest().Vopros(1).Vopros, ClassTests::Mixed().Vopros(1).Vopros);
  EXPECT_FALSE(Model().TestModified);
  EXPECT_TRUE(Shell().MenuBar[0].Enabled[2]) << "File > Change stays offered";
}

TEST_F(EditedTestOnDisk, NewAndOpenOnAnEditedTestAskFirstAndADamagedFileLeavesTheEditedTest) {
  Edit();
  const QString damaged = folder.File(QStringLiteral("испорчен.brv"));
  ASSERT_TRUE(WriteBytes(damaged, QByteArray("\x89PNG\r\n\x1a\n not a test", 20)));
  // Plays the user choosing the damaged file in the program's browser. It runs only when Open gets
  // past the question about unsaved work.
  windows.onFileBrowser = [damaged] { OpenTestM::OpenTest(damaged); };

  const struct {
    int menuItem;
    int answer;  // to the unsaved-work question: 2 Cancel, 7 No
    // Both are running totals over the loop and not counts for one case: the two cancelled
    // commands leave them at 0, New then opens the parameter dialog once, and Open adds one
    // browser while the earlier 1 stays. Changing the order of the cases would change these
    // numbers.
    int browsers, params;
  } cases[] = {{0, 2, 0, 0}, {1, 2, 0, 0}, {0, 7, 0, 1}, {1, 7, 1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.menuItem * 10 + c.answer);
    windows.messages.clear();
    windows.answers = {c.answer};
    MyMenuPressM::MyMenuPress(0, c.menuItem);
    ASSERT_FALSE(windows.messages.isEmpty());
    EXPECT_TRUE(windows.messages.first().text.contains(QStringLiteral("изменён"))) << "asked first";
    EXPECT_EQ(windows.fileBrowsers, c.browsers);
    EXPECT_EQ(windows.paramDialogModes.size(), c.params);
  }
  // The damaged file was refused: the edited test is in the editor as it was.
  EXPECT_TRUE(windows.messages.last().text.contains(damaged));
  // Answering No only lets the command go on; it does not clear the test. The test is replaced
  // only when a new one is really there, and here neither command got that far.
  EXPECT_EQ(Engine().RegimProgi, ProgramState::Editor);
  EXPECT_EQ(TheTest().NameFileTest, path);
  EXPECT_EQ(TheTest().Vopros(1).Vopros, Edited());
  EXPECT_EQ(ed->QuestionBox()->toPlainText(), Edited());
  EXPECT_TRUE(ed->isVisibleTo(&host));
  EXPECT_TRUE(Model().TestModified);
  EXPECT_EQ(ReadBytes(path), before);
}

// Each case is one way of changing the test and must set the flag by itself. The changes stay in
// the model from case to case, so a later one works on an already altered test.
TEST_F(QuestionEditor, EveryChangeOfTheOpenTestMarksItUnsaved) {
  const struct {
    const char *what;
    std::function<void(QuestionEditor &)> change;
  } cases[] = {
      {"question text", [](QuestionEditor &f) { f.editor.QuestionBox()->insertPlainText(QStringLiteral("x")); }},
      {"answer text",
       [](QuestionEditor &f) {
         f.ClickRow(0, 100);
         f.editor.AnswerBox()->insert(QStringLiteral("x"));
       }},
      {"marker", [](QuestionEditor &f) { f.ClickRow(1, 10); }},
      {"help",
       [](QuestionEditor &f) {
         QTest::mouseClick(f.editor.HelpRow(), Qt::LeftButton, {}, QPoint(5, 5));
         f.editor.AnswerBox()->insert(QStringLiteral("x"));
       }},
      {"kind",
       [](QuestionEditor &f) {
         // Choosing the index in code is not enough, as in the ordering case: the editor stores
         // the kind when the list reports a user's choice, so that signal is sent too.
         f.editor.KindList()->setCurrentIndex(2);
         Q_EMIT f.editor.KindList()->activated(2);
       }},
      {"add", [](QuestionEditor &) { Port<EditorCommands>::Get().AddQuestion(); }},
      {"delete",
       [](QuestionEditor &f) {
         f.windows.answers = {6};
         Port<EditorCommands>::Get().DeleteQuestion();
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Opening again clears the flag left by the previous case, and the check after it makes sure
    // of that; otherwise a change that sets nothing could pass on an old flag.
    Open();
    ASSERT_FALSE(Model().TestModified);
    c.change(*this);
    EXPECT_TRUE(Model().TestModified);
  }
}

}  // namespace
