// The outcome texts editor on real widgets: edits kept on copies across outcomes, Accept
// and every way of closing, the threshold's reading, the preview page, menu 5, keys, tools.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramMenus.h"
#include "RecordingEditor.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "app/VvodSteps.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "editor/frmVvod.h"
#include "engine/PoiskPlayeraM.h"
#include "model/NewTestM.h"
#include "model/ProverkaTestaM.h"
#include "params/frmEditRez.h"
#include "shell/MainWindowSteps.h"
#include "shell/frmForma.h"

namespace {

// Runs the real outcome editor on the shared test, which holds three outcomes with thresholds 10,
// 20 and 30. Tests drive it through its widgets, its keys or the menu port, then look at TheTest()
// to see what was written.
class OutcomeEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramMenus::AfterStartUp();
    Engine().FontSize = 0;
    OpenTest &t = TheTest();
    t.TypTesta = TestType::PsychologicalPoints;
    t.KolRezultatov = 3;
    t.TestFolder = folder.Path();
    // Outcomes are numbered from 1, so entry 0 is an empty filler and the vector has one entry
    // more than KolRezultatov.
    t.Rezultaty = {
        {}, {QStringLiteral("Низкий<BR>уровень"), 10}, {QStringLiteral("Средний"), 20}, {QStringLiteral("Высокий"), 30}};
    Model().TestModified = false;
  }
  // Closes an editor that a test left open. Processing events alone does not carry out deferred
  // deletion here, so those events are sent explicitly; otherwise the window could live on into
  // the next test.
  void TearDown() override {
    if (frmEditRez *w = frmEditRez::Current()) w->RequestClose();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // FormMode carries the number of the outcome to show and must be set before the window opens.
  // The returned reference is good only until the editor closes.
  frmEditRez &Open(int first = 1) {
    Shell().FormMode = first;
    frmEditRez::Open();
    QApplication::processEvents();
    return *frmEditRez::Current();
  }
  // The list counts from 0 and the outcomes from 1: outcome 3 is index 2.
  static void Choose(frmEditRez &w, int outcome) { w.SelNomer()->setCurrentIndex(outcome - 1); }
  static QStringList Items(const QComboBox *list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  // Includes the filler entry, which is why the expected lists begin with an empty string.
  static std::vector<QString> Texts() {
    std::vector<QString> texts;
    for (const Rezultat &r : TheTest().Rezultaty) texts.push_back(r.Text);
    return texts;
  }
  static void Key(QWidget *target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }

  TempFolder folder;
  RecordingWindows windows;
};

}  // namespace

// Leaving an outcome stores both boxes in the editor's copy, and coming back shows that copy. The
// test itself changes only on Accept, which writes all outcomes at once.
TEST_F(OutcomeEditor, EditsStayOnTheirOutcomeAndOnlyAcceptWritesThemBack) {
  frmEditRez &w = Open(2);
  EXPECT_EQ(w.lblRezultat()->text(), QStringLiteral("Результат №"));
  EXPECT_EQ(w.lblSummaBallov()->text(), QStringLiteral("Сумма баллов: <="));
  EXPECT_EQ(Items(w.SelNomer()), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(w.SelNomer()->currentIndex(), 1) << "FormMode chooses the outcome shown first";
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("Средний"));
  EXPECT_EQ(w.txtSummaBallov()->text(), QStringLiteral("20"));
  EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmEditRez"));

  w.txtText()->setPlainText(QStringLiteral("Средний\nуровень\n\n"));
  // On leaving the outcome this is read as a number, so the box shows 12 when the outcome is
  // chosen again.
  w.txtSummaBallov()->setText(QStringLiteral("12ab"));
  Choose(w, 1);
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("Низкий\nуровень")) << "a stored <br> in any case is a line break";
  EXPECT_EQ(w.txtSummaBallov()->text(), QStringLiteral("10"));
  Choose(w, 3);
  w.txtSummaBallov()->setText(QStringLiteral("много"));
  Choose(w, 2);
  // Trailing line breaks survive switching between outcomes; they are dropped only when Accept
  // writes the text.
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("Средний\nуровень\n\n"));
  EXPECT_EQ(w.txtSummaBallov()->text(), QStringLiteral("12"));
  EXPECT_EQ(TheTest().Rezultaty[2].Text, QStringLiteral("Средний")) << "nothing reaches the test before Accept";
  EXPECT_FALSE(Model().TestModified);

  w.kOK_Click();
  // Lets the closing finish before Current() is looked at.
  QApplication::processEvents();
  EXPECT_EQ(frmEditRez::Current(), nullptr);
  // Outcome 1 was only looked at, yet its <BR> comes back as <br>: the text was turned into line
  // breaks for the box and back again on Accept.
  EXPECT_EQ(Texts(), (std::vector<QString>{"", "Низкий<br>уровень", "Средний<br>уровень", "Высокий"}))
      << "trailing breaks are dropped";
  EXPECT_EQ(TheTest().Rezultaty[2].Bally, 12);
  EXPECT_EQ(TheTest().Rezultaty[3].Bally, 0) << "a text without a leading number is 0";
  EXPECT_TRUE(Model().TestModified);
  EXPECT_EQ(Shell().ActiveFormName, QString());
}

