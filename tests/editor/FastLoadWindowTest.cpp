// The two fast-load windows on real widgets: opened from the Test menu, LF-only text pasted
// and loaded, the whole test edited as text, the question before a lossy load, the keys,
// the marker tools, the edit menus, and every way of closing.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ShownWhole.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "app/VvodSteps.h"
#include "controls/CaptionButton.h"
#include "controls/SurfaceWidget.h"
#include "controls/frmMenu.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "editor/CopyVoprosM.h"
#include "editor/frmFormaEditor.h"
#include "editor/frmLoadOtvety.h"
#include "editor/frmLoadVopros.h"

namespace {

// processEvents alone does not carry out a deleteLater posted at this level, so the deferred
// deletions are sent by hand. The first pass delivers events already waiting, and the last one
// handles whatever the deletions caused.
void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

class FastLoadWindows : public ::testing::Test {
 protected:
  // The steps build on each other: the language comes before the menus, and the main window exists
  // before the editor is laid out in it. The test is then filled and shown, with question 3 as the
  // current one, which is where the windows start by default.
  void SetUp() override {
    LaguageRuM::LaguageRu();
    ProgramMenus::AfterStartUp();
    host.setObjectName(QStringLiteral("frmForma"));
    host.resize(1000, 700);
    host.show();
    editor.LayOut(QRect(8, 87, 980, 600));
    TheTest() = ClassTests::Mixed();
    TheTest().NomerVoprosa = 3;
    Port<ModelScreens>::Get().NewTest(2);
    // The flag is cleared after the test has been opened, so that later checks see only changes
    // made by a load.
    Model().TestModified = false;
    QApplication::processEvents();
  }
  // A failed ASSERT leaves a test early with its window still open. The window is closed here,
  // while host and the editor still exist, so that the next test does not find it.
  void TearDown() override {
    if (FastLoadWindow *w = FastLoadWindow::Current()) w->RequestClose();
    Settle();
  }
  // The Test menu's item, as the drop-down runs it.
  static void TestMenu(int item) {
    // The first number picks the menu and the second the item. In these tests item 12 opens the
    // question window, 13 the single answers and 14 the whole test as text.
    Port<MenuCommands>::Get().MyMenuPress(1, item);
    QApplication::processEvents();
  }
  // Goes through the menu command and not through the text box, so the program's own Paste is what
  // gets tested. It also replaces whatever the clipboard held.
  static void Paste(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    Port<MenuCommands>::Get().MyMenuPress(6, 2);
  }
  // Emits the button's signal directly, so no mouse position is involved. Settling afterwards lets
  // a window that closed itself be deleted before the test asks for Current(). A window that stays
  // open is not affected.
  static void Accept(FastLoadWindow *w) {
    Q_EMIT w->kOK()->Click();
    Settle();
  }
  // The box gives its lines with LF only, while the window's Text() gives CRLF as the written form
  // does. Expected strings must follow whichever of the two is read.
  static QString BoxText(FastLoadWindow *w) { return w->txtText()->toPlainText(); }

  // The order of these members matters. The editor gets a pointer to host, so it must be built
  // after host and destroyed before it, and C++ destroys members in reverse order.
  RecordingWindows windows;
  QWidget host;
  frmFormaEditor editor{&host, MainWindowParts{}};
};

}  // namespace

