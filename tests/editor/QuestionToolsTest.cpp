// The editor's question tools offscreen with real widgets: the question list with and
// without tickets, copying several questions, the help videos, search, print options and
// the printed page, and deleting questions by kind.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "ProgramMenus.h"
#include "RecordingTargets.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/QuestionKind.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "editor/CopyVoprosM.h"
#include "editor/LoadYouTubeM.h"
#include "editor/frmBally.h"
#include "editor/frmDelVoprosy.h"
#include "editor/frmFormaEditor.h"
#include "editor/frmFound.h"
#include "editor/frmNomer.h"
#include "editor/frmPrint.h"
#include "editor/frmVvod.h"
#include "params/frmParam.h"
#include "platform/AppTimer.h"
#include "platform/SettingsStore.h"
#include "results/ShowPrintTestM.h"
#include "results/frmRezultat.h"
#include "shell/MyMenuPressM.h"
#include "shell/NewJazykM.h"

namespace {

// `count` choice questions "Вопрос n" with the answers "ответ n.1" (right) and "ответ n.2".
OpenTest Numbered(int count) {
  // Questions are numbered from 1, so question n is reached as Vopros(n) once ResizeQuestions has
  // made the slots. A count of 0 skips the loop and leaves a named test with no questions, which a
  // caller can then resize and fill itself.
  OpenTest t;
  t.NameTest = QStringLiteral("Список");
  t.KolVoprosov = count;
  t.KolVoprosovZadat = count;
  t.ResizeQuestions(count);
  for (int n = 1; n <= count; ++n) {
    clsTest &q = t.Vopros(n);
    q.Vopros = QStringLiteral("Вопрос %1").arg(n);
    // CountOtvetov holds the index of the last answer, not how many there are: 1 here goes with
    // the two answers at 0 and 1. Three answers take 2, as in SearchTest and OfClass.
    q.CountOtvetov = 1;
    q.AddOtvety(0, QStringLiteral("ответ %1.1").arg(n));
    q.AddOtvety(1, QStringLiteral("ответ %1.2").arg(n));
    // The mark at answer index 0 makes the first answer right; CountVerOtvetov has to agree with
    // the number of marks set.
    q.AddNomeraOtvetov(0, 1);
    q.CountVerOtvetov = 1;
  }
  return t;
}

// Runs `inside` on the dialog `W` once it is shown modally by the code that follows.
template <class W>
void WhenShown(const std::function<void(W &)> &inside) {
  // The timer is queued before the dialog exists and fires inside the event loop that the modal
  // call starts. WhenShown must therefore come before the call that opens the dialog; placed after
  // it, nothing would drive the dialog and the call would not return.
  QTimer::singleShot(0, [inside] {
    // The short-circuit covers the time when no dialog has been made yet. If none appears before
    // the wait runs out, the assertion fails and leaves just this lambda, so `inside` is not run
    // and the variables it fills keep their starting values.
    ASSERT_TRUE(QTest::qWaitFor([] { return W::Current() && W::Current()->isVisible(); }));
    inside(*W::Current());
  });
}

// Pending events run first so that the picture shows the state just set up, such as a new row
// selection. A picture that can't be saved fails the test.
void Grab(QWidget &w, const char *name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(ScreenshotPath(QString::fromLatin1(name))));
}

