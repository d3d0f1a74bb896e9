// The editor in the real main window: once a window over it closes, the keys go to the box
// being edited again; the points box ends the editing of a row; a refused snippet leaves
// the caret alone; the selector row after a language switch, in the preview too; the
// preview takes no keys and gives them back to the edited box.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "app/StartupSteps.h"
#include "controls/LineTextBox.h"
#include "controls/PlainTextBox.h"
#include "controls/SkinnedWindow.h"
#include "controls/SurfaceWidget.h"
#include "controls/frmMenu.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "editor/frmFormaEditor.h"
#include "params/frmEditRez.h"
#include "platform/WebView.h"
#include "shell/MainWindowSteps.h"
#include "shell/NewJazykM.h"
#include "shell/frmForma.h"

namespace {

// The shown top-level window named `name`, or null.
SkinnedWindow *Shown(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == name) return qobject_cast<SkinnedWindow *>(w);
  return nullptr;
}

// Whether `w` has the keyboard focus, once a window manager has activated its window.
bool HasTheKeys(const QWidget *w) {
  return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; });
}

// What the editor can change of a question, as one text.
QString Stored(clsTest &q) {
  QStringList s{q.Vopros, q.Help, QString::number(q.Bally), QString::number(q.CountOtvetov)};
  for (int i = 0; i < 10; ++i) s << q.ListOtvety(i) << QString::number(q.ListNomeraOtvetov(i));
  return s.join(u'|');
}

// The selector row at its places: with tickets the ticket label at 8, the ticket list right
// after it and the question label after the list, by the list's width; without, the
// question label at 8; the question list right after its label. Each part is shown, on one
// line, and takes the mouse at its middle; without tickets the ticket part is hidden.
void ExpectSelectorRow(frmFormaEditor &ed, bool tickets) {
  auto *ticketLabel = ed.findChild<QLabel *>(QStringLiteral("lblNmBilet"));
  auto *questionLabel = ed.findChild<QLabel *>(QStringLiteral("lblNmWpr"));
  ASSERT_NE(ticketLabel, nullptr);
  ASSERT_NE(questionLabel, nullptr);
  const QComboBox *ticketList = ed.TicketList();
  const QComboBox *questionList = ed.QuestionList();
  std::vector<const QWidget *> shown{questionLabel, questionList};
  if (tickets) {
    EXPECT_EQ(ticketLabel->x(), 8);
    EXPECT_EQ(ticketList->x(), ticketLabel->x() + ticketLabel->width());
    EXPECT_EQ(questionLabel->x(), ticketList->x() + qMax(73, ticketList->width() + 8));
    EXPECT_EQ(questionLabel->y(), ticketLabel->y());
    shown.insert(shown.begin(), {ticketLabel, ticketList});
  } else {
    EXPECT_EQ(questionLabel->x(), 8);
    EXPECT_FALSE(ticketLabel->isVisibleTo(&ed));
    EXPECT_FALSE(ticketList->isVisibleTo(&ed));
  }
  EXPECT_EQ(questionList->x(), questionLabel->x() + questionLabel->width());
  for (const QWidget *w : shown) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(w->isVisibleTo(&ed));
    const QWidget *hit = ed.childAt(w->geometry().center());
    EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
        << "the mouse reaches it, not " << (hit ? hit->objectName().toStdString() : "-");
  }
}

// Where the parts of the selector row stand and whether they are shown.
QList<std::pair<QRect, bool>> SelectorRow(frmFormaEditor &ed) {
  QList<std::pair<QRect, bool>> row;
  for (const char *name : {"lblNmBilet", "SelNmBilet", "lblNmWpr", "SelNmWpr"}) {
    const auto *w = ed.findChild<QWidget *>(QLatin1String(name));
    row.append({w ? w->geometry() : QRect(), w && w->isVisibleTo(&ed)});
  }
  return row;
}

// The three ways to the preview and back, each as a user takes it.
enum class PreviewWay { F8, Menu, Toolbar };