TEST_F(FastLoadWindows, PastedLfTextLoadsFromTheChosenQuestionAndTheMainWindowComesBack) {
  TestMenu(12);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), &host);
  EXPECT_EQ(w->Title(), QStringLiteral("Быстрая загрузка вопросов и ответов"));
  EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmLoadVopros"));
  // Modality is checked on the native window handle, because modalWindow() returns a QWindow and
  // not a widget.
  EXPECT_EQ(QGuiApplication::modalWindow(), w->windowHandle()) << "the main window takes no input meanwhile";
  EXPECT_EQ(w->SelNomer()->count(), 5);
  EXPECT_EQ(w->SelNomer()->currentText(), QStringLiteral("3")) << "mode 0 starts at the shown question";
  EXPECT_TRUE(BoxText(w).isEmpty());
  EXPECT_TRUE(w->chBezReshotki()->isHidden()) << "a training test has no form without markers";

  Paste(QStringLiteral("#Новый вопрос\n+да\nнет\n\n@По порядку\nраз\nдва\n?подсказка\n"));
  EXPECT_EQ(BoxText(w), QStringLiteral("#Новый вопрос\n+да\nнет\n\n@По порядку\nраз\nдва\n?подсказка\n"));
  // The list begins with question 1, so index 4 stands for question 5.
  w->SelNomer()->setCurrentIndex(4);
  Accept(w);

  EXPECT_EQ(FastLoadWindow::Current(), nullptr);
  EXPECT_TRUE(Shell().ActiveFormName.isEmpty());
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_TRUE(host.isEnabled());
  OpenTest &t = TheTest();
  // Two blocks loaded from question 5 replace the old question 5 and add a sixth: 4 kept + 2
  // loaded = 6. The check must stop the test, since question 6 is read below.
  ASSERT_EQ(t.KolVoprosov, 6);
  EXPECT_EQ(t.Vopros(4).Vopros, QStringLiteral("Расставьте по порядку.")) << "questions before the start stay";
  clsTest &q5 = t.Vopros(5);
  EXPECT_EQ(q5.Vopros, QStringLiteral("Новый вопрос"));
  EXPECT_EQ(q5.ListOtvety(0), QStringLiteral("да"));
  EXPECT_EQ(q5.ListNomeraOtvetov(0), 1);
  EXPECT_EQ(q5.CountVerOtvetov, 1);
  clsTest &q6 = t.Vopros(6);
  EXPECT_EQ(q6.PerestanovkaOtvetov, 1);
  // Two answers give a last index of 1. In an ordering question each answer counts as right, so
  // CountVerOtvetov is 2, while the choice question above has 1.
  EXPECT_EQ(q6.CountOtvetov, 1);
  EXPECT_EQ(q6.CountVerOtvetov, 2);
  EXPECT_EQ(q6.Help, QStringLiteral("подсказка"));
  EXPECT_TRUE(Model().TestModified);
}

TEST_F(FastLoadWindows, TheStartNumberListShowsEveryNumberWhole) {
  // The counts run from one digit to six. The last entry has the most digits, so if it fits, the
  // shorter ones do too.
  for (const int questions : {9, 12, 100, 1000, 100000}) {
    SCOPED_TRACE(questions);
    OpenTest &t = TheTest();
    t.ResizeQuestions(questions);
    t.KolVoprosov = questions;
    TestMenu(12);
    frmLoadVopros *w = frmLoadVopros::Current();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SelNomer()->count(), questions);
    EXPECT_TRUE(ShownWhole::ListEntry(*w->SelNomer(), questions - 1));
    EXPECT_GE(w->SelNomer()->width(), 65);
    // The list is checked on a window opened for the current count, so the old window has to be
    // gone before the next round opens another.
    w->close();
    Settle();
  }
}

TEST_F(FastLoadWindows, EditAllShowsTheWholeTestAndTheTestEndsWhereTheTextEnds) {
  TestMenu(14);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), QStringLiteral("Редактировать все вопросы"));
  EXPECT_EQ(w->SelNomer()->currentText(), QStringLiteral("1"));
  const QString all = CopyVoprosM::AllQuestionsText();
  // Text() must equal the written form exactly, CRLF included. An unchanged window would then load
  // the same text that it was given.
  EXPECT_EQ(w->Text(), all);
  EXPECT_EQ(BoxText(w).count(QStringLiteral("\n\n")), 5) << "five blocks, each ended by a blank line";

  // The teacher deletes the last block and changes the first question.
  QString text = all.left(all.indexOf(QStringLiteral("[№5]")));
  text.replace(QStringLiteral("Столица Франции?"), QStringLiteral("Столица Италии?"));
  // The replacement works on a copy, because text itself must keep its CRLF line ends for the
  // comparison at the end of the test.
  w->txtText()->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Accept(w);
  EXPECT_TRUE(windows.messages.isEmpty()) << "nothing is lost, nothing is asked";
  // In this mode the text stands for the whole test, so four blocks leave four questions. Loading
  // from a chosen number keeps the questions that lie beyond the loaded ones.
  EXPECT_EQ(TheTest().KolVoprosov, 4) << "the old last question is not left behind";
  EXPECT_EQ(TheTest().Vopros(1).Vopros, QStringLiteral("Столица Италии?"));
  EXPECT_EQ(CopyVoprosM::AllQuestionsText(), text.replace(QStringLiteral("Франции"), QStringLiteral("Италии")));
}