// A double click as a mouse gives it: a click, then the second press.
void DoubleClick(QListWidget *list, QListWidgetItem *item) {
  // visualItemRect answers in viewport coordinates, so both mouse events go to the viewport and
  // not to the list widget around it.
  const QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList Rows(const QListWidget *list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// The editor in editor state over a test, as File > Change puts it.
class QuestionTools : public ::testing::Test {
 public:
  // The search history is global and outlives a test, so it is emptied here. KolFound is the index
  // of the last history entry, which makes -1 the value for an empty history. The host is shown
  // before the editor is laid out in it, and five numbered questions are the starting test unless
  // a case opens its own.
  void SetUp() override {
    ProgramMenus::AfterStartUp();
    Editor().FoundHistory.clear();
    Model().KolFound = -1;
    host.resize(1000, 700);
    host.show();
    editor.LayOut(QRect(8, 87, 980, 600));
    Open(Numbered(5));
  }
  // Replaces the whole global test and goes to question 1. A test that needs another starting
  // question sets NomerVoprosa after this call, because a value set before it is lost.
  // TestModified is cleared last, so a later true value comes from the action under test.
  void Open(const OpenTest &test) {
    TheTest() = test;
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    Model().TestModified = false;
    QApplication::processEvents();
  }
  // FormMode carries the wanted mode into the dialog. The call is modal and returns after the
  // dialog has gone, so what happens inside it is noted in local variables and checked afterwards.
  static void ShowList(int mode) {
    Shell().FormMode = mode;
    Port<EditorCommands>::Get().QuestionListDialog();
  }

  // Members are built in this order and destroyed in reverse: `editor` is given &host, so `host`
  // has to be declared before it and outlive it.
  RecordingWindows windows;
  QWidget host;
  frmFormaEditor editor{&host, MainWindowParts{}};
};

// ---- The question list ----

TEST_F(QuestionTools, TheListChoosesAQuestionWithItsTicket) {
  // With 12 questions in 3 tickets each ticket has 4, and the list has 12 + 3 = 15 rows. Row 0 is
  // the first header, rows 1 to 4 are questions 1 to 4, row 5 is the second header and row 6 is
  // question 5. Within a ticket the row numbers start again, so question 12 on row 14 reads "4)".
  struct Case {
    // A negative kwpr is the number of tickets the test is split into; zero or a positive value
    // gives a plain list of questions without headers.
    int questions, kwpr, rows, row;
    QString rowText;
    // `ticket` and `position` are indexes from 0 in the editor's two lists, so question 5 of the
    // split test is ticket 1, position 0. For an unsplit test `ticket` is 0 and the ticket list is
    // not checked.
    int question, ticket, position;
  };
  const Case cases[] = {
      {12, -3, 15, 6, QStringLiteral("1) Вопрос 5"), 5, 1, 0},
      {12, -3, 15, 14, QStringLiteral("4) Вопрос 12"), 12, 2, 3},
      {5, 0, 5, 2, QStringLiteral("3) Вопрос 3"), 3, 0, 2},
      {5, 3, 5, 4, QStringLiteral("5) Вопрос 5"), 5, 0, 4},
      // Fewer questions than tickets is no split.
      {2, -3, 2, 1, QStringLiteral("2) Вопрос 2"), 2, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rowText.toStdString());
    OpenTest t = Numbered(c.questions);
    t.KWpr = c.kwpr;
    Open(t);
    WhenShown<frmNomer>([&](frmNomer &d) {
      EXPECT_EQ(d.Title(), QStringLiteral("Выбор вопроса"));
      ASSERT_EQ(d.List()->count(), c.rows);
      // Headers are expected when there are at least as many questions as tickets. Row 5 as the
      // second header holds for the 12-question cases, the ones in the table that pass this
      // condition.
      if (c.kwpr < 0 && c.questions >= -c.kwpr) {
        EXPECT_EQ(d.List()->item(0)->text(), QStringLiteral("Билет №1"));
        EXPECT_EQ(d.List()->item(5)->text(), QStringLiteral("Билет №2"));
      }
      EXPECT_EQ(d.List()->item(c.row)->text(), c.rowText);
      QListWidgetItem *item = d.List()->item(c.row);
      DoubleClick(d.List(), item);
    });
    // The editor's question chooser opens it in choice mode, 100 ms after the click.
    QTest::mouseClick(editor.QuestionChooser(), Qt::LeftButton, {}, QPoint(3, 3));
    // Firing the timer by name replaces the 100 ms wait. The dialog opens and closes within this
    // call, so the lines below already see the chosen question.
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmForma.usrVyborVoprosa")));
    EXPECT_EQ(frmNomer::Current(), nullptr) << "the dialog unloaded";
    EXPECT_EQ(TheTest().NomerVoprosa, c.question);
    // The question number alone could change without the page being redrawn, so the text box and
    // the list position are checked as well.
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("Вопрос %1").arg(c.question));
    EXPECT_EQ(editor.QuestionList()->currentIndex(), c.position);
    if (c.ticket > 0) {
      EXPECT_EQ(editor.TicketList()->currentIndex(), c.ticket);
    }
  }
}

TEST_F(QuestionTools, ATicketHeaderIsRefusedAndEscNeedsASelectedRow) {
  OpenTest t = Numbered(12);
  t.KWpr = -3;
  Open(t);
  // Set after Open, which would put it back to 1. Starting on question 2 lets a wrong move to the
  // first question show up at the end.
  TheTest().NomerVoprosa = 2;
  bool stayedOpen = false, escWithoutRowKept = false;
  WhenShown<frmNomer>([&](frmNomer &d) {
    QListWidget *list = d.List();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    escWithoutRowKept = frmNomer::Current() == &d;
    // Row 5 is the header of the second ticket, as each of the 3 tickets has 4 questions. OK on it
    // must leave both the dialog and its button usable.
    list->setCurrentRow(5);
    d.kOK_Click();
    stayedOpen = frmNomer::Current() == &d && d.kOK()->Enabled();
    Grab(d, "editor-question-list.png");
    // The same key that did nothing above now closes the dialog, because row 5 has become the
    // current row in between.
    QTest::keyClick(list, Qt::Key_Escape);
  });
  ShowList(frmNomer::ChooseQuestion);
  EXPECT_TRUE(escWithoutRowKept);
  EXPECT_TRUE(stayedOpen) << "a header row chooses nothing";
  EXPECT_EQ(frmNomer::Current(), nullptr) << "Esc on a selected row closes";
  EXPECT_EQ(TheTest().NomerVoprosa, 2);

  // Enter on a question row chooses it.
  WhenShown<frmNomer>([](frmNomer &d) {
    d.List()->setFocus();
    // The headers are on rows 0, 5 and 10, so row 11 is the first question of the third ticket: 4
    // + 4 + 1 = question 9.
    d.List()->setCurrentRow(11);
    QTest::keyClick(d.List(), Qt::Key_Return);
  });
  ShowList(frmNomer::ChooseQuestion);
  EXPECT_EQ(TheTest().NomerVoprosa, 9);
}

// In every mode the list takes the focus with no row chosen: Esc then leaves the dialog
// open, the first Down chooses the first row, and Esc on it closes the dialog.
TEST_F(QuestionTools, EscClosesTheListOnlyOnceARowIsChosenAndDownChoosesTheFirst) {
  Open(Numbered(5));
  for (const int mode : {frmNomer::ChooseQuestion, frmNomer::CopyQuestions, frmNomer::HelpVideos}) {
    SCOPED_TRACE(mode);
    // Question 3 is on row 2, while Down goes to row 0. If Esc chose the current row, the number
    // would turn into 1.
    TheTest().NomerVoprosa = 3;
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    bool focused = false, stayed = false;
    // -2 is a value currentRow() does not return, so it tells a dialog that was never driven from
    // a list with no current row, which gives -1.
    int atFocus = -2, afterDown = -2;
    QStringList chosen;
    WhenShown<frmNomer>([&](frmNomer &d) {
      QListWidget *list = d.List();
      d.activateWindow();
      list->setFocus();
      // Activation and focus arrive through events, so the row is read after the wait. Read
      // sooner, it would say nothing about what gaining the focus does.
      focused = QTest::qWaitFor([&] { return list->hasFocus(); });
      atFocus = list->currentRow();
      QTest::keyClick(list, Qt::Key_Escape);
      stayed = frmNomer::Current() == &d && d.isVisible();
      QTest::keyClick(list, Qt::Key_Down);
      afterDown = list->currentRow();
      // The current row and the selection are separate in a Qt list: in the copying mode Down
      // moves the current row and leaves the selection empty. Esc goes by the current row, which
      // is why it closes the dialog in that mode too.
      for (const QListWidgetItem *item : list->selectedItems()) chosen << item->text();
      QTest::keyClick(list, Qt::Key_Escape);
    });
    ShowList(mode);
    EXPECT_TRUE(focused);
    EXPECT_EQ(atFocus, -1) << "the focus chooses no row";
    EXPECT_TRUE(stayed) << "Esc with no row chosen";
    EXPECT_EQ(afterDown, 0) << "the first Down chooses the first row";
    // A single-choice list selects the row it moves to; the copying list's Space does.
    EXPECT_EQ(chosen.size(), mode == frmNomer::CopyQuestions ? 0 : 1);
    EXPECT_EQ(frmNomer::Current(), nullptr) << "Esc on a chosen row closes";
    EXPECT_EQ(TheTest().NomerVoprosa, 3) << "Esc chooses no question";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("old")) << "Esc copies nothing";
  }
}