// Each way of closing is tried on a newly opened editor. One outcome's edits are already in the
// copy and the other's are still in the boxes, so both kinds must be lost.
TEST_F(OutcomeEditor, EveryWayOfClosingDiscardsTheEdits) {
  const struct {
    const char *way;
    void (*close)(frmEditRez &);
  } cases[] = {
      {"Close button", [](frmEditRez &w) { Q_EMIT w.kNO()->Click(); }},
      {"Esc", [](frmEditRez &w) { Key(w.txtText(), Qt::Key_Escape); }},
      {"Alt+F4", [](frmEditRez &w) { Key(w.txtText(), Qt::Key_F4, Qt::AltModifier); }},
      {"window manager", [](frmEditRez &w) { w.close(); }},
      {"menu 5 Exit", [](frmEditRez &) { Port<MenuCommands>::Get().MyMenuPress(5, 11); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.way);
    frmEditRez &w = Open(1);
    w.txtText()->setPlainText(QStringLiteral("изменено"));
    w.txtSummaBallov()->setText(QStringLiteral("99"));
    Choose(w, 3);
    w.txtText()->setPlainText(QStringLiteral("тоже"));
    // The window may be gone after this call, so w is not used again in this pass.
    c.close(w);
    QApplication::processEvents();
    EXPECT_EQ(frmEditRez::Current(), nullptr);
    // The capital <BR> also shows that the text was not merely written back unchanged through the
    // editor, which would have made it small.
    EXPECT_EQ(Texts(), (std::vector<QString>{"", "Низкий<BR>уровень", "Средний", "Высокий"}));
    EXPECT_EQ(TheTest().Rezultaty[1].Bally, 10);
    EXPECT_FALSE(Model().TestModified);
    EXPECT_EQ(Shell().ActiveFormName, QString());
  }
}

// The stored value is the number at the start of the text, rounded with halves going to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. Text with no number at its start gives 0. The box keeps
// nine characters, so 12345678901 is cut to 123456789, which still fits an int.
TEST_F(OutcomeEditor, ThresholdReadsItsLeadingNumberAndTakesNineCharacters) {
  const struct {
    const char *typed;
    int stored;
  } cases[] = {{"12ab", 12}, {"ab12", 0}, {"", 0}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {"12345678901", 123456789}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    frmEditRez &w = Open(1);
    // The paste must replace the value left by the previous case. Without the selection, the new
    // characters would join the old ones, and the empty case would leave the old number standing.
    w.txtSummaBallov()->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
    w.txtSummaBallov()->paste();
    w.kOK_Click();
    QApplication::processEvents();
    EXPECT_EQ(TheTest().Rezultaty[1].Bally, c.stored);
  }
}

// In a letters test the outcome is named by number and letter, and both the threshold box and its
// label are hidden. The letters follow the language: Cyrillic А, Б, В in Russian and Latin A, B, C
// in English, so the first letters look alike but are different characters.
TEST_F(OutcomeEditor, LettersTestNamesItsOutcomesByLetterAndHasNoThreshold) {
  TheTest().TypTesta = TestType::PsychologicalLetters;
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    // The first pass relies on Russian being in force already, so the English pass has to come
    // second.
    if (lang == 1) LaguageEnM::LaguageEn();
    frmEditRez &w = Open(3);
    EXPECT_EQ(Items(w.SelNomer()),
              lang == 0 ? (QStringList{"1 (А)", "2 (Б)", "3 (В)"}) : (QStringList{"1 (A)", "2 (B)", "3 (C)"}));
    EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("Высокий"));
    EXPECT_TRUE(w.txtSummaBallov()->isHidden());
    EXPECT_TRUE(w.lblSummaBallov()->isHidden());
    // The editor is closed between passes so that the next one opens with its names built in the
    // new language.
    w.RequestClose();
    QApplication::processEvents();
  }
}