TEST_F(FastLoadWindows, AnEditAllThatWouldLoseContentAsksAndNoChangesNothing) {
  // Each of the two changes is lost for a different reason: blanks at the ends of an answer, and
  // an answer that begins with a question marker. They are made directly in the model, so
  // TestModified stays false.
  TheTest().Vopros(2).AddOtvety(1, QStringLiteral(" тройка "));
  TheTest().Vopros(4).AddOtvety(2, QStringLiteral("#вечер"));
  const QString before = CopyVoprosM::AllQuestionsText();
  TestMenu(14);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  // The added question carries no loss, so the message must name 2 and 4 only. It also lets the
  // final count show that the edited text was loaded.
  w->txtText()->appendPlainText(QStringLiteral("#Ещё вопрос\nответ"));
  // The recorded message box replies with these codes: 7 is No and 6 is Yes.
  windows.answers = {7};
  Accept(w);
  // Exactly one message is expected although two questions are affected, because the losses are
  // gathered into one text.
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].kind, 2);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Текстом нельзя передать без изменений вопросы: 2 (пробелы по краям текста); "
                           "4 (строка начинается со знака разметки или равна «/»). Загрузить?"));
  EXPECT_EQ(FastLoadWindow::Current(), w) << "No keeps the window open";
  EXPECT_EQ(CopyVoprosM::AllQuestionsText(), before);
  EXPECT_FALSE(Model().TestModified);

  // Accepting again asks again, since the earlier No left the window and its text in place.
  windows.answers = {6};
  Accept(w);
  EXPECT_EQ(FastLoadWindow::Current(), nullptr);
  // Five old questions, the one typed in and the one made from "#вечер" add up to seven.
  EXPECT_EQ(TheTest().KolVoprosov, 7) << "the marker line became a question of its own";
  EXPECT_TRUE(Model().TestModified);
}

TEST_F(FastLoadWindows, EveryWayOfClosingGivesTheMainWindowBackAndLoadsNothing) {
  const QString before = CopyVoprosM::AllQuestionsText();
  // Each entry closes the window by its own route, and the checks after it are the same for all.
  // The menu route ignores its argument because the command finds the open window itself.
  const struct {
    const char *way;
    std::function<void(FastLoadWindow *)> close;
  } ways[] = {
      {"Close button", [](FastLoadWindow *w) { Q_EMIT w->kNO()->Click(); }},
      {"Esc", [](FastLoadWindow *w) { QTest::keyClick(w->txtText(), Qt::Key_Escape); }},
      {"Alt+F4", [](FastLoadWindow *w) { QTest::keyClick(w->txtText(), Qt::Key_F4, Qt::AltModifier); }},
      {"menu item Exit", [](FastLoadWindow *) { Port<MenuCommands>::Get().MyMenuPress(6, 15); }},
      {"close box",
       [](FastLoadWindow *w) {
         // The box needs a press and a release at the same inner point to count as a click.
         QTest::mousePress(w->CloseBox(), Qt::LeftButton, {}, QPoint(5, 5));
         QTest::mouseRelease(w->CloseBox(), Qt::LeftButton, {}, QPoint(5, 5));
       }},
      {"window manager", [](FastLoadWindow *w) { w->close(); }},
  };
  // Both windows go through all six ways, which gives twelve runs. Each run opens a new window, so
  // one that failed to close would also disturb the run after it.
  for (int item : {12, 13}) {
    for (const auto &way : ways) {
      TestMenu(item);
      FastLoadWindow *w = FastLoadWindow::Current();
      ASSERT_NE(w, nullptr) << way.way;
      // This text would load if it were accepted, so an unchanged test proves that closing
      // discards it.
      w->txtText()->setPlainText(QStringLiteral("#Вопрос\nответ"));
      way.close(w);
      Settle();
      EXPECT_EQ(FastLoadWindow::Current(), nullptr) << item << " " << way.way;
      EXPECT_TRUE(Shell().ActiveFormName.isEmpty()) << item << " " << way.way;
      EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << item << " " << way.way;
      EXPECT_TRUE(host.isEnabled()) << item << " " << way.way;
      EXPECT_EQ(CopyVoprosM::AllQuestionsText(), before) << item << " " << way.way;
    }
  }
  // Checked once after all runs, because the flag would stay set if a single one of them had
  // marked the test as changed.
  EXPECT_FALSE(Model().TestModified);
}