void TogglePreview(frmForma &form, PreviewWay way) {
  switch (way) {
    case PreviewWay::F8: QTest::keyClick(form.windowHandle(), Qt::Key_F8); break;
    case PreviewWay::Toolbar: QTest::mouseClick(form.ToolButton(8), Qt::LeftButton, {}, QPoint(12, 10)); break;
    case PreviewWay::Menu: {
      usrMenu *bar = form.Menu();
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint((bar->ItemLeft(0) + bar->ItemRight(0)) / 2, bar->height() / 2));
      frmMenu *menu = frmMenu::Instance(false);
      ASSERT_TRUE(menu && menu->isVisible());
      int row = -1;
      for (int r = 0; r < menu->Rows().size(); ++r)
        if (menu->Rows()[r].item == 10) row = r;
      ASSERT_GE(row, 0) << "File > Просмотр вопроса";
      QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, menu->Rows()[row].top + 8));
      break;
    }
  }
  QApplication::processEvents();
}

// A psychological test with points and three outcomes, saved in a folder (the media picker
// lists the test's folder), in the real main window's editor.
class MainWindowEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Load());
    ProgramMenus::AfterStartUp();
    OpenTest t = ClassTests::Mixed();
    t.TypTesta = TestType::PsychologicalPoints;
    t.KolRezultatov = 3;
    t.Rezultaty = {{}, {QStringLiteral("Низкий"), 10}, {QStringLiteral("Средний"), 20}, {QStringLiteral("Высокий"), 30}};
    t.TestFolder = folder.Path();
    t.NameFileTest = folder.File(QStringLiteral("Тест.brv"));
    TheTest() = t;
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The answer row `row` chosen with the mouse: its box takes the keys.
  void EditRow(int row) {
    QTest::mouseClick(form.Editor()->AnswerRows(), Qt::LeftButton, {}, QPoint(150, 21 * row + 5));
    QApplication::processEvents();
  }

  TempFolder folder;
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps{form};
};

TEST_F(MainWindowEditor, EveryWindowOverTheEditorGivesTheKeysBackToTheEditedBox) {
  auto menu = [](int m, int item) { return [m, item] { Port<MenuCommands>::Get().MyMenuPress(m, item); }; };
  auto closeBox = [](SkinnedWindow &w) { w.RequestClose(); };
  const struct {
    const char *window;
    std::function<void()> open;
    std::function<void(SkinnedWindow &)> close;
  } cases[] = {
      {"frmBally", [] { Port<EditorCommands>::Get().ScoresDialog(); }, closeBox},
      {"frmNomer", menu(1, 3), closeBox},
      {"frmFound", menu(1, 2), closeBox},
      {"frmPrint", menu(1, 10), closeBox},
      {"frmLoadVopros", menu(1, 12), closeBox},
      {"frmLoadOtvety", [] { Port<EditorCommands>::Get().FastLoadAnswersWindow(); }, closeBox},
      {"frmOpenImg", menu(2, 4), closeBox},
      {"frmEditRez", [this] { Q_EMIT form.Rezultat()->Click(); }, [](SkinnedWindow &) { frmEditRez::Current()->kOK_Click(); }},
  };
  frmFormaEditor &ed = *form.Editor();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.window);
    const QString name = QLatin1String(c.window);
    for (const bool answer : {true, false}) {
      SCOPED_TRACE(answer ? "an answer row edited" : "the question edited");
      if (answer) EditRow(1);
      else ed.QuestionBox()->setFocus();
      QWidget *box = answer ? static_cast<QWidget *>(ed.AnswerBox()) : ed.QuestionBox();
      ASSERT_TRUE(HasTheKeys(box));
      bool closed = false;
      // A modal window runs its own loop until it closes; the others return at once.
      QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(name) != nullptr; }));
        c.close(*Shown(name));
        closed = true;
      });
      c.open();
      ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !Shown(name); }));
      EXPECT_TRUE(HasTheKeys(box)) << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                             : QStringLiteral("no focus"));
      EXPECT_EQ(Editor().CurOtvet, answer ? 1 : EditedRow::Question);
      // A window manager reports on the closed window a moment later, and the editor answers
      // that report for a second: the next case starts after it, as a user's next click does.
      QTest::qWait(1100);
    }
  }
}