TEST_F(QuestionTools, CopyingSeveralQuestionsPutsTheirFastLoadText) {
  struct Case {
    int kwpr;
    QList<int> rows;
    QList<int> questions;
  };
  const Case cases[] = {
      {0, {1, 4}, {2, 5}},
      {0, {}, {}},
      // 5 questions in 2 tickets of 2: rows 0 and 3 are ticket headers, row 4 question 3.
      {-2, {0, 2, 3, 4}, {2, 3}},
  };
  for (const Case &c : cases) {
    OpenTest t = Numbered(5);
    t.KWpr = c.kwpr;
    Open(t);
    // A known text on the clipboard shows whether OK wrote to it, even when no row was selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    WhenShown<frmNomer>([&](frmNomer &d) {
      EXPECT_EQ(d.Title(), QStringLiteral("Копировать несколько вопросов"));
      for (const int r : c.rows)
        QTest::mouseClick(d.List()->viewport(), Qt::LeftButton, {}, d.List()->visualItemRect(d.List()->item(r)).center());
      // Ticket headers can be selected like other rows and are left out when the text is built. In
      // the last case four rows are selected, 0, 2, 3 and 4, and two questions are copied, 2 and
      // 3.
      EXPECT_EQ(d.List()->selectedItems().size(), c.rows.size()) << "each click adds a row";
      if (c.kwpr < 0) Grab(d, "editor-copy-questions.png");
      d.kOK_Click();
    });
    ShowList(frmNomer::CopyQuestions);
    QString expected;
    // The expected text comes from the same QuestionToText that turns one question into text, so
    // this test covers which questions are taken, their order and the ending, not the format of a
    // question.
    for (const int q : c.questions) expected += CopyVoprosM::QuestionToText(q);
    // One line break ends the whole text, not each question. With no row chosen it is all that is
    // copied, so the old clipboard text is replaced even then.
    expected += QStringLiteral("\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << c.rows.size();
  }
}

TEST_F(QuestionTools, HelpVideosOpenOnlyConfiguredWebAddresses) {
  // Records the requests to open something outside the program, so the order and the address of
  // each can be compared below.
  RecordingTargets targets;
  const QString section = QStringLiteral("YouTube");
  // The addresses are ordinary settings. Topic 7 has one key for both languages, while topic 1 has
  // a key for each; its Russian value is a file address, which must not be opened.
  auto set = [&](const QString &key, const QString &value) {
    SettingsStore::SaveSetting(QStringLiteral("Brivel"), section, key, value);
  };
  set(QStringLiteral("Video7"), QStringLiteral("https://video.example/scale"));
  set(QStringLiteral("Video1En"), QStringLiteral("https://video.example/training-en"));
  set(QStringLiteral("Video1Ru"), QStringLiteral("file:///etc/passwd"));

  for (const int language : {1, 0}) {
    NewJazykM::NewJazyk(language);
    // `targets` lives through both passes, so the calls of the first language are dropped before
    // the second.
    targets.calls.clear();
    QStringList titles;
    WhenShown<frmNomer>([&](frmNomer &d) {
      titles = Rows(d.List());
      EXPECT_EQ(d.kOK()->Caption(), Shell().MenuBar[0].Caption[1]);
      d.kOK_Click();  // no row chosen: nothing
      for (const int row : {0, 1, 7}) {
        d.List()->setCurrentRow(row);
        d.kOK_Click();
        EXPECT_EQ(frmNomer::Current(), &d) << "the list stays open";
        EXPECT_TRUE(d.kOK()->Enabled());
      }
      if (language == 1) Grab(d, "editor-help-videos.png");
      // OK leaves this list open in help mode, so it has to be unloaded here for ShowList to
      // return.
      d.Unload();
    });
    ShowList(frmNomer::HelpVideos);
    ASSERT_EQ(titles.size(), 9);
    // A topic without a web address opens the help index of the language.
    const QString index = QStringLiteral("OpenOutside ") + HelpIndexPath();
    // One entry for each of the rows 0, 1 and 7, in that order; the OK without a row adds none.
    // Row 0 has no address stored. Row 1 falls back to the index in Russian, where its value is
    // not a web address, and is replaced below for English.
    QStringList expected = {index, index, QStringLiteral("OpenOutside https://video.example/scale")};
    if (language == 1) {
      EXPECT_EQ(titles.first(), QStringLiteral("Setting Up"));
      EXPECT_EQ(titles.last(), QStringLiteral("Encode text into Morse code or into semaphore code"));
      expected[1] = QStringLiteral("OpenOutside https://video.example/training-en");
      EXPECT_TRUE(index.endsWith(QStringLiteral("Help_En.htm")));
    } else {
      EXPECT_EQ(titles.first(), QStringLiteral("Настройка программы"));
      EXPECT_TRUE(index.endsWith(QStringLiteral("Help_Ru.htm")));
    }
    EXPECT_EQ(targets.calls, expected);
  }
  // The nine topics are 0 to 8, so 9 and -1 are the nearest numbers outside them and give an empty
  // key.
  EXPECT_TRUE(LoadYouTubeM::LinkKey(9).isEmpty());
  EXPECT_TRUE(LoadYouTubeM::LinkKey(-1).isEmpty());
}

TEST_F(QuestionTools, TheParameterDialogsVideoButtonOpensTheVideoList) {
  TempFolder folder;
  Shell().AppPath = folder.Path();
  Shell().FormMode = ParamDialogMode::OpenTest;
  frmParam param;
  param.show();
  // Stays -1 if the button opens no list. The mode is read while the dialog lives, since it has
  // gone by the time the click handler returns.
  int mode = -1;
  WhenShown<frmNomer>([&](frmNomer &d) {
    mode = d.Mode();
    d.Unload();
  });
  param.kYouTube_Click();
  EXPECT_EQ(mode, frmNomer::HelpVideos);
  // The video list takes its mode from the same shared FormMode, so the button has to put the
  // parameter dialog's value back afterwards.
  EXPECT_EQ(Shell().FormMode, ParamDialogMode::OpenTest) << "the dialog's own mode comes back";
}