TEST_F(FastLoadWindows, KeysMarkersAndTheMenuInsertMarkupAtTheCaret) {
  TestMenu(12);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  QPlainTextEdit *box = w->txtText();
  // The caret is given as a distance from the end of what was inserted, so pairs of tags can state
  // that it lands between them. For "<sup></sup>" the 6 is the length of the closing tag.
  const struct {
    const char *what;
    std::function<void()> act;
    const char16_t *text;
    int caret;  // from the end of the text
  } cases[] = {
      {"Ctrl+Space", [&] { QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier); }, u"&nbsp;", 0},
      {"Ctrl+Enter", [&] { QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier); }, u"<br>", 0},
      {"Ctrl+T", [&] { QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier); }, u"&#60;&#62;", 5},
      {"Ctrl+U", [&] { QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier); }, u"<sup></sup>", 6},
      {"Ctrl+D", [&] { QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier); }, u"<sub></sub>", 6},
      {"marker tool 4",
       [&] {
         QTest::mousePress(w->Tool(4), Qt::LeftButton, {}, QPoint(10, 10));
         QTest::mouseRelease(w->Tool(4), Qt::LeftButton, {}, QPoint(10, 10));
       },
       u"+", 0},
      {"marker tool released outside",
       [&] {
         // The release lies outside the tool, which is 26 pixels wide, so the press is cancelled
         // and nothing may be inserted.
         QTest::mousePress(w->Tool(0), Qt::LeftButton, {}, QPoint(10, 10));
         QTest::mouseRelease(w->Tool(0), Qt::LeftButton, {}, QPoint(40, 10));
       },
       u"", 0},
  };
  for (const auto &c : cases) {
    // Each case starts from the same text and selection, so the order of the cases does not
    // matter. The selected "b" must be replaced by the markup and not pushed behind it.
    box->setPlainText(QStringLiteral("ab"));
    QTextCursor cur = box->textCursor();
    cur.setPosition(1);
    cur.setPosition(2, QTextCursor::KeepAnchor);  // "b" selected
    box->setTextCursor(cur);
    c.act();
    const QString inserted = QString::fromUtf16(c.text);
    EXPECT_EQ(box->toPlainText(), inserted.isEmpty() ? QStringLiteral("ab") : QStringLiteral("a") + inserted) << c.what;
    if (!inserted.isEmpty()) {
      // One character stands before the insertion. For Ctrl+T that gives 1 + 10 - 5 = 6, right
      // between the two references.
      EXPECT_EQ(box->textCursor().position(), 1 + inserted.size() - c.caret) << c.what;
    }
  }
  // The markers' pictures are this program's own: six different cells.
  QSet<QByteArray> pictures;
  // A picture is compared by its raw pixels, 26 by 22 at four bytes each. QByteArray copies them,
  // which is needed because the grabbed image is gone at the end of the statement.
  for (int k = 0; k < 6; ++k)
    pictures << QByteArray(reinterpret_cast<const char *>(w->Tool(k)->grab().toImage().constBits()), 26 * 22 * 4);
  // A set keeps equal pictures once, so two tools that looked alike would bring the count below
  // six.
  EXPECT_EQ(pictures.size(), 6);
  EXPECT_EQ(w->Tool(3)->toolTip(), QStringLiteral("«/» - после вопроса занимающего несколько строк"));
}