// Compares the whole page text, so any change in the markup around an outcome shows up here.
// Entering the preview swaps the boxes for the web view and switches off the editing commands;
// leaving it restores both.
TEST_F(OutcomeEditor, PreviewShowsTheOutcomeAsThePupilSeesItAndFollowsTheChoice) {
  Engine().FontSize = 2;
  frmEditRez &w = Open(1);
  PageView &view = PageViews::Of(QStringLiteral("frmEditRez"));
  Key(w.txtText(), Qt::Key_F8);
  ASSERT_TRUE(w.PreviewShown());
  EXPECT_TRUE(w.txtText()->isHidden());
  EXPECT_TRUE(w.txtSummaBallov()->isHidden());
  EXPECT_FALSE(w.Web()->isHidden());
  // Items 0 to 7 edit the text and go off. Item 9 stays on because it is the way back from the
  // preview, just as tool 3 stays on while tools 0 to 2 do not.
  for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Shell().MenuBar[5].Enabled[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(Shell().MenuBar[5].Enabled[9]);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(w.Tool(i)->isEnabled()) << i;
  EXPECT_TRUE(w.Tool(3)->isEnabled());
  // Everything before the outcome text, the same for each outcome. The base address is the test's
  // folder, so relative names in a text are looked up there. Text size 2 gives 43 pixels, and the
  // points line has a question mark where the sum would be.
  const QString head = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::FolderUrl(folder.Path()) +
                       QStringLiteral(
                           "'><style type='text/css'> .text{color:#004080; font-size:43px; font-family:Times New Roman; "
                           "border:solid 3px white;} html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'>"
                           "<table border='0' cellspacing='0' cellpadding='0' width='98%'><td class='text'>Сумма баллов: ?<br>");
  const QString tail = QStringLiteral("</td></table></center><table style='margin-top:50px; border:0px;'></table></body></html>");
  EXPECT_EQ(view.LastHtml(), head + QStringLiteral("Низкий<br>уровень") + tail);

  // Another outcome redraws the preview; the edit keys do nothing meanwhile.
  Choose(w, 2);
  EXPECT_EQ(view.LastHtml(), head + QStringLiteral("Средний") + tail);
  // Neither this key nor the menu item after it may put markup into the hidden box; the check of
  // its plain text after the preview closes proves that.
  Key(w.Web(), Qt::Key_T, Qt::ControlModifier);
  Port<MenuCommands>::Get().MyMenuPress(5, 0);

  Port<MenuCommands>::Get().MyMenuPress(5, 9);
  EXPECT_FALSE(w.PreviewShown());
  EXPECT_FALSE(w.txtText()->isHidden());
  EXPECT_FALSE(w.txtSummaBallov()->isHidden());
  EXPECT_TRUE(w.Web()->isHidden());
  // Leaving the preview replaces the page with an empty one rather than only hiding it.
  EXPECT_EQ(view.LastHtml(), QStringLiteral("<html><body></body></html>"));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("Средний"));
  for (int i = 0; i <= 7; ++i) EXPECT_TRUE(Shell().MenuBar[5].Enabled[static_cast<size_t>(i)]) << i;
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(w.Tool(i)->isEnabled()) << i;
}

// The preview is opened here by its tool instead of F8. The outcome text must start right after
// the cell opens, since a letters test has no points line.
TEST_F(OutcomeEditor, PreviewOfALettersTestHasNoSumAndPlaysItsMedia) {
  TheTest().TypTesta = TestType::PsychologicalLetters;
  TheTest().Rezultaty[1].Text = QStringLiteral("Смотрите<audio=a.mp3>");
  frmEditRez &w = Open(1);
  QTest::mouseClick(w.Tool(3), Qt::LeftButton, {}, QPoint(10, 10));
  const QString page = PageViews::Of(QStringLiteral("frmEditRez")).LastHtml();
  EXPECT_TRUE(page.contains(QStringLiteral("font-size:23px"))) << "text size 0 is 23 pixels";
  EXPECT_FALSE(page.contains(QStringLiteral("Сумма баллов")));
  EXPECT_FALSE(page.contains(QStringLiteral("<audio=")));
  // The expected markup comes from the same expansion function, given the test's folder and "-1",
  // so this checks how the preview calls it, not what a player looks like.
  EXPECT_TRUE(
      page.contains(QStringLiteral("<td class='text'>") + PoiskPlayeraM::ExpandMediaTags(QStringLiteral("Смотрите<audio=a.mp3>"),
                                                                                         folder.Path(), QStringLiteral("-1"))));
}