// ---- Search ----

OpenTest SearchTest() {
  // Question 2 keeps its plain numbered text and matches none of the searches made over this test.
  // Question 3 holds the same word in its text, both answers and its help, in capital and small
  // letters.
  OpenTest t = Numbered(4);
  clsTest &q1 = t.Vopros(1);
  q1.Vopros = QStringLiteral("Столица Франции?<br>(один ответ)");
  q1.CountOtvetov = 2;
  q1.AddOtvety(0, QStringLiteral("Лондон"));
  q1.AddOtvety(1, QStringLiteral("Париж"));
  q1.AddOtvety(2, QStringLiteral("Рим"));
  q1.Help = QStringLiteral("Смотри атлас");
  clsTest &q3 = t.Vopros(3);
  q3.Vopros = QStringLiteral("ЁЛКА или Ель");
  q3.AddOtvety(0, QStringLiteral("ёлка"));
  q3.AddOtvety(1, QStringLiteral("ель ёлка"));
  q3.Help = QStringLiteral("ёлки-палки");
  t.Vopros(4).Vopros = QStringLiteral("Без<BR>разрыва");
  return t;
}

// Searches for `text` with the three boxes set as `flags`; returns the hit rows.
QStringList Search(frmFound &d, const QString &text, std::array<int, 3> flags) {
  // Box 0 turns on the question text and box 2 the help text; with box 2 clear "АТЛАС" is not
  // found, although question 1 has it in its help.
  for (int i = 0; i < 3; ++i) d.chTypFound(i)->SetValue(flags[static_cast<size_t>(i)]);
  d.txtText()->setEditText(text);
  // Putting in the text is what enables the button. The click handler returns when the search is
  // finished, so the rows can be read straight away.
  EXPECT_TRUE(d.kFound()->Enabled());
  d.kFound_Click();
  return Rows(d.List1());
}

TEST_F(QuestionTools, SearchFindsTextAnswersAndHelpLetterCaseAside) {
  Open(SearchTest());
  struct Case {
    QString text;
    std::array<int, 3> flags;
    QStringList rows;
    // The question number behind each row, in row order. It is empty when the list holds just the
    // "no matches" line, so that row leads to no question.
    std::vector<int> hits;
  };
  const Case cases[] = {
      {QStringLiteral("ПАРИЖ"), {1, 1, 1}, {QStringLiteral("1) Ответ из вопроса №1: Париж")}, {1}},
      {QStringLiteral("столица"), {1, 1, 1}, {QStringLiteral("1) Вопрос №1: Столица Франции?<br>(один ответ)")}, {1}},
      // Ё and ё are the same letter; one question matching four times gives four rows.
      {QStringLiteral("ёлк"),
       {1, 1, 1},
       {QStringLiteral("1) Вопрос №3: ЁЛКА или Ель"), QStringLiteral("2) Ответ из вопроса №3: ёлка"),
        QStringLiteral("3) Ответ из вопроса №3: ель ёлка"), QStringLiteral("4) [?] из вопроса №3: ёлки-палки")},
       {3, 3, 3, 3}},
      // The line-break tag takes part, in either case.
      {QStringLiteral("br"),
       {1, 0, 0},
       {QStringLiteral("1) Вопрос №1: Столица Франции?<br>(один ответ)"), QStringLiteral("2) Вопрос №4: Без<BR>разрыва")},
       {1, 4}},
      {QStringLiteral("АТЛАС"), {1, 1, 0}, {QStringLiteral("Совпадений не найдено")}, {}},
      {QStringLiteral("ёлк"), {0, 0, 0}, {QStringLiteral("Совпадений не найдено")}, {}},
  };
  // The cases share one dialog, so each search must replace the rows and hits of the one before
  // and number its rows from 1 again. Within a question the order is text, answers, help.
  WhenShown<frmFound>([&](frmFound &d) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.chTypFound(i)->Value(), 0) << "the first run opens with the boxes clear";
    EXPECT_FALSE(d.kFound()->Enabled());
    for (const Case &c : cases) {
      SCOPED_TRACE(c.text.toStdString());
      EXPECT_EQ(Search(d, c.text, c.flags), c.rows);
      EXPECT_EQ(d.Hits(), c.hits);
    }
    Search(d, QStringLiteral("ёлк"), {1, 1, 1});
    Grab(d, "editor-search.png");
    // Double-clicking "No matches found" does nothing.
    Search(d, QStringLiteral("нет такого"), {1, 0, 1});
    // The list still has a row 0 here, the message itself, although Hits() is empty.
    QListWidgetItem *none = d.List1()->item(0);
    DoubleClick(d.List1(), none);
    EXPECT_EQ(frmFound::Current(), &d);
    d.Unload();
  });
  Port<EditorCommands>::Get().SearchDialog();

  // The flags of the last search are stored and come back; the history lists every text.
  auto stored = [](int i) {
    // The search before closing used {1, 0, 1}. The differing middle value shows that each box is
    // stored under its own key.
    return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("TypFound%1").arg(i));
  };
  EXPECT_EQ(stored(0), QStringLiteral("1"));
  EXPECT_EQ(stored(1), QStringLiteral("0"));
  EXPECT_EQ(stored(2), QStringLiteral("1"));
  QStringList history;
  std::array<int, 3> boxes{};
  WhenShown<frmFound>([&](frmFound &d) {
    // The history is read in a second dialog, so it has to come from the shared editor state and
    // not from the first window's own list.
    for (int i = 0; i < d.txtText()->count(); ++i) history << d.txtText()->itemText(i);
    for (int i = 0; i < 3; ++i) boxes[static_cast<size_t>(i)] = d.chTypFound(i)->Value();
    d.Unload();
  });
  Port<EditorCommands>::Get().SearchDialog();
  QStringList searched;
  for (const Case &c : cases) searched << c.text;
  // Repeated texts and searches without a result are listed as well. The six cases and two more
  // searches give 8 entries, "ёлк" three times among them, so KolFound ends at 7.
  searched << QStringLiteral("ёлк") << QStringLiteral("нет такого");
  EXPECT_EQ(history, searched);
  EXPECT_EQ(Model().KolFound, searched.size() - 1);
  EXPECT_EQ(boxes, (std::array<int, 3>{1, 0, 1}));
}