TEST_F(FastLoadWindows, TheEditMenusCutCopyPasteSelectAndCode) {
  TestMenu(12);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  QPlainTextEdit *box = w->txtText();
  box->setPlainText(QStringLiteral("один два"));
  // Without a selection Cut, Copy and Delete cannot be chosen.
  frmMenu::ApplyEnablingRules(6);
  for (int i : {0, 1, 3}) EXPECT_FALSE(Shell().MenuBar[6].Enabled[static_cast<size_t>(i)]) << i;
  // Item 4 selects everything, which gives Cut, item 0, something to work on.
  Port<MenuCommands>::Get().MyMenuPress(6, 4);
  EXPECT_TRUE(w->HasSelection());
  Port<MenuCommands>::Get().MyMenuPress(6, 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("один два"));
  EXPECT_TRUE(box->toPlainText().isEmpty());
  // The edit context menu's Paste reaches the window as item 2 of its menu.
  QGuiApplication::clipboard()->setText(QStringLiteral("строка 1\r\nстрока 2"));
  // A right click opens the context menu, number 7, which is separate from menu 6 in the bar. The
  // checks below make sure that its choices still reach this window.
  QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  frmMenu *menu = frmMenu::Instance(false);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Shell().PopupMenu, 7);
  // The row is looked up by its item number, because a row's place in the list need not equal that
  // number. The -1 stays if no row matches, and the check after the loop then stops the test.
  int paste = -1;
  for (int r = 0; r < menu->Rows().size(); ++r)
    if (menu->Rows()[r].item == 2) paste = r;
  ASSERT_GE(paste, 0);
  menu->Choose(paste);
  Settle();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("строка 1\nстрока 2")) << "one line break, not two";
  // Coding the selection: the input dialog's text comes back as references into this box.
  box->selectAll();
  // The callback plays the user's part while the input dialog would be open. It sees the selected
  // text with LF line ends and hands back a tag to be coded.
  windows.onInputDialog = [] {
    EXPECT_EQ(Port<VvodSteps>::Get().TextToEncode(), QStringLiteral("строка 1\nстрока 2"));
    Port<VvodSteps>::Get().TextTag(QStringLiteral("<b>"));
  };
  Port<MenuCommands>::Get().MyMenuPress(6, 7);
  EXPECT_EQ(windows.inputDialogs, 1);
  // Each character of "<b>" becomes its decimal reference: 60, 98 and 62. They replace the whole
  // selection.
  EXPECT_EQ(box->toPlainText(), QStringLiteral("&#60;&#98;&#62;"));
  // A file name found on disk is put in and left selected.
  TempFolder folder;
  // The file is really created in a temporary folder, and its path is what the recorded file
  // dialog returns. Only the name goes into the text, without the folder.
  const QString file = folder.Path() + QStringLiteral("/схема.png");
  ASSERT_TRUE(WriteBytes(file, "x"));
  windows.dialogPaths = {file};
  QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(w->SelectedText(), QStringLiteral("схема.png"));
}