TEST_F(MainWindowEditor, ThePointsBoxEndsTheEditingOfARowAsTheQuestionBoxDoes) {
  TheTest().TypTesta = TestType::Training;
  TheTest().TipOcenok = GradeType::Points;
  Port<ModelScreens>::Get().NewTest(2);
  QApplication::processEvents();
  frmFormaEditor &ed = *form.Editor();
  for (QWidget *taker : {static_cast<QWidget *>(ed.PointsList()), static_cast<QWidget *>(ed.QuestionBox())}) {
    SCOPED_TRACE(qPrintable(taker->objectName()));
    EditRow(2);
    ASSERT_EQ(Editor().CurOtvet, 2);
    ASSERT_TRUE(ed.AnswerBox()->isVisible());
    QTest::mouseClick(
        taker == ed.PointsList() ? static_cast<QWidget *>(ed.PointsList()->lineEdit()) : ed.QuestionBox()->viewport(),
        Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(HasTheKeys(taker));
    EXPECT_EQ(Editor().CurOtvet, EditedRow::Question);
    EXPECT_FALSE(ed.AnswerBox()->isVisible());
    EXPECT_FALSE(ed.InputCaption()->isVisible());
    // The row shows as not edited, and a click on it edits it again.
    EXPECT_EQ(ed.AnswerRows()->grab().toImage().pixelColor(300, 21 * 2 + 10), QColor(0xFF, 0xC0, 0xC0));
    EditRow(2);
    EXPECT_EQ(Editor().CurOtvet, 2);
    EXPECT_TRUE(HasTheKeys(ed.AnswerBox()));
  }
}

// The preview turned on and off by F8, the File menu and the toolbar, while the question or
// an answer row is edited, in a test graded by points (the points box beside the rows) and
// in one graded by marks: keys typed during the preview go to the page and change nothing;
// leaving it gives the keys back to the edited box, the row with its highlight.
TEST_F(MainWindowEditor, ThePreviewTakesNoKeysAndGivesThemBackToTheEditedRow) {
  frmFormaEditor &ed = *form.Editor();
  const QColor edited(0xC0, 0xFF, 0xC0);
  for (const int grading : {GradeType::Points, GradeType::Digits}) {
    SCOPED_TRACE(grading == GradeType::Points ? "graded by points" : "graded by marks");
    TheTest().TypTesta = TestType::Training;
    TheTest().TipOcenok = grading;
    Port<ModelScreens>::Get().NewTest(2);
    QApplication::processEvents();
    ASSERT_EQ(ed.PointsList()->isVisible(), grading == GradeType::Points);
    for (const PreviewWay way : {PreviewWay::F8, PreviewWay::Menu, PreviewWay::Toolbar}) {
      SCOPED_TRACE(way == PreviewWay::F8 ? "F8" : way == PreviewWay::Menu ? "the menu" : "the toolbar");
      for (const int row : {EditedRow::Question, 2}) {
        SCOPED_TRACE(row == EditedRow::Question ? "the question edited" : "row 2 edited");
        if (row == EditedRow::Question) QTest::mouseClick(ed.QuestionBox()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        else EditRow(row);
        QWidget *box = row == EditedRow::Question ? static_cast<QWidget *>(ed.QuestionBox()) : ed.AnswerBox();
        ASSERT_TRUE(HasTheKeys(box));
        const QString before = Stored(TheTest().Vopros(1));

        TogglePreview(form, way);
        ASSERT_TRUE(ed.PreviewOn());
        WebView *page = form.Web()->Browser();
        EXPECT_TRUE(QTest::qWaitFor([&] {
          QWidget *f = QApplication::focusWidget();
          return f && (f == page || page->isAncestorOf(f) || f == page->focusProxy());
        })) << "the page has the keys, not "
            << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
        for (const char c : {'z', '3', ' '}) QTest::keyClick(form.windowHandle(), c);
        for (const Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) QTest::keyClick(form.windowHandle(), k);
        QApplication::processEvents();
        EXPECT_EQ(Stored(TheTest().Vopros(1)), before) << "typing during the preview changes nothing";
        EXPECT_EQ(Editor().CurOtvet, row) << "the row stays the edited one";

        TogglePreview(form, way);
        ASSERT_FALSE(ed.PreviewOn());
        EXPECT_TRUE(HasTheKeys(box)) << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                               : QStringLiteral("no focus"));
        EXPECT_EQ(Editor().CurOtvet, row);
        EXPECT_EQ(Stored(TheTest().Vopros(1)), before);
        if (row != EditedRow::Question) {
          EXPECT_TRUE(ed.AnswerBox()->isVisible());
          EXPECT_TRUE(ed.InputCaption()->isVisible());
          EXPECT_EQ(ed.AnswerRows()->grab().toImage().pixelColor(300, 21 * row + 10), edited) << "the row keeps its highlight";
        }
        // The keys go on into the edited box.
        QTest::keyClick(form.windowHandle(), 'w');
        QApplication::processEvents();
        const clsTest &q = TheTest().Vopros(1);
        if (row == EditedRow::Question) EXPECT_TRUE(q.Vopros.contains(u'w')) << qPrintable(q.Vopros);
        else EXPECT_TRUE(q.ListOtvety(row).contains(u'w')) << qPrintable(q.ListOtvety(row));
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        QApplication::processEvents();
        EXPECT_EQ(Stored(TheTest().Vopros(1)), before);
      }
    }
  }
}

// Another question during the preview is loaded as always, which ends the editing of the
// row, but its hidden question box takes no keys: the page keeps them.
TEST_F(MainWindowEditor, AnotherQuestionDuringThePreviewLeavesTheKeysWithThePage) {
  frmFormaEditor &ed = *form.Editor();
  EditRow(1);
  ASSERT_TRUE(HasTheKeys(ed.AnswerBox()));
  TogglePreview(form, PreviewWay::F8);
  ASSERT_TRUE(ed.PreviewOn());
  QTest::mouseClick(ed.NavButton(1), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  ASSERT_EQ(TheTest().NomerVoprosa, 2);
  const QString before = Stored(TheTest().Vopros(2));
  WebView *page = form.Web()->Browser();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == page->focusProxy(); }));
  for (const char c : {'z', '3'}) QTest::keyClick(form.windowHandle(), c);
  QApplication::processEvents();
  EXPECT_EQ(Stored(TheTest().Vopros(2)), before);
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question);
  TogglePreview(form, PreviewWay::F8);
  EXPECT_TRUE(HasTheKeys(ed.QuestionBox()));
  EXPECT_FALSE(ed.AnswerBox()->isVisible());
}