TEST_F(QuestionTools, AHitShowsItsQuestionWithItsTicket) {
  // 30 questions in 3 tickets make 10 in each. Question 15 is the fifth of the second ticket, so
  // ticket index 1 and position 4; question 22 is the second of the third, so 2 and 1.
  OpenTest t = Numbered(30);
  t.Vopros(15).AddOtvety(1, QStringLiteral("Искомое"));
  t.Vopros(22).Help = QStringLiteral("искомое");
  t.KWpr = -3;
  // By double click and by Enter on the hit row.
  const struct {
    bool enter;
    int row, question, ticket, position;
  } cases[] = {{false, 0, 15, 1, 4}, {true, 1, 22, 2, 1}};
  for (const auto &c : cases) {
    // Opening the test again returns to question 1, so the second case does not start on the
    // question the first one found.
    Open(t);
    WhenShown<frmFound>([&c](frmFound &d) {
      Search(d, QStringLiteral("искомое"), {1, 1, 1});
      // One hit is in an answer and the other in a help text, written in different letter case.
      // Row 0 leads to question 15 and row 1 to question 22, which `row` in the cases relies on.
      ASSERT_EQ(d.Hits(), (std::vector<int>{15, 22}));
      if (c.enter) {
        d.List1()->setFocus();
        d.List1()->setCurrentRow(c.row);
        QTest::keyClick(d.List1(), Qt::Key_Return);
      } else {
        DoubleClick(d.List1(), d.List1()->item(c.row));
      }
    });
    Port<EditorCommands>::Get().SearchDialog();
    EXPECT_EQ(frmFound::Current(), nullptr);
    EXPECT_EQ(TheTest().NomerVoprosa, c.question);
    EXPECT_EQ(editor.TicketList()->currentIndex(), c.ticket);
    EXPECT_EQ(editor.QuestionList()->currentIndex(), c.position);
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), QStringLiteral("Вопрос %1").arg(c.question));
  }
}

// Enter pressed and released apart where the keys go, as a keyboard gives them: nothing
// while the button is disabled, the search once a text is typed.
TEST_F(QuestionTools, EnterInTheSearchBoxSearchesWhenTheButtonIsEnabled) {
  QStringList before, after;
  WhenShown<frmFound>([&](frmFound &d) {
    d.chTypFound(0)->SetValue(1);
    // The keys go to the widget that has the focus when the dialog opens, so the test also depends
    // on the dialog putting the focus where typing changes the search text.
    QWidget *keys = d.focusWidget();
    ASSERT_NE(keys, nullptr);
    auto enter = [keys] {
      QTest::keyPress(keys, Qt::Key_Return);
      // Events run between press and release, so whatever the press has queued is done before the
      // key comes up.
      QApplication::processEvents();
      QTest::keyRelease(keys, Qt::Key_Return);
      QApplication::processEvents();
    };
    enter();
    before = Rows(d.List1());
    // Only the question-text box is ticked, so "3" matches "Вопрос 3" once; the answers "ответ
    // 3.1" and "ответ 3.2" would match too if their box were ticked.
    QTest::keyClicks(keys, QStringLiteral("3"));
    ASSERT_TRUE(d.kFound()->Enabled());
    enter();
    after = Rows(d.List1());
    d.Unload();
  });
  Port<EditorCommands>::Get().SearchDialog();
  EXPECT_TRUE(before.isEmpty()) << "the button is disabled without a text";
  EXPECT_EQ(after, QStringList{QStringLiteral("1) Вопрос №3: Вопрос 3")});
}

TEST_F(QuestionTools, ASearchCannotStartAgainWhileItRuns) {
  Open(Numbered(300));
  // The interval is a static that all search dialogs share, so the old value is kept and put back
  // once the dialog has closed.
  const int was = frmFound::YieldEveryMs;
  frmFound::YieldEveryMs = 0;  // events run after every question
  bool disabledMeanwhile = false;
  QStringList rows;
  WhenShown<frmFound>([&](frmFound &d) {
    d.chTypFound(0)->SetValue(1);
    d.txtText()->setEditText(QStringLiteral("вопрос"));
    // A click and an Enter that arrive while the search yields.
    QTimer::singleShot(0, &d, [&d, &disabledMeanwhile] {
      // Runs from inside the search when it yields. The button must be disabled and Searching()
      // true at that moment, and the two attempts below must add neither rows nor a history entry.
      disabledMeanwhile = d.Searching() && !d.kFound()->Enabled();
      d.kFound_Click();
      QTest::keyClick(d.txtText()->lineEdit(), Qt::Key_Return);
    });
    // The timer above is still waiting when this starts; it fires at one of the search's own
    // yields, as there is no other event loop turn before the handler returns.
    d.kFound_Click();
    rows = Rows(d.List1());
    EXPECT_TRUE(d.kFound()->Enabled()) << "enabled again once done";
    // Closing the dialog in the middle of a search ends it.
    QTimer::singleShot(0, &d, [&d] { d.Unload(); });
    d.kFound_Click();
  });
  Port<EditorCommands>::Get().SearchDialog();
  frmFound::YieldEveryMs = was;
  EXPECT_TRUE(disabledMeanwhile);
  ASSERT_EQ(rows.size(), 300) << "one search, each question once";
  EXPECT_EQ(rows.first(), QStringLiteral("1) Вопрос №1: Вопрос 1"));
  EXPECT_EQ(rows.last(), QStringLiteral("300) Вопрос №300: Вопрос 300"));
  // Two searches really started, the full one and the one cut short by Unload, and each put its
  // text in the history. The click and the Enter that came in between put in none.
  EXPECT_EQ(Editor().FoundHistory, (QStringList{QStringLiteral("вопрос"), QStringLiteral("вопрос")}));
  EXPECT_EQ(frmFound::Current(), nullptr);
}

// ---- Print options ----