TEST_F(OutcomeEditor, Menu5AndItsKeysActOnTheOutcomeText) {
  // Created before the outcome editor, so it is the editor window port that the outcome editor
  // takes over while open and gives back on closing.
  RecordingEditor editor;
  frmEditRez &w = Open(1);
  w.txtText()->setPlainText(QStringLiteral("ab"));
  w.txtText()->moveCursor(QTextCursor::End);
  Port<MenuCommands>::Get().MyMenuPress(5, 2);
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("ab<sup></sup>"));
  // Two letters and the five characters of the opening tag make 7, so whatever is inserted next
  // lands between the tags. The subscript below does so, and the coded brackets then land inside
  // the subscript.
  EXPECT_EQ(w.txtText()->textCursor().position(), 7) << "the caret stands inside the tag";
  Key(w.txtText(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("ab<sup><sub></sub></sup>"));
  // The Russian layout's letter on the T key.
  QKeyEvent russianT(QEvent::KeyPress, 0x0415, Qt::ControlModifier, QStringLiteral("е"));
  QApplication::sendEvent(w.txtText(), &russianT);
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("ab<sup><sub>&#60;&#62;</sub></sup>"));

  w.txtText()->setPlainText(QStringLiteral("x"));
  w.txtText()->moveCursor(QTextCursor::End);
  Key(w.txtText(), Qt::Key_Space, Qt::ControlModifier);
  Key(w.txtText(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("x&nbsp;<br>")) << "no space and no line break follow the markup";

  // The input dialog's coding (item 1) lands in this box, not in the main window's.
  Port<VvodSteps>::Get().TextTag(QStringLiteral("<b>"));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("x&nbsp;<br>&#60;&#98;&#62;"));
  EXPECT_TRUE(editor.boxes.isEmpty());
  // Other boxes still reach the editor window behind.
  Port<EditorWindow>::Get().InsertAtCaret(QStringLiteral("frmForma.Txt"), QStringLiteral("q"));
  EXPECT_EQ(editor.boxes, QStringList{"frmForma.Txt"});

  // The media items reach the picker, which wants the test saved first.
  Port<MenuCommands>::Get().MyMenuPress(5, 4);
  ASSERT_FALSE(windows.messages.isEmpty());
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Сперва, сохраните тест."));

  w.RequestClose();
  QApplication::processEvents();
  EXPECT_EQ(&Port<EditorWindow>::Get(), &editor) << "the editor window is the port again";
}

// The coding dialog must start with what is selected in the outcome box, not with the main
// window's selection, which is set to a different text to tell them apart.
TEST_F(OutcomeEditor, CodingOffersTheSelectionOfItsText) {
  RecordingEditor editor;
  editor.selected = QStringLiteral("from the main window");
  frmEditRez &w = Open(1);
  struct Case {
    // from is the anchor and to is the caret. The second case selects backwards, from 16 to 6, and
    // must still give the text in reading order; the third selects nothing and must offer an empty
    // string.
    int from, to;
    const char *offered;
  } const cases[] = {{0, 10, "alpha beta"}, {16, 6, "beta gamma"}, {3, 3, ""}};
  for (const Case &c : cases) {
    w.txtText()->setPlainText(QStringLiteral("alpha beta gamma"));
    QTextCursor cursor = w.txtText()->textCursor();
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    w.txtText()->setTextCursor(cursor);
    // Stays as it is if no dialog is asked for, which an empty start value could not tell from an
    // empty selection.
    QString offered = QStringLiteral("no dialog");
    // Runs while the menu command is still going, in place of showing the dialog, so FormMode is
    // read as the command set it. It captures this pass's variable by reference and is therefore
    // set anew each time.
    windows.onInputDialog = [&] {
      EXPECT_EQ(Shell().FormMode, InputDialogMode::TextToEncode);
      frmVvod dialog;
      offered = dialog.TPW()->text();
    };
    Port<MenuCommands>::Get().MyMenuPress(5, 1);
    EXPECT_EQ(offered, QLatin1String(c.offered)) << c.from << "-" << c.to;
  }
}