// A test opened during the preview (Ctrl+O and Ctrl+N work there) comes into the editor
// whole: the preview off, every box and row shown, the question box with the keys.
TEST_F(MainWindowEditor, ATestOpenedDuringThePreviewComesIntoTheEditorWhole) {
  frmFormaEditor &ed = *form.Editor();
  EditRow(1);
  TogglePreview(form, PreviewWay::F8);
  ASSERT_TRUE(ed.PreviewOn());
  Port<ModelScreens>::Get().NewTest(2);
  QApplication::processEvents();
  EXPECT_FALSE(ed.PreviewOn());
  EXPECT_FALSE(form.Web()->isVisible());
  for (QWidget *w : {static_cast<QWidget *>(ed.QuestionBox()), static_cast<QWidget *>(ed.HelpRow()),
                     static_cast<QWidget *>(ed.QuestionList()), static_cast<QWidget *>(ed.AnswerRows())})
    EXPECT_TRUE(w->isVisible()) << qPrintable(w->objectName());
  EXPECT_TRUE(HasTheKeys(ed.QuestionBox()));
  EXPECT_EQ(Editor().CurOtvet, EditedRow::Question);
  for (int k = 4; k <= 7; ++k) EXPECT_TRUE(form.ToolButton(k)->isEnabled()) << k;
}

