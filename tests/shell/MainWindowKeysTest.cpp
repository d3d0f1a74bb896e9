// The main window's hotkeys as a table over the menus' state, Latin keys under the Russian
// layout included, and the toolbar's press and release rule and clipboard commands.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrMenu.h"
#include "editor/frmFormaEditor.h"
#include "shell/MainWindowKeys.h"
#include "shell/MainWindowSteps.h"
#include "shell/ToolBarM.h"
#include "shell/frmForma.h"

namespace {

// What the keys reach: the editor's commands and snippets, as one line each.
class RecordingCommands : public NoEditorCommands {
 public:
  int CurOtvet() const override { return -1; }
  void TogglePreview() override { log << QStringLiteral("preview"); }
  // FormMode is read at the moment of the call, so a key that opened the dialog before setting the
  // mode would leave a different line.
  void QuestionListDialog() override { log << QStringLiteral("list %1").arg(Shell().FormMode); }
  void AddQuestion() override { log << QStringLiteral("add"); }
  void OpenImgVideoAudio(int kind) override { log << QStringLiteral("media %1").arg(kind); }
  void InsertFileName(int target) override { log << QStringLiteral("file %1").arg(target); }
  void ScoresDialog() override { log << QStringLiteral("scores %1").arg(Shell().FormMode); }
  QStringList log;
};

// Writes into the log of RecordingCommands, so commands and snippets share one list in the order
// they ran.
class RecordingSnippets : public NoEditorWindow {
 public:
  explicit RecordingSnippets(QStringList &log) : log_(log) {}
  void InsertSnippet(const QString &box, const QString &text, int back) override {
    // The target box is left out of the line, so only the text and the step back are checked. The
    // step equals the length of the closing half: 5 for "&#62;", 6 for the closing sup or sub tag.
    log_ << QStringLiteral("snippet %1 %2").arg(text).arg(back);
  }

 private:
  // A reference, not a copy: the list's owner must be built before this object and outlive it.
  QStringList &log_;
};

class MainWindowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramMenus::AfterStartUp();
    // Both callbacks write to the commands' log with the mode, which is what tells keys sharing a
    // window apart: Ctrl+N gives "param 0" and Ctrl+P "param 1", Ctrl+O gives "browser 0" and F6
    // "browser -2".
    windows.onParamDialog = [this] { commands.log << QStringLiteral("param %1").arg(Shell().FormMode); };
    windows.onFileBrowser = [this] { commands.log << QStringLiteral("browser %1").arg(Shell().FormMode); };
    menu.NewKolMenu(1, 4);
    menu.SetItemEnabled(0, true);  // the File menu, through which Ctrl+N goes
    Shell().MenuBar[2].Enabled[8] = true;
    // The item F8 depends on; the table test clears it at its end and F8 then runs nothing.
    Shell().MenuBar[0].Enabled[10] = true;
  }
  // The lines the key left; the key's own answer first.
  QStringList Press(int key, Qt::KeyboardModifiers mods, const QString &text = QString()) {
    // Tests press many keys in a row, so both records are emptied first and the result holds this
    // key's lines alone.
    commands.log.clear();
    windows.dialogCalls.clear();
    // KeyDown is called directly, without a window or an event, so focus plays no part in this
    // fixture's tests.
    const bool taken = MainWindowKeys::KeyDown(key, mods, text, menu);
    QStringList out = commands.log;
    // Dialog lines follow the command lines whichever came first, so the result says nothing of
    // the order between the two kinds.
    for (const auto &c : windows.dialogCalls) out << QStringLiteral("dialog %1").arg(c.save);
    // Keeps two silent outcomes apart: "taken" alone is a key consumed without running anything,
    // "passed" a key left to others.
    out.prepend(taken ? QStringLiteral("taken") : QStringLiteral("passed"));
    return out;
  }

  RecordingWindows windows;
  // Declaration order matters here: snippets refers to this object's log, and each ScopedPort
  // points at the recorder declared before it. Members are destroyed in reverse, so a port goes
  // before its recorder.
  RecordingCommands commands;
  ScopedPort<EditorCommands> commandsPort{&commands};
  RecordingSnippets snippets{commands.log};
  ScopedPort<EditorWindow> snippetsPort{&snippets};
  usrMenu menu;
};