TEST_F(FastLoadWindows, PsychologicalTestsOfferTheFormWithoutMarkersInModeZeroOnly) {
  TheTest().TypTesta = TestType::PsychologicalLetters;
  // Four outcomes, so that the answer count shown below can be traced to this value.
  TheTest().KolRezultatov = 4;
  TestMenu(12);
  frmLoadVopros *w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->chBezReshotki()->isHidden());
  EXPECT_EQ(w->chBezReshotki()->Caption(), Txt().TxtBezReshotki);
  EXPECT_TRUE(w->selKolOtv()->isHidden());
  // Ticking the box shows the answer count and its label, and clearing it hides the count again.
  w->chBezReshotki()->SetValue(1);
  EXPECT_FALSE(w->selKolOtv()->isHidden());
  EXPECT_FALSE(w->lblBezReshotki()->isHidden());
  EXPECT_EQ(w->selKolOtv()->currentText(), QStringLiteral("4")) << "one answer per outcome";
  // In a letters test the number of answers follows from the outcomes, so it is shown but cannot
  // be changed. The points test below starts at 0 and leaves the choice to the user.
  EXPECT_FALSE(w->selKolOtv()->isEnabled());
  w->chBezReshotki()->SetValue(0);
  EXPECT_TRUE(w->selKolOtv()->isHidden());
  // The window must be gone before the type changes, because the controls are checked again on a
  // newly opened one.
  w->RequestClose();
  Settle();

  TheTest().TypTesta = TestType::PsychologicalPoints;
  TestMenu(12);
  w = frmLoadVopros::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->selKolOtv()->currentText(), QStringLiteral("0"));
  EXPECT_TRUE(w->selKolOtv()->isEnabled());
  // Blocks of a question and two answers, help between them.
  w->chBezReshotki()->SetValue(1);
  // Without markers this number alone tells where a question ends: one text line and two answers.
  // The help line does not count, so "нет" is still the second answer of the first block and
  // "Вопрос Б" begins the next.
  w->selKolOtv()->setCurrentText(QStringLiteral("2"));
  w->SelNomer()->setCurrentIndex(0);
  w->txtText()->setPlainText(QStringLiteral("Вопрос А\nда\n?помощь\nнет\nВопрос Б\nчасто\nредко"));
  Accept(w);
  // Two blocks loaded from question 1 overwrite questions 1 and 2, and the other three stay.
  EXPECT_EQ(TheTest().KolVoprosov, 5);
  EXPECT_EQ(TheTest().Vopros(1).Help, QStringLiteral("помощь"));
  EXPECT_EQ(TheTest().Vopros(2).ListOtvety(1), QStringLiteral("редко"));

  Shell().FormMode = 1;
  // The type is still the points test, which offered the box a moment ago. It is therefore the
  // editing of the whole test that hides it.
  TestMenu(14);
  ASSERT_NE(frmLoadVopros::Current(), nullptr);
  EXPECT_TRUE(frmLoadVopros::Current()->chBezReshotki()->isHidden()) << "editing the whole test keeps the markers";
}

TEST_F(FastLoadWindows, SingleAnswersFillTheQuestionsFromTheChosenOneToTheLast) {
  // A reference to the open test, so the checks after the load read the new answers through it.
  OpenTest &t = TheTest();
  TestMenu(13);
  frmLoadOtvety *w = frmLoadOtvety::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), QStringLiteral("Быстрая загрузка одиночных ответов"));
  EXPECT_EQ(w->Label1()->text(), QStringLiteral("Введите по одному ответу на вопрос:"));
  EXPECT_EQ(w->SelNomer()->currentText(), QStringLiteral("3"));
  // Video and audio are not offered here, and do nothing when asked for.
  frmMenu::ApplyEnablingRules(6);
  EXPECT_FALSE(Shell().MenuBar[6].Enabled[11]);
  EXPECT_FALSE(Shell().MenuBar[6].Enabled[12]);
  // Called directly, because a disabled menu item could not be chosen. The command itself must
  // ignore the request too.
  w->MyMenuPressLoadOtvety(11);
  EXPECT_FALSE(CommandPorts::UnbuiltCalls().contains(QStringLiteral("EditorCommands.OpenImgVideoAudio")));

  // Copied by value before the load, since a reference would show the changed question and the
  // comparison would prove nothing.
  const clsTest q1 = t.Vopros(1);
  // The line of blanks is skipped and uses up no question, so B goes to the question right after
  // A.
  Paste(QStringLiteral("A\n   \nB"));
  // Ctrl+Enter writes a <br> tag and not a line break. B and C therefore stay on one line and form
  // one answer.
  QTest::keyClick(w->txtText(), Qt::Key_Return, Qt::ControlModifier);
  w->txtText()->insertPlainText(QStringLiteral("C\nD"));  // no line break after the last line
  // Index 1 is question 2, so the three lines fill questions 2, 3 and 4.
  w->SelNomer()->setCurrentIndex(1);
  Accept(w);
  EXPECT_EQ(FastLoadWindow::Current(), nullptr);
  EXPECT_TRUE(Shell().ActiveFormName.isEmpty());
  EXPECT_EQ(t.Vopros(1).Vopros, q1.Vopros);
  EXPECT_EQ(t.Vopros(1).CountOtvetov, q1.CountOtvetov) << "questions before the start are untouched";
  const struct {
    int n;
    const char16_t *answer;
  } expected[] = {{2, u"A"}, {3, u"B<br>C"}, {4, u"D"}};
  for (const auto &e : expected) {
    clsTest &q = t.Vopros(e.n);
    EXPECT_EQ(q.ListOtvety(0), QString::fromUtf16(e.answer)) << e.n;
    EXPECT_EQ(q.CountOtvetov, 0) << e.n;
    // The question's former answers must be gone, not just hidden behind a smaller CountOtvetov.
    EXPECT_EQ(q.ListOtvety(1), QString()) << e.n;
    // The answer has no mark of its own, yet the question counts one right answer, and
    // TextovyjOtvet repeats the answer's text.
    EXPECT_EQ(q.ListNomeraOtvetov(0), 0) << e.n;
    EXPECT_EQ(q.PerestanovkaOtvetov, 0) << e.n;
    EXPECT_EQ(q.CountVerOtvetov, 1) << e.n << ": a typed answer has one right answer";
    EXPECT_EQ(q.TextovyjOtvet, QString::fromUtf16(e.answer)) << e.n;
  }
  EXPECT_EQ(t.Vopros(5).ListOtvety(0), QStringLiteral("1==один")) << "no line was left for question 5";
}