// Ctrl+U at the box's limit: the message, and the caret stays where it was, so the next
// Backspace deletes the character before it; with room the caret lands inside the tags.
TEST_F(MainWindowEditor, ARefusedSnippetLeavesTheCaretWhereItWas) {
  frmFormaEditor &ed = *form.Editor();
  const QString full(LineTextBox::kMaxLength, u'ж');
  const QString marked = full.left(9) + u'Ы' + full.mid(10);
  const struct {
    const char *what;
    std::function<QWidget *(const QString &)> load;
    std::function<QString()> text;
    std::function<int()> caret;
    std::function<void(int)> place;
  } boxes[] = {
      {"the answer box",
       [&](const QString &text) {
         TheTest().Vopros(1).AddOtvety(1, text);
         ed.LoadQuestionIntoEditor();
         EditRow(1);
         return static_cast<QWidget *>(ed.AnswerBox());
       },
       [&] { return ed.AnswerBox()->text(); }, [&] { return ed.AnswerBox()->cursorPosition(); },
       [&](int at) { ed.AnswerBox()->setCursorPosition(at); }},
      {"the question box",
       [&](const QString &text) {
         TheTest().Vopros(1).Vopros = text;
         ed.LoadQuestionIntoEditor();
         return static_cast<QWidget *>(ed.QuestionBox());
       },
       [&] { return ed.QuestionBox()->toPlainText(); }, [&] { return ed.QuestionBox()->textCursor().position(); },
       [&](int at) {
         QTextCursor c = ed.QuestionBox()->textCursor();
         c.setPosition(at);
         ed.QuestionBox()->setTextCursor(c);
       }},
  };
  for (const auto &b : boxes) {
    SCOPED_TRACE(b.what);
    QWidget *box = b.load(marked);
    ASSERT_EQ(b.text(), marked);
    box->setFocus();
    b.place(10);
    const qsizetype said = windows.messages.size();
    QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(windows.messages.size(), said + 1);
    EXPECT_EQ(b.text(), marked);
    EXPECT_EQ(b.caret(), 10);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(b.text(), full.left(9) + full.mid(10)) << "the marked character went";

    // With room for it the snippet goes in and the caret between its tags.
    box = b.load(QStringLiteral("x^2"));
    box->setFocus();
    b.place(3);
    QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(b.text(), QStringLiteral("x^2<sup></sup>"));
    EXPECT_EQ(b.caret(), 8);
  }
}

// With tickets the question label stands after the ticket list, by the list's width, and on
// one line with the ticket label: at opening and after a switch of language both ways.
TEST_F(MainWindowEditor, TheSelectorRowFollowsTheTicketListAfterALanguageSwitch) {
  OpenTest t = ClassTests::Mixed();
  // Enough tickets for a list wider than the usual gap: five digits.
  const int tickets = 10000;
  t.ResizeQuestions(tickets);
  for (int q = t.KolVoprosov + 1; q <= tickets; ++q) t.Vopros(q) = t.Vopros(1);
  t.KolVoprosov = tickets;
  t.KolVoprosovZadat = 1;
  t.KWpr = -tickets;
  TheTest() = t;
  TheTest().NomerVoprosa = 1;
  Port<ModelScreens>::Get().NewTest(2);
  QApplication::processEvents();
  frmFormaEditor &ed = *form.Editor();
  auto expectRow = [&] {
    EXPECT_GT(ed.TicketList()->width() + 8, 73) << "the list is wider than the usual gap";
    ExpectSelectorRow(ed, true);
  };
  {
    SCOPED_TRACE("opened");
    expectRow();
  }
  for (const int lang : {1, 0}) {
    SCOPED_TRACE(lang);
    NewJazykM::NewJazyk(lang);
    QApplication::processEvents();
    expectRow();
  }
}