TEST_F(QuestionTools, PrintTakesACountAndStartInsideTheTest) {
  Open(Numbered(20));
  struct Case {
    // `n` is how many questions to print and `m` the first one, counted from 1. The last must be
    // inside the test: 5 from 16 ends at 16 + 5 - 1 = 20 and is accepted, 5 from 17 would need
    // question 21.
    QString n, m;
    bool accepted;
  };
  const Case cases[] = {
      {QStringLiteral("5"), QStringLiteral("16"), true}, {QStringLiteral("5"), QStringLiteral("17"), false},
      {QStringLiteral("0"), QStringLiteral("1"), false}, {QString(), QStringLiteral("1"), false},
      {QStringLiteral("5"), QStringLiteral("0"), false}, {QStringLiteral("5"), QString(), false},
      {QStringLiteral("20"), QStringLiteral("1"), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((c.n + u'/' + c.m).toStdString());
    Results().PrintParam = PrintOptions{};
    // A value that none of the cases enters, so a refused dialog can be seen to have stored
    // nothing.
    Results().PrintParam.KolVoprosov = 99;
    Shell().FormMode = 0;
    bool open = false, focusOnN = false;
    WhenShown<frmPrint>([&](frmPrint &d) {
      EXPECT_EQ(d.lblVsegoVoprosov()->text(), QStringLiteral("Общее количество вопросов: 20"));
      // Item 1 prints a run of questions: it shows the count and start boxes and hides the ticket
      // list.
      d.selKWpr()->setCurrentIndex(1);
      EXPECT_TRUE(d.txtKWpr()->isVisible());
      EXPECT_TRUE(d.txtSKakogoVoprosa()->isVisible());
      EXPECT_FALSE(d.SelNmBilet()->isVisible());
      d.txtKWpr()->setText(c.n);
      d.txtSKakogoVoprosa()->setText(c.m);
      if (c.m == QLatin1String("16")) Grab(d, "editor-print-from-question.png");
      d.kOK_Click();
      open = frmPrint::Current() == &d;
      focusOnN = d.focusWidget() == d.txtKWpr();
      // A refused entry keeps the dialog open, and PrintDialog would not return without this. The
      // focus is read first, while the dialog is still up.
      if (open) d.Unload();
    });
    Port<EditorCommands>::Get().PrintDialog();
    EXPECT_EQ(open, !c.accepted);
    const PrintOptions &p = Results().PrintParam;
    if (c.accepted) {
      EXPECT_EQ(Shell().FormMode, 1);
      EXPECT_EQ(p.Regim, 1);
      EXPECT_EQ(p.KolVoprosov, c.n.toInt());
      // The start is stored counting from 0, so 16 in the box becomes 15.
      EXPECT_EQ(p.NachatS, c.m.toInt() - 1);
    } else {
      // The focus goes to the count box whichever of the two entries is wrong: in 5/0 it is the
      // start that is out of range.
      EXPECT_TRUE(focusOnN);
      EXPECT_EQ(Shell().FormMode, 0) << "nothing printed";
      EXPECT_EQ(p.KolVoprosov, 99) << "nothing stored";
    }
  }
}

TEST_F(QuestionTools, PrintOpensOnTheTestsOwnSplit) {
  struct Case {
    // The sign chooses the item. -4 is a split into 4 tickets and selects item 2; 10 is a count of
    // questions and selects item 1 with "10" in its box; 0 selects item 0.
    int kwpr;
    int item;
    QString n;
    int tickets;
  };
  const Case cases[] = {{-4, 2, QString(), 4}, {10, 1, QStringLiteral("10"), 0}, {0, 0, QString(), 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kwpr);
    OpenTest t = Numbered(20);
    t.KWpr = c.kwpr;
    Open(t);
    Shell().FormMode = 0;
    WhenShown<frmPrint>([&](frmPrint &d) {
      EXPECT_EQ(d.selKWpr()->currentIndex(), c.item);
      // The third item is there just for a test split into tickets, so code that picks item 2 has
      // to know that a split exists.
      EXPECT_EQ(d.selKWpr()->count(), c.tickets > 0 ? 3 : 2);
      EXPECT_EQ(d.txtKWpr()->text(), c.n);
      EXPECT_EQ(d.txtSKakogoVoprosa()->text(), QStringLiteral("1"));
      EXPECT_EQ(d.SelNmBilet()->count(), c.tickets);
      EXPECT_EQ(d.SelNmBilet()->isVisible(), c.tickets > 0);
      EXPECT_EQ(d.chNaugad()->Value(), 0);
      EXPECT_EQ(d.chTolkoPravOtvet()->Value(), 0);
      if (c.tickets > 0) {
        EXPECT_EQ(d.SelNmBilet()->currentIndex(), 0);
        d.SelNmBilet()->setCurrentIndex(2);
        Grab(d, "editor-print-options.png");
      }
      // Only digits enter the number boxes.
      d.txtKWpr()->clear();
      QTest::keyClicks(d.txtKWpr(), QStringLiteral("1a2"));
      QTest::keyClick(d.txtKWpr(), Qt::Key_Return);
      EXPECT_EQ(d.txtKWpr()->text(), QStringLiteral("12"));
      // Puts the dialog's first value back after the typing check, so that OK is judged on the
      // settings the test opened with.
      d.txtKWpr()->setText(c.n);
      d.kOK_Click();
    });
    Port<EditorCommands>::Get().PrintDialog();
    EXPECT_EQ(Results().PrintParam.Regim, c.item);
    if (c.tickets > 0) {
      // The ticket is kept as its index in the list, counted from 0, so 2 stands for the third
      // ticket.
      EXPECT_EQ(Results().PrintParam.NomerBileta, 2);
    }
  }
}

TEST_F(QuestionTools, PrintFromTheTestMenuShowsThePrintedPageOfTheChoice) {
  Open(Numbered(6));
  // Cancelling prints nothing.
  WhenShown<frmPrint>([](frmPrint &d) { QTest::keyClick(&d, Qt::Key_Escape); });
  MyMenuPressM::MyMenuPress(1, 10);
  EXPECT_EQ(frmRezultat::Current(), nullptr);

  WhenShown<frmPrint>([](frmPrint &d) {
    d.selKWpr()->setCurrentIndex(1);
    // Three questions from the second are 2, 3 and 4. That leaves one on the page's near side, 1,
    // and one beyond it, 5, to prove both ends of the run.
    d.txtKWpr()->setText(QStringLiteral("3"));
    d.txtSKakogoVoprosa()->setText(QStringLiteral("2"));
    d.chTolkoPravOtvet()->SetValue(1);
    d.kOK_Click();
  });
  MyMenuPressM::MyMenuPress(1, 10);
  ASSERT_NE(frmRezultat::Current(), nullptr) << "the viewer shows the printable test";
  const QString page = PageViews::Of(QStringLiteral("frmRezultat")).LastHtml();
  EXPECT_EQ(page, Results().ViewerHtml);
  // Printed questions are numbered from 1 again, so question 2 comes out as "1." and question 4 as
  // "3.". The "<br>" in the searched text ties it to a whole question line.
  EXPECT_TRUE(page.contains(QStringLiteral("1. Вопрос 2<br>")));
  EXPECT_TRUE(page.contains(QStringLiteral("3. Вопрос 4<br>")));
  EXPECT_FALSE(page.contains(QStringLiteral("Вопрос 1<br>")));
  EXPECT_FALSE(page.contains(QStringLiteral("Вопрос 5<br>")));
  EXPECT_TRUE(page.contains(QStringLiteral("ответ 3.1"))) << "the right answer";
  EXPECT_FALSE(page.contains(QStringLiteral("ответ 3.2"))) << "only the right answers";
  // The list of printed questions is used from index 1, and the entry at 0 is a filler. Position 1
  // holds question 2.
  EXPECT_EQ(Engine().SpisokVoprosov, (std::vector<int>{0, 2, 3, 4}));
  // The viewer is not modal and is still open when the menu call returns, so it is closed here and
  // its events are run before the next test.
  frmRezultat::Current()->close();
  QApplication::processEvents();
}

// ---- Deleting by kind ----

// A question of class `c`, named by `id`, with points and an expected answer of its own.
clsTest OfClass(int c, int id) {
  // The id goes into three fields, for example "Q3", 30 points and "T3" for id 3. After a deletion
  // this shows whether a question moved as a whole or left some of its fields behind.
  clsTest q;
  q.Vopros = QStringLiteral("Q%1").arg(id);
  q.Bally = 10 * id;
  q.TextovyjOtvet = QStringLiteral("T%1").arg(id);
  switch (c) {
    case frmDelVoprosy::OneRight:
    case frmDelVoprosy::SeveralRight:
      q.CountOtvetov = 2;
      for (int i = 0; i <= 2; ++i) q.AddOtvety(i, QStringLiteral("a%1").arg(i));
      q.AddNomeraOtvetov(0, 1);
      // Answers 0 and 2 are right for the second class, with the wrong answer 1 between them. The
      // single mark at 0 belongs to both classes.
      if (c == frmDelVoprosy::SeveralRight) q.AddNomeraOtvetov(2, 1);
      q.CountVerOtvetov = c == frmDelVoprosy::OneRight ? 1 : 2;
      break;
    case frmDelVoprosy::Ordering:
    case frmDelVoprosy::Matching:
      // For these two the kind number decides the class, so no answer texts or marks are needed.
      q.PerestanovkaOtvetov = c == frmDelVoprosy::Ordering ? KindNumber::Ordering : KindNumber::Matching;
      q.CountOtvetov = 2;
      q.CountVerOtvetov = 3;
      break;
    default:
      q.AddOtvety(0, QStringLiteral("typed"));
      q.AddNomeraOtvetov(0, 1);
      q.CountVerOtvetov = 1;
      break;
  }
  return q;
}

TEST(QuestionClasses, TheMarksDecideOnlyBetweenOneAndSeveralRightAnswers) {
  // The order of the decision is kind first, then whether there is more than one answer, then the
  // marks. A choice question is OneRight with exactly one mark; with none it counts as
  // SeveralRight, like one with two.
  const struct {
    int kind, countOtvetov;
    std::vector<int> marks;
    int cls;
  } cases[] = {
      {0, 2, {0, 1, 0}, frmDelVoprosy::OneRight},
      {0, 2, {0, 0, 0}, frmDelVoprosy::SeveralRight},
      {0, 2, {1, 1, 0}, frmDelVoprosy::SeveralRight},
      {0, 0, {1}, frmDelVoprosy::Typed},
      {0, 0, {0}, frmDelVoprosy::Typed},
      {1, 0, {1}, frmDelVoprosy::Ordering},
      {2, 3, {1, 0, 0, 0}, frmDelVoprosy::Matching},
  };
  for (const auto &c : cases) {
    clsTest q;
    q.PerestanovkaOtvetov = c.kind;
    q.CountOtvetov = c.countOtvetov;
    for (size_t i = 0; i < c.marks.size(); ++i) q.AddNomeraOtvetov(static_cast<int>(i), c.marks[i]);
    EXPECT_EQ(frmDelVoprosy::ClassOf(q), c.cls) << c.kind << " " << c.countOtvetov;
  }
}

TEST_F(QuestionTools, DeletingByKindRemovesWholeQuestionsOfTheTickedClasses) {
  struct Case {
    // One number serves as a question's class and as the index of the box that ticks it. Position
    // n in `classes` is question id n: {2, 3, 4, 0, 2} with 2 and 4 ticked loses ids 1, 3 and 5,
    // which leaves 2 and 4 and reports 3.
    std::vector<int> classes;
    std::vector<int> ticked;
    int kwpr;
    std::vector<int> left;  // the ids left, in order; empty: one empty question
    int reported;
  };
  const Case cases[] = {
      {{0, 0, 1, 1, 1}, {1}, 0, {1, 2}, 3},    {{1, 1, 0}, {1}, 0, {3}, 2},   {{0, 1, 0, 1}, {1}, -2, {1, 3}, 2},
      {{2, 3, 4, 0, 2}, {2, 4}, 0, {2, 4}, 3}, {{2, 2, 3}, {2, 3}, 0, {}, 3}, {{0, 0, 0, 0}, {4}, -2, {1, 2, 3, 4}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.classes));
    OpenTest t = Numbered(0);
    t.KolVoprosov = static_cast<int>(c.classes.size());
    t.KolVoprosovZadat = t.KolVoprosov;
    t.KWpr = c.kwpr;
    t.TipOcenok = GradeType::Points;
    t.ResizeQuestions(t.KolVoprosov);
    for (int n = 1; n <= t.KolVoprosov; ++n) t.Vopros(n) = OfClass(c.classes[static_cast<size_t>(n - 1)], n);
    Open(t);
    // Starting on question 2 makes the move to question 1 visible. In the first case question 2
    // itself survives, and the editor goes to 1 all the same.
    TheTest().NomerVoprosa = 2;
    // The recorder lives for the whole test, so the message of the case before is dropped to let
    // the count of one hold below.
    windows.messages.clear();
    WhenShown<frmDelVoprosy>([&](frmDelVoprosy &d) {
      EXPECT_FALSE(d.kOK()->Enabled());
      for (const int i : c.ticked) QTest::mouseClick(d.Check1(i), Qt::LeftButton, {}, QPoint(8, 16));
      EXPECT_TRUE(d.kOK()->Enabled());
      d.kOK_Click();
    });
    Port<EditorCommands>::Get().DeleteByKindDialog();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Удалено вопросов: %1").arg(c.reported));
    const OpenTest &after = TheTest();
    if (c.left.empty()) {
      // A test keeps at least one question. When every one is deleted a blank one takes their
      // place, with no points left over, while the message still reports all 3 as deleted.
      ASSERT_EQ(after.KolVoprosov, 1);
      EXPECT_TRUE(TheTest().Vopros(1).Vopros.isEmpty());
      EXPECT_EQ(TheTest().Vopros(1).Bally, 0);
    } else {
      ASSERT_EQ(after.KolVoprosov, static_cast<int>(c.left.size()));
      for (int n = 1; n <= after.KolVoprosov; ++n) {
        const int id = c.left[static_cast<size_t>(n - 1)];
        const clsTest &q = TheTest().Vopros(n);
        EXPECT_EQ(q.Vopros, QStringLiteral("Q%1").arg(id));
        EXPECT_EQ(q.Bally, 10 * id) << "the points move with their question";
        EXPECT_EQ(q.TextovyjOtvet, QStringLiteral("T%1").arg(id));
        // The class is worked out from the kind, the answer count and the marks, so this shows
        // that those moved along with the text and the points.
        EXPECT_EQ(frmDelVoprosy::ClassOf(q), c.classes[static_cast<size_t>(id - 1)]);
      }
    }
    EXPECT_LE(after.KolVoprosovZadat, after.KolVoprosov);
    // This holds for the last case too, where no question matches and 0 is reported: OK removes
    // the split even when nothing is deleted.
    EXPECT_EQ(after.KWpr, 0) << "the ticket split is removed";
    EXPECT_EQ(after.NomerVoprosa, 1);
    EXPECT_EQ(editor.QuestionList()->count(), after.KolVoprosov);
    EXPECT_EQ(editor.QuestionBox()->toPlainText(), TheTest().Vopros(1).Vopros);
    // With a single question there is nothing to choose from, so the chooser is hidden. Visibility
    // is asked relative to the host.
    EXPECT_EQ(editor.QuestionChooser()->isVisibleTo(&host), after.KolVoprosov >= 2);
  }
}