// Calls the loading function without a window. The text mixes CRLF, a lone CR and an empty line,
// all of which must separate answers without making extra ones.
TEST(FastLoadAnswers, LinesBeyondTheLastQuestionAreIgnored) {
  TheTest() = ClassTests::Mixed();
  // Starting at question 3 of 5, A, B and C take the last three places and D has none left. The
  // result counts the answers placed, 3, and not the four lines with text.
  EXPECT_EQ(frmLoadOtvety::LoadAnswers(QStringLiteral("A\r\n\r\nB\rC\r\nD"), 3), 3);
  EXPECT_EQ(TheTest().KolVoprosov, 5);
  EXPECT_EQ(TheTest().Vopros(3).ListOtvety(0), QStringLiteral("A"));
  EXPECT_EQ(TheTest().Vopros(4).ListOtvety(0), QStringLiteral("B"));
  EXPECT_EQ(TheTest().Vopros(5).ListOtvety(0), QStringLiteral("C"));
  EXPECT_EQ(TheTest().Vopros(2).ListOtvety(0), QStringLiteral("двойка"));
}

// Pictures of both windows with text in them, for looking at.
TEST_F(FastLoadWindows, BothWindowsAsTheyLook) {
  // A points test is used because the box for text without markers is hidden in a training test.
  TheTest().TypTesta = TestType::PsychologicalPoints;
  TestMenu(12);
  FastLoadWindow *w = FastLoadWindow::Current();
  ASSERT_NE(w, nullptr);
  // The cast holds because item 12 opens this window type. FastLoadWindow has only what both
  // windows share, so one variable can serve both pictures.
  static_cast<frmLoadVopros *>(w)->chBezReshotki()->SetValue(1);
  w->txtText()->setPlainText(QStringLiteral("#Вы любите читать?\nда\n2\nнет\n0\n?Ответьте честно\n"));
  // The tool is held down while the picture is taken, so its pressed look is in it. The release
  // further below lies outside the tool and inserts nothing.
  QTest::mousePress(static_cast<frmLoadVopros *>(w)->Tool(2), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(w->grab().save(ScreenshotPath(QStringLiteral("fastload-questions.png"))));
  QTest::mouseRelease(static_cast<frmLoadVopros *>(w)->Tool(2), Qt::LeftButton, {}, QPoint(40, 10));
  // The first window has to close before the second is opened, since Current() is expected to
  // return the new one.
  w->RequestClose();
  Settle();
  TestMenu(13);
  w = FastLoadWindow::Current();
  ASSERT_NE(w, nullptr);
  w->txtText()->setPlainText(QStringLiteral("Париж\nкот\nутро, день, вечер\n"));
  EXPECT_TRUE(w->grab().save(ScreenshotPath(QStringLiteral("fastload-answers.png"))));
}