// The preview hides the selector row and gives it back as it was; a switch of language
// while it is on moves the row to the new captions' widths by the test's tickets, so that
// after the preview every part stands at its place and takes the mouse, and Next keeps it
// so. A test with more tickets than questions has no ticket part before or after.
TEST_F(MainWindowEditor, TheSelectorRowKeepsItsPlacesThroughALanguageSwitchInThePreview) {
  struct Russian {
    ~Russian() { NewJazykM::NewJazyk(0); }
  } back;
  const struct {
    const char *name;
    int questions;
    int kwpr;
    bool tickets;
  } tests[] = {
      {"two tickets of two questions", 4, -2, true},
      {"no tickets", 4, 0, false},
      {"more tickets than questions", 3, -5, false},
  };
  frmFormaEditor &ed = *form.Editor();
  for (const auto &c : tests) {
    for (const int from : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (from == 0 ? ", Russian to English" : ", English to Russian"));
      NewJazykM::NewJazyk(from);
      OpenTest t = ClassTests::Mixed();
      t.ResizeQuestions(c.questions);
      t.KolVoprosov = c.questions;
      t.KolVoprosovZadat = c.questions;
      t.KWpr = c.kwpr;
      TheTest() = t;
      TheTest().NomerVoprosa = 1;
      Port<ModelScreens>::Get().NewTest(2);
      QApplication::processEvents();
      ExpectSelectorRow(ed, c.tickets);
      const auto opened = SelectorRow(ed);

      TogglePreview(form, PreviewWay::F8);
      ASSERT_TRUE(ed.PreviewOn());
      for (const auto &[place, shown] : SelectorRow(ed)) EXPECT_FALSE(shown) << "the preview hides the row";
      TogglePreview(form, PreviewWay::F8);
      ASSERT_FALSE(ed.PreviewOn());
      EXPECT_EQ(SelectorRow(ed), opened) << "the row as it was";

      TogglePreview(form, PreviewWay::F8);
      ASSERT_TRUE(ed.PreviewOn());
      NewJazykM::NewJazyk(1 - from);
      QApplication::processEvents();
      TogglePreview(form, PreviewWay::F8);
      ASSERT_FALSE(ed.PreviewOn());
      EXPECT_EQ(ed.findChild<QLabel *>(QStringLiteral("lblNmWpr"))->text(),
                from == 0 ? QStringLiteral("Question №") : QStringLiteral("Вопрос №"));
      ExpectSelectorRow(ed, c.tickets);
      const auto switched = SelectorRow(ed);

      QTest::mouseClick(ed.NavButton(1), Qt::LeftButton, {}, QPoint(20, 14));
      QApplication::processEvents();
      EXPECT_EQ(TheTest().NomerVoprosa, 2);
      EXPECT_EQ(SelectorRow(ed), switched) << "Next keeps the row";
      ExpectSelectorRow(ed, c.tickets);
    }
  }
}

// Where `w` stands in its window.
QRect InWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The shown controls of the window of `w` that it overlaps, by their names: every shown
// widget but the parts of `w` and the panes that hold it.
QStringList Overlapped(const QWidget *w) {
  QStringList hit;
  const QRect r = InWindow(w);
  for (const QWidget *other : w->window()->findChildren<QWidget *>()) {
    if (other == w || other->isWindow() || !other->isVisible() || other->isAncestorOf(w) || w->isAncestorOf(other)) continue;
    if (InWindow(other).intersects(r))
      hit << (other->objectName().isEmpty() ? QString::fromLatin1(other->metaObject()->className()) : other->objectName());
  }
  return hit;
}