// Tool 0 cuts, tool 1 copies and tool 2 pastes. The copy leaves "one" selected, and the later cut
// depends on that selection still being there.
TEST_F(OutcomeEditor, ToolsCutCopyAndPasteOnAReleaseOverThem) {
  frmEditRez &w = Open(1);
  w.txtText()->setPlainText(QStringLiteral("one two"));
  QTextCursor c = w.txtText()->textCursor();
  c.setPosition(0);
  c.setPosition(3, QTextCursor::KeepAnchor);
  w.txtText()->setTextCursor(c);
  QTest::mouseClick(w.Tool(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one"));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("one two"));

  // Pressed over the tool, released beside it: nothing.
  QTest::mousePress(w.Tool(0), Qt::LeftButton, {}, QPoint(5, 5));
  // 27 across is outside the tool, so a press can be taken back by moving off before letting go.
  QTest::mouseRelease(w.Tool(0), Qt::LeftButton, {}, QPoint(27, 5));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral("one two"));

  QTest::mouseClick(w.Tool(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral(" two"));
  w.txtText()->moveCursor(QTextCursor::End);
  QTest::mouseClick(w.Tool(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral(" twoone"));
  QApplication::clipboard()->clear();
  QTest::mouseClick(w.Tool(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.txtText()->toPlainText(), QStringLiteral(" twoone")) << "an empty clipboard pastes nothing";
}

// The thresholds become 10, 20, 20. A repeated value counts as a fault, and it is laid to the
// later outcome, so the check gives its message and opens the editor at outcome 3 with the value
// in view.
TEST_F(OutcomeEditor, CheckingATestOpensTheEditorAtTheFaultyOutcome) {
  TheTest().KolVoprosov = 0;
  TheTest().Rezultaty[3].Bally = 20;
  ProverkaTestaM::ProverkaTesta(1);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, ProverkaTestaM::OshibkaText(9));
  ASSERT_NE(frmEditRez::Current(), nullptr);
  EXPECT_EQ(frmEditRez::Current()->Shown(), 3);
  EXPECT_EQ(frmEditRez::Current()->txtSummaBallov()->text(), QStringLiteral("20"));
}

// The button is shown only for a test that has outcomes, and only while the editor state lasts.
TEST_F(OutcomeEditor, TheMainWindowsResultButtonOpensItAtTheFirstOutcome) {
  frmForma main;
  // Works on the window by reference, so it has to come after it and go before it.
  MainWindowSteps steps(main);
  // The editor state of a test with outcomes shows the button; leaving it hides it.
  NewTestM::NewTest(1);
  EXPECT_FALSE(main.Rezultat()->isHidden());
  Port<ModelScreens>::Get().LeaveEditor();
  EXPECT_TRUE(main.Rezultat()->isHidden());
  TheTest().KolRezultatov = 0;
  NewTestM::NewTest(1);
  EXPECT_TRUE(main.Rezultat()->isHidden());

  TheTest().KolRezultatov = 3;
  // A leftover value that would open outcome 3. The button has to override it, which the check for
  // outcome 1 confirms.
  Shell().FormMode = 3;
  Q_EMIT main.Rezultat()->Click();
  QApplication::processEvents();
  frmEditRez *w = frmEditRez::Current();
  ASSERT_NE(w, nullptr);
  // As the parent, the main window deletes the editor when it goes out of scope, which happens
  // before TearDown looks for an open one.
  EXPECT_EQ(w->parentWidget(), &main);
  EXPECT_EQ(w->Shown(), 1);
  EXPECT_EQ(w->windowModality(), Qt::WindowModal) << "the main window takes no input meanwhile";
}

// The real parameter windows must be behind the port, and its outcome commands must act on the
// editor that is open at the time, without being handed the window.
TEST_F(OutcomeEditor, ItsFamilyIsWholeAndItsCommandsReachTheOpenEditor) {
  EXPECT_FALSE(Port<ParamsWindows>::ServedByStandIn());
  // Its outcome commands are this window's.
  frmEditRez &w = Open(1);
  Port<ParamsWindows>::Get().OutcomePreview();
  EXPECT_TRUE(w.PreviewShown());
  Port<ParamsWindows>::Get().CloseOutcomeEditor();
  QApplication::processEvents();
  EXPECT_EQ(frmEditRez::Current(), nullptr);
}