TEST_F(MainWindowKeysTest, EachKeyRunsItsCommandWhenItsMenuAllows) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
  const struct {
    const char *what;
    int key;
    Qt::KeyboardModifiers mods;
    bool testMenu, editMenu;
    // A switched-off menu still gives "taken", so the key is swallowed and not handed on.
    // Modifiers count as well: Ctrl+Shift+T passes where Ctrl+T is taken, while F4 accepts Shift
    // but not Ctrl or Alt.
    QStringList expected;
  } cases[] = {
      {"Ctrl+N, no test", Qt::Key_N, ctrl, false, false, {"taken", "param 0"}},
      {"Ctrl+O, no test", Qt::Key_O, ctrl, false, false, {"taken", "browser 0"}},
      {"Ctrl+S, no test", Qt::Key_S, ctrl, false, false, {"taken", "dialog 1"}},
      {"Ctrl+P", Qt::Key_P, ctrl, true, true, {"taken", "param 1"}},
      {"Ctrl+P, Test menu off", Qt::Key_P, ctrl, false, true, {"taken"}},
      {"Ctrl+T", Qt::Key_T, ctrl, true, true, {"taken", "snippet &#60;&#62; 5"}},
      {"Ctrl+T, Edit menu off", Qt::Key_T, ctrl, true, false, {"taken"}},
      {"Ctrl+Shift+T", Qt::Key_T, ctrl | shift, true, true, {"passed"}},
      {"Ctrl+U", Qt::Key_U, ctrl, true, true, {"taken", "snippet <sup></sup> 6"}},
      {"Ctrl+D", Qt::Key_D, ctrl, true, true, {"taken", "snippet <sub></sub> 6"}},
      {"Ctrl+I", Qt::Key_I, ctrl, true, true, {"taken", "media 1"}},
      {"Ctrl+F", Qt::Key_F, ctrl, true, true, {"taken", "file 0"}},
      {"F2", Qt::Key_F2, none, true, true, {"taken", "scores -1"}},
      {"F2, Edit menu off", Qt::Key_F2, none, true, false, {"taken"}},
      {"F4", Qt::Key_F4, none, true, true, {"taken", "list 0"}},
      {"Shift+F4", Qt::Key_F4, shift, true, true, {"taken", "list 0"}},
      {"Ctrl+F4", Qt::Key_F4, ctrl, true, true, {"passed"}},
      {"F4, Test menu off", Qt::Key_F4, none, false, true, {"taken"}},
      {"F6, no test", Qt::Key_F6, none, false, false, {"taken", "browser -2"}},
      {"F8", Qt::Key_F8, none, true, true, {"taken", "preview"}},
      {"Shift+F10", Qt::Key_F10, shift, true, true, {"passed"}},
      {"Alt+F4 is the window's close", Qt::Key_F4, alt, true, true, {"passed"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Both menus are set for each row, so no row inherits them from the one before.
    menu.SetItemEnabled(1, c.testMenu);
    menu.SetItemEnabled(2, c.editMenu);
    EXPECT_EQ(Press(c.key, c.mods), c.expected);
  }
  // The last row left the Test and Edit menus on, so this flag alone accounts for F8 doing
  // nothing.
  Shell().MenuBar[0].Enabled[10] = false;
  EXPECT_EQ(Press(Qt::Key_F8, Qt::NoModifier), QStringList{QStringLiteral("taken")}) << "no preview item, no preview";
}

TEST_F(MainWindowKeysTest, ShiftF3AndCtrlShiftF3ActAsF3AndCtrlF3DoesNothing) {
  TheTest() = ClassTests::Mixed();
  menu.SetItemEnabled(1, true);
  // Counts the messages one press brings up; the list is emptied first because it would otherwise
  // add up over the presses.
  const auto checks = [this](Qt::KeyboardModifiers mods) {
    windows.messages.clear();
    Press(Qt::Key_F3, mods);
    return windows.messages.size();
  };
  // Pinned to 1 before the comparisons, which would also hold if every combination did nothing.
  const qsizetype f3 = checks(Qt::NoModifier);
  EXPECT_EQ(f3, 1) << "the check of the test says what it found";
  EXPECT_EQ(checks(Qt::ShiftModifier), f3);
  EXPECT_EQ(checks(Qt::ControlModifier | Qt::ShiftModifier), f3);
  EXPECT_EQ(checks(Qt::ControlModifier), 0);
}

TEST_F(MainWindowKeysTest, CtrlLettersMatchTheLatinKeyUnderTheRussianLayout) {
  menu.SetItemEnabled(1, true);
  menu.SetItemEnabled(2, true);
  // The T key gives "е" under the Russian layout, the N key "т", the S key "ы".
  EXPECT_EQ(Press(0x0415, Qt::ControlModifier, QStringLiteral("е")),
            (QStringList{QStringLiteral("taken"), QStringLiteral("snippet &#60;&#62; 5")}));
  // The Cyrillic letter 0x0422 looks like a Latin T but sits on the N key, so it must act as
  // Ctrl+N and not insert the Ctrl+T snippet.
  EXPECT_EQ(Press(0x0422, Qt::ControlModifier, QStringLiteral("т")),
            (QStringList{QStringLiteral("taken"), QStringLiteral("param 0")}));
  // No key code at all, only the text: character 14 stands for N, the 14th letter.
  EXPECT_EQ(Press(0, Qt::ControlModifier, QString(QChar(14))), (QStringList{QStringLiteral("taken"), QStringLiteral("param 0")}))
      << "Ctrl+N as its control character";
}

// The real main window in editor state over the mixed class test.
class ToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running on a window that did not load.
    ASSERT_TRUE(form.Load());
    TheTest() = ClassTests::Mixed();
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    form.show();
    // Lets the pending show and layout events run before a test sends mouse events to the buttons.
    QApplication::processEvents();
  }
  SurfaceWidget *Button(int k) { return form.ToolButton(k); }

  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps{form};
  RecordingCommands commands;
  ScopedPort<EditorCommands> commandsPort{&commands};
};