TEST_F(QuestionTools, DeleteByKindNeedsOneToFourTicksAndCloseChangesNothing) {
  OpenTest t = Numbered(4);
  t.KWpr = -2;
  Open(t);
  TheTest().NomerVoprosa = 3;
  WhenShown<frmDelVoprosy>([](frmDelVoprosy &d) {
    EXPECT_EQ(d.Check1(3)->text(), QStringLiteral("Вопрос с подбором смысловых пар"));
    for (int i = 0; i < 5; ++i) {
      d.Check1(i)->click();
      // After the tick at index i there are i + 1 boxes ticked. The button is enabled for one to
      // four and disabled when the fifth is ticked, since that would cover every class.
      EXPECT_EQ(d.kOK()->Enabled(), i < 4) << i + 1 << " ticked";
    }
    // Clearing one of the five brings the count back to four, which enables the button again; the
    // loop below then clears the other four.
    d.Check1(2)->click();
    EXPECT_TRUE(d.kOK()->Enabled());
    for (const int i : {0, 1, 3, 4}) d.Check1(i)->click();
    EXPECT_FALSE(d.kOK()->Enabled()) << "none ticked";
    // One box is left ticked, so closing has a valid choice to ignore and the checks below mean
    // something.
    d.Check1(1)->click();
    Grab(d, "editor-delete-by-kind.png");
    Q_EMIT d.kNO()->Click();
  });
  Port<EditorCommands>::Get().DeleteByKindDialog();
  EXPECT_EQ(frmDelVoprosy::Current(), nullptr);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(TheTest().KolVoprosov, 4);
  EXPECT_EQ(TheTest().KWpr, -2);
  EXPECT_EQ(TheTest().NomerVoprosa, 3);
  EXPECT_FALSE(Model().TestModified);
}

}  // namespace