// The kind list of training tests on the line of its label "Варианты ответа:" / "Variants
// of answer:", placed as the language tables place it, in the main window's measures:
// Left = WrOt.Width + 8, Width = the inner width - Left - 12, then Left = WrOt.Width + 16.
// Below the row of Back and Next, clear of every control, whole inside the window's frame,
// its arrow taking the mouse; for a test with tickets and points per question, one with
// points only and one with neither, opened in each language and switched to the other in
// the editor, in a main window 1024 and 1920 pixels wide. Nor does any other control of the
// editor overlap another, with a question list of five digits too.
TEST_F(MainWindowEditor, TheKindListStandsAfterItsLabelClearOfEveryControl) {
  struct Russian {
    ~Russian() { NewJazykM::NewJazyk(0); }
  } back;
  // The start-up's second phase takes the note away.
  Port<StartupSteps>::Get().HideStartNote();
  const struct {
    const char *name;
    int questions;
    int tickets;
    int grading;
  } tests[] = {
      {"tickets and points per question", 10, 5, GradeType::Points},
      {"points per question", 10, 0, GradeType::Points},
      {"neither", 10, 0, GradeType::Digits},
      // A question list of five digits brings the question-list button near the points.
      {"points and ten thousand questions", 10000, 0, GradeType::Points},
  };
  frmFormaEditor &ed = *form.Editor();
  QComboBox *kinds = ed.KindList();
  const auto *label = ed.findChild<QLabel *>(QStringLiteral("WrOt"));
  ASSERT_NE(label, nullptr);
  auto expectPlaced = [&](int lang) {
    SCOPED_TRACE(lang == 0 ? "in Russian" : "in English");
    EXPECT_EQ(label->text(), lang == 0 ? QStringLiteral("Варианты ответа:") : QStringLiteral("Variants of answer:"));
    EXPECT_EQ(kinds->itemText(1), lang == 0 ? QStringLiteral("Перестановка ответов") : QStringLiteral("Rearrange answers"));
    ASSERT_TRUE(kinds->isVisible());
    const QRect list = InWindow(kinds);
    const QRect wrOt = InWindow(label);
    EXPECT_EQ(wrOt.x(), 8);
    EXPECT_EQ(list.x(), label->width() + 16);
    EXPECT_EQ(list.width(), form.width() - (label->width() + 8) - 12);
    EXPECT_TRUE(list.top() <= wrOt.top() && wrOt.bottom() <= list.bottom()) << "on the line of its label";
    const QRect back = InWindow(ed.NavButton(0));
    EXPECT_GT(list.top(), back.bottom()) << "below the row of Back and Next";
    EXPECT_GT(list.top(), InWindow(ed.QuestionBox()).bottom());
    EXPECT_LT(list.bottom(), InWindow(ed.AnswerRows()).top());
    EXPECT_EQ(Overlapped(kinds), QStringList()) << "clear of every control";
    EXPECT_LE(list.right(), form.width() - 3) << "inside the frame";
    EXPECT_EQ(kinds->visibleRegion(), QRegion(kinds->rect())) << "shown whole";
    const QPoint arrow(list.right() - 6, list.center().y());
    const QWidget *hit = form.childAt(arrow);
    EXPECT_TRUE(hit == kinds || kinds->isAncestorOf(hit))
        << "the arrow takes the mouse, not " << (hit ? hit->objectName().toStdString() : "-");
    // Nor does any other control of the editor overlap another.
    for (const QWidget *w : ed.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisible()) {
        EXPECT_EQ(Overlapped(w), QStringList()) << qPrintable(w->objectName());
      }
    }
  };
  for (const int width : {1024, 1920}) {
    form.LayOut(QSize(width + 4, 768));
    ASSERT_EQ(form.width(), width);
    for (const auto &c : tests) {
      for (const int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << width << " pixels wide, " << c.name << (lang == 0 ? ", Russian" : ", English"));
        NewJazykM::NewJazyk(lang);
        OpenTest t = ClassTests::Mixed();
        t.ResizeQuestions(c.questions);
        for (int q = 6; q <= c.questions; ++q) t.Vopros(q) = t.Vopros(q - 5);
        t.KolVoprosov = c.questions;
        t.KWpr = -c.tickets;
        t.TipOcenok = c.grading;
        TheTest() = t;
        TheTest().NomerVoprosa = 1;
        Port<ModelScreens>::Get().NewTest(2);
        QApplication::processEvents();
        ASSERT_EQ(ed.TicketList()->isVisible(), c.tickets > 0);
        ASSERT_EQ(ed.PointsList()->isVisible(), c.grading == GradeType::Points);
        ASSERT_TRUE(ed.QuestionChooser()->isVisible());
        {
          SCOPED_TRACE("opened");
          expectPlaced(lang);
        }
        if (c.tickets > 0)
          form.grab().save(ScreenshotPath(QStringLiteral("editor-kind-list-%1-%2.png").arg(width).arg(lang == 0 ? "ru" : "en")));
        NewJazykM::NewJazyk(1 - lang);
        QApplication::processEvents();
        {
          SCOPED_TRACE("switched in the editor");
          expectPlaced(1 - lang);
        }
      }
    }
  }
}

}  // namespace