TEST_F(ToolbarTest, AButtonActsOnlyWhenReleasedOnItself) {
  QTest::mousePress(Button(7), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(Button(7), Qt::LeftButton, {}, QPoint(26, 5));
  EXPECT_TRUE(commands.log.isEmpty()) << "released beyond x 25";
  QTest::mousePress(Button(7), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(Button(7), Qt::LeftButton, {}, QPoint(5, 26));
  EXPECT_TRUE(commands.log.isEmpty()) << "released beyond y 25";
  // The last point that still counts: 25 is inside on both axes, while 26 on either one cancelled
  // the press above.
  QTest::mouseClick(Button(7), Qt::LeftButton, {}, QPoint(25, 25));
  QTest::mouseClick(Button(8), Qt::LeftButton, {}, QPoint(5, 5));
  // The log was not cleared in between, so the exact list also shows that the two cancelled
  // presses left nothing later.
  EXPECT_EQ(commands.log, (QStringList{QStringLiteral("add"), QStringLiteral("preview")}));
}

TEST_F(ToolbarTest, CutCopyAndPasteNeedTheTextBoxAndSomethingToMove) {
  QClipboard *clip = QGuiApplication::clipboard();
  // A known text on the clipboard, so that a cut or copy that should not happen would show.
  clip->setText(QStringLiteral("прежнее"));
  QPlainTextEdit *box = form.Editor()->QuestionBox();
  box->setPlainText(QStringLiteral("один два"));
  QTextCursor c = box->textCursor();
  c.setPosition(0);
  // KeepAnchor selects from 0 to 4, the word "один". The cursor is a copy, so the box gets the
  // selection only through setTextCursor.
  c.setPosition(4, QTextCursor::KeepAnchor);
  box->setTextCursor(c);

  // The selection is in place, so only the remembered focus can hold the cut back.
  Editor().SaveFocus = 0;  // the focus was on the answer list
  ToolBarM::ToolBarPress(4, *form.Editor());
  EXPECT_EQ(clip->text(), QStringLiteral("прежнее"));
  EXPECT_EQ(box->toPlainText(), QStringLiteral("один два"));

  Editor().SaveFocus = 1;
  Editor().CurTxt = 0;
  ToolBarM::ToolBarPress(4, *form.Editor());
  EXPECT_EQ(clip->text(), QStringLiteral("один"));
  EXPECT_EQ(box->toPlainText(), QStringLiteral(" два"));
  // The cut must reach the test's question 1 as well as the box on the screen.
  EXPECT_EQ(TheTest().Vopros(1).Vopros, QStringLiteral(" два"));

  ToolBarM::ToolBarPress(5, *form.Editor());  // nothing selected now
  EXPECT_EQ(clip->text(), QStringLiteral("один"));
  // The cut left the caret at position 0, so pasting "один" before " два" restores the whole text.
  ToolBarM::ToolBarPress(6, *form.Editor());
  EXPECT_EQ(box->toPlainText(), QStringLiteral("один два"));

  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // Replaces the clipboard's text, so the paste below finds a picture only.
  clip->setImage(picture);
  ToolBarM::ToolBarPress(6, *form.Editor());
  EXPECT_EQ(box->toPlainText(), QStringLiteral("один два")) << "a picture is not pasted";
}

}  // namespace

// The hotkeys reach the main window wherever its focus is: the edit boxes, the question
// and kind selectors, the points box; F4 opens the question list, not a selector's own.
TEST_F(ToolbarTest, HotkeysWorkWhereverTheFocusIsInTheWindow) {
  frmFormaEditor &ed = *form.Editor();
  windows.onParamDialog = [this] { commands.log << QStringLiteral("param %1").arg(Shell().FormMode); };
  windows.onFileBrowser = [this] { commands.log << QStringLiteral("browser %1").arg(Shell().FormMode); };
  TheTest().TipOcenok = GradeType::Points;
  Port<ModelScreens>::Get().NewTest(2);
  QApplication::processEvents();
  Model().TestModified = false;
  // Clicking a row brings up the answer box, which must be visible before it can be one of the
  // places.
  QTest::mouseClick(ed.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 5));
  ASSERT_TRUE(ed.AnswerBox()->isVisible());
  const struct {
    const char *name;
    QWidget *widget;
  } places[] = {{"question box", ed.QuestionBox()},
                {"answer box", ed.AnswerBox()},
                {"question selector", ed.QuestionList()},
                {"kind selector", ed.KindList()},
                {"points box", ed.PointsList()->lineEdit()}};
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    QString expected;
  } keys[] = {{Qt::Key_N, Qt::ControlModifier, "param 0"},
              {Qt::Key_O, Qt::ControlModifier, "browser 0"},
              {Qt::Key_P, Qt::ControlModifier, "param 1"},
              {Qt::Key_F4, Qt::NoModifier, "list 0"}};
  for (const auto &place : places) {
    for (const auto &k : keys) {
      SCOPED_TRACE(testing::Message() << place.name << " " << k.expected.toStdString());
      commands.log.clear();
      // The event goes to the widget itself, so the key has to find its way from there to the
      // window's hotkeys. Exactly one line is expected: a key handled twice would fail too.
      QTest::keyClick(place.widget, static_cast<Qt::Key>(k.key), k.mods);
      EXPECT_EQ(commands.log, QStringList{k.expected});
    }
    // F4 by itself makes a Qt combo box drop its list; it is the last of the keys, so a list it
    // opened would still be showing here.
    EXPECT_FALSE(ed.QuestionList()->view()->isVisible()) << "no selector opened its own list";
  }
}