namespace {
// A dialog of kind `W` is the open one from when it is made until it unloads or is
// destroyed, whatever destroys it; a later one stays the open one when an earlier goes.
template <class W>
void OpenOnlyWhileItLives() {
  SCOPED_TRACE(W::staticMetaObject.className());
  {
    W unloaded;
    EXPECT_EQ(W::Current(), &unloaded);
    // The object still exists after Unload, so Current() has to be cleared by unloading itself and
    // not just by the destructor that runs at the end of the block.
    unloaded.Unload();
    EXPECT_EQ(W::Current(), nullptr) << "unloaded";
  }
  auto destroyed = std::make_unique<W>();
  EXPECT_EQ(W::Current(), destroyed.get());
  destroyed.reset();
  EXPECT_EQ(W::Current(), nullptr) << "destroyed without unloading";
  auto earlier = std::make_unique<W>();
  auto later = std::make_unique<W>();
  // The destructor of the earlier dialog must clear the open one only if that is itself. Clearing
  // it regardless would lose `later`, which took over when it was made.
  earlier.reset();
  EXPECT_EQ(W::Current(), later.get());
}
}  // namespace

TEST_F(QuestionTools, EachDialogIsTheOpenOneOnlyWhileItLives) {
  // The mode is shared with the tests before this one and these dialogs are made directly, without
  // a command that sets it, so it is put to a fixed value first.
  Shell().FormMode = 0;
  OpenOnlyWhileItLives<frmVvod>();
  OpenOnlyWhileItLives<frmNomer>();
  OpenOnlyWhileItLives<frmPrint>();
  OpenOnlyWhileItLives<frmFound>();
  OpenOnlyWhileItLives<frmBally>();
  OpenOnlyWhileItLives<frmDelVoprosy>();
}
