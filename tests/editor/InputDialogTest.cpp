// The one-line input dialog under real keys: passwords, surname, randomness index and
// ticket count, refused characters typed or pasted, and closing without confirming.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ProgramMenus.h"
#include "RecordingScreens.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/CaptionButton.h"
#include "controls/usrKnopka.h"
#include "editor/frmVvod.h"
#include "model/TextTagM.h"
#include "params/frmEditRez.h"
#include "platform/AppTimer.h"
#include "results/VvodFIOm.h"
#include "results/frmChangeRezultat.h"
#include "shell/ProgramPorts.h"
#include "shell/ShellWindows.h"

namespace {

// Answers the dialog's questions with fixed texts and records what the dialog hands back.
// `port{this}` makes this object the VvodSteps port, so a fixture that holds a recorder needs no
// other setup. The two fixed answers come back as the pre-filled, selected text of modes -5 and
// -4.
struct StepsRecorder : ProgramVvod {
  ScopedPort<VvodSteps> port{this};
  QString SelectedPupil() override { return QStringLiteral("Петров"); }
  void ZamenaFIO(const QString &s) override { renamed << s; }
  QString TextToEncode() override { return QStringLiteral("αβ"); }
  void TextTag(const QString &s) override { tagged << s; }
  // Counts calls instead of noting a flag, so a test can tell one passage into editing from two.
  void SetFirstParamPage() override { ++firstPage; }
  QStringList renamed, tagged;
  int firstPage = 0;
};

// Types `s` key by key, Cyrillic letters too.
void Type(QWidget *w, const QString &s) {
  // The key code is left unknown because a line edit inserts the text of the key event, not its
  // code; that is how letters with no Qt::Key of their own get in. The loop sends one QChar at a
  // time, so each character is accepted or refused separately.
  for (const QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The characters that no input-dialog box takes from the user.
const QChar kRefused[] = {u'|', u',', u'"', u'_'};
// What AddAtTheEnd puts in.
const QString kAdded = QStringLiteral("123456");

// Text pasted into `box` with the keys `key` + `modifiers`.
void PasteByKeys(QLineEdit *box, const QString &text, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The clipboard is shared by the whole program, so it is filled again right before each paste
  // and nothing of the previous one can be pasted instead.
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, key, modifiers);
}

// Text dragged over `box` and dropped near its right end.
void Drop(QLineEdit *box, const QString &text) {
  // `mime` lives on the stack and both events only point to it, so it has to outlive the two
  // sendEvent calls.
  QMimeData mime;
  mime.setText(text);
  // Four pixels from the right edge lies beyond the short texts used here, so the drop position
  // resolves to the end of the text.
  const QPointF at(box->width() - 4, box->height() / 2.0);
  // Qt passes a drop on to the widget that accepted the preceding drag enter, so the enter event
  // has to be sent first; without it the drop would not reach the box.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
}

// The box's own menu opened on a clipboard holding `text`: whether its Paste is offered,
// and, when it is, Paste chosen.
bool PasteFromMenu(QLineEdit *box, const QString &text) {
  QApplication::clipboard()->setText(text);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(box, &event);
  // The menu is opened without blocking, so sendEvent has returned and the menu is the active
  // popup. A missing menu is reported as a failure here and not dereferenced.
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu) {
    ADD_FAILURE() << "no menu";
    return false;
  }
  bool offered = false;
  // The action's text can carry a shortcut after the name, so only its beginning is compared. The
  // name goes through QLineEdit's own translation, which keeps the match working under a
  // translated Qt.
  for (QAction *action : menu->actions())
    if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
      // Triggering a disabled action does nothing, so the enabled state is what tells a refused
      // clipboard from an accepted one. The result also stays false if the menu has no Paste.
      offered = action->isEnabled();
      if (offered) action->trigger();
    }
  menu->close();
  return offered;
}

// Text that an input method composed and commits.
void Compose(QLineEdit *box, const QString &text) {
  // A committed string arrives without key presses, so a filter that looked at keys alone would
  // let it through.
  QInputMethodEvent composed;
  composed.setCommitString(text);
  QApplication::sendEvent(box, &composed);
}

// What a user adds at the end of the box, each way once with `refused` and once without:
// typed, pasted by Ctrl+V and by Shift+Insert, dropped, pasted from the box's menu,
// composed by an input method and, on an X screen, pasted by the middle button. Only the
// digits of kAdded enter.
void AddAtTheEnd(QLineEdit *box, QChar refused) {
  // Clears the selection as well as moving the cursor. A pre-filled box opens with its whole text
  // selected, and without this the first digit would replace that text.
  box->end(false);
  // Typed characters are judged one by one, so of "|1|" the 1 enters. The other ways deliver a
  // text in one piece, and a piece with a refused character is dropped whole: "2|" adds nothing
  // and the plain "2" after it adds the digit. If part of a mixed piece got in, a digit would
  // appear twice and the result would differ from 123456.
  Type(box, QString(refused) + u'1' + refused);
  PasteByKeys(box, u'2' + QString(refused), Qt::Key_V, Qt::ControlModifier);
  PasteByKeys(box, QStringLiteral("2"), Qt::Key_V, Qt::ControlModifier);
  PasteByKeys(box, QString(refused), Qt::Key_Insert, Qt::ShiftModifier);
  PasteByKeys(box, QStringLiteral("3"), Qt::Key_Insert, Qt::ShiftModifier);
  Drop(box, QString(refused) + u'4');
  Drop(box, QStringLiteral("4"));
  // The menu judges the clipboard before anything is chosen: for "5|" Paste is there but disabled,
  // for "5" it is enabled and is triggered.
  EXPECT_FALSE(PasteFromMenu(box, u'5' + QString(refused)));
  EXPECT_TRUE(PasteFromMenu(box, QStringLiteral("5")));
  Compose(box, QString(refused) + u'6');
  Compose(box, QStringLiteral("6"));
  // On a screen with a selection, the middle button pastes it.
  QClipboard *clipboard = QApplication::clipboard();
  // Without a selection clipboard the function ends here, with the digits 1 to 6 already added.
  if (!clipboard->supportsSelection()) return;
  const QString before = box->text();
  clipboard->setText(QString(refused), QClipboard::Selection);
  QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
  EXPECT_EQ(box->text(), before);
  clipboard->setText(QStringLiteral("7"), QClipboard::Selection);
  QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
  EXPECT_EQ(box->text(), before + u'7');
  // Takes the 7 away again, so the box ends with the same text whether or not the platform has a
  // selection clipboard, and callers can compare with kAdded in both cases.
  box->backspace();
}

// A dialog loaded for `mode` and shown, as the caller's modal showing would.
struct Dialog {
  // The dialog gets its mode through Shell().FormMode, so the mode is set before the dialog is
  // constructed. show() does not block, which lets the test go on driving the dialog, and
  // processEvents delivers the pending show events first.
  explicit Dialog(int mode) {
    Shell().FormMode = mode;
    dlg = std::make_unique<frmVvod>();
    dlg->show();
    QApplication::processEvents();
  }
  QLineEdit *tpw() const { return dlg->TPW(); }
  void type(const QString &s) { Type(tpw(), s); }
  void enter() { QTest::keyClick(tpw(), Qt::Key_Return); }
  // Owns the dialog, which is destroyed with this wrapper; tests use inner blocks where one dialog
  // has to be gone before the next step.
  std::unique_ptr<frmVvod> dlg;
};

class InputDialog : public ::testing::Test {
 protected:
  // The tests compare messages and titles with Russian literals, so the Russian texts are loaded
  // before each of them.
  void SetUp() override { LaguageRuM::LaguageRu(); }
  RecordingWindows windows;
  StepsRecorder steps;
};

}  // namespace

// Runs the three masked modes through a wrong and then a right entry in the same dialog. A wrong
// one gives a message and leaves both the dialog and FormMode as they were; a right one closes the
// dialog and lowers FormMode by 1, for example from -1 to -2.
TEST_F(InputDialog, PasswordsAreMaskedAndCheckedExactly) {
  TheTest().ParolDostupa = QStringLiteral("Ключ7");
  TheTest().Parol = QStringLiteral("edit");
  Results().RezParol = QStringLiteral("rez");
  struct Case {
    int mode;
    QString wrong, right;
    int after;
  };
  // The wrong entries are near misses: one differs in the case of its first letter, one in the
  // case of all its letters, and "re" is only the beginning of "rez". A comparison that ignored
  // case or accepted a prefix would fail here.
  const Case cases[] = {{-1, QStringLiteral("ключ7"), QStringLiteral("Ключ7"), -2},
                        {1, QStringLiteral("REZ"), QStringLiteral("rez"), 0},
                        {2, QStringLiteral("re"), QStringLiteral("rez"), 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    windows.messages.clear();
    Dialog d(c.mode);
    EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d.dlg->kOK()->Enabled());
    d.type(c.wrong);
    EXPECT_TRUE(d.dlg->kOK()->Enabled());
    d.enter();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Не верный пароль."));
    EXPECT_EQ(windows.messages[0].kind, 1);
    EXPECT_FALSE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, c.mode);
    // Because the entry is selected, typing the right password next replaces it; otherwise the two
    // would run together as "rerez".
    EXPECT_EQ(d.tpw()->selectedText(), c.wrong) << "the whole entry is selected again";
    d.type(c.right);
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, c.after);
  }
}

// Mode 0 compares with the test's edit password and then branches on the type of the test. The
// ordinary test opens the editor once in mode 1 and leaves FormMode at 0, while the collection
// only sets FormMode to 1 for the caller to act on.
TEST_F(InputDialog, EditPasswordLeadsIntoTheEditor) {
  RecordingScreens screens{RecordingScreens::NewTests};
  TheTest().Parol = QStringLiteral("p");
  TheTest().NameFileTest = QStringLiteral("/t/a.brv");
  // Switched on beforehand, so that finding it off afterwards proves the passage through the
  // dialog did it.
  Shell().MenuBar[0].Enabled[2] = true;
  {
    Dialog d(0);
    d.type(QStringLiteral("p"));
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
  }
  EXPECT_EQ(screens.newTestModes, QList<int>{1});
  EXPECT_EQ(steps.firstPage, 1);
  EXPECT_FALSE(Shell().MenuBar[0].Enabled[2]);
  EXPECT_EQ(Model().NameFileTestLast, QStringLiteral("/t/a.brv"));
  EXPECT_EQ(Shell().FormMode, 0);

  // A collection goes to its dialog instead: FormMode 1 and no editor.
  TheTest().TypTesta = 2;
  // The recorder still holds the editor opened in the first half, so an unchanged list with the
  // single entry 1 shows that the collection opened none.
  Dialog d(0);
  d.type(QStringLiteral("p"));
  d.enter();
  EXPECT_EQ(Shell().FormMode, 1);
  EXPECT_EQ(screens.newTestModes, QList<int>{1});
}

// A test without an edit password is changed without the dialog: a training test in the
// editor, a collection in its dialog.
TEST_F(InputDialog, AnEmptyEditPasswordIsNotAskedFor) {
  RecordingScreens screens{RecordingScreens::NewTests};
  TheTest().Parol.clear();
  TheTest().NameFileTest = QStringLiteral("/t/Test.brv");
  // Both types share the recorders, so the totals after the loop add up: the editor is opened by
  // the training test alone, while the first parameter page is set by both and counts 2.
  for (const int type : {TestType::Training, TestType::Collection}) {
    SCOPED_TRACE(type);
    TheTest().TypTesta = type;
    Shell().MenuBar[0].Enabled[2] = true;
    bool dialogShown = false;
    // Guards against a hang. If ShowDialog did open the dialog, its modal loop would run this
    // timer, which notes the fact and closes the dialog. If no dialog opens, the processEvents
    // below runs the timer while `dialogShown`, captured by reference, still exists.
    QTimer::singleShot(0, [&] {
      dialogShown = frmVvod::Current() != nullptr;
      if (frmVvod *d = frmVvod::Current()) d->close();
    });
    Shell().FormMode = InputDialogMode::EditPassword;
    frmVvod::ShowDialog();
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(Shell().MenuBar[0].Enabled[2]);
    EXPECT_EQ(Model().NameFileTestLast, QStringLiteral("/t/Test.brv"));
    EXPECT_EQ(Shell().FormMode, type == TestType::Collection ? CollectionDialogMode::OpenCollection : 0);
  }
  EXPECT_EQ(screens.newTestModes, QList<int>{1}) << "the training test goes into the editor";
  EXPECT_EQ(steps.firstPage, 2);
  EXPECT_TRUE(windows.messages.isEmpty());
}

// An empty results-file or answer-sheet password, with which an appended test's empty
// edit password is compared too, is passed without the dialog.
TEST_F(InputDialog, AnEmptyResultsOrSheetPasswordIsNotAskedFor) {
  Results().RezParol.clear();
  for (const int mode : {InputDialogMode::ResultsPassword, InputDialogMode::SheetPassword}) {
    SCOPED_TRACE(mode);
    bool dialogShown = false;
    // Queued before ShowDialog because a modal dialog would block the lines after it; the timer is
    // then the one place where the dialog could be seen and closed.
    QTimer::singleShot(0, [&] {
      dialogShown = frmVvod::Current() != nullptr;
      if (frmVvod *d = frmVvod::Current()) d->close();
    });
    Shell().FormMode = mode;
    frmVvod::ShowDialog();
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    // The same step down by 1 that a correct entry makes, so the caller cannot tell an empty
    // password from one entered correctly.
    EXPECT_EQ(Shell().FormMode, mode - 1) << "passed as a right password";
  }
  EXPECT_TRUE(windows.messages.isEmpty());
}

// In every mode, whatever the box holds (as a caller's pre-filled text would hold it), what
// the user adds takes no refused character, typed, pasted, dropped or from the box's menu.
TEST_F(InputDialog, RefusedCharactersNeverEnterWhateverTheBoxHolds) {
  TheTest().KolVoprosov = 30;
  for (const int mode : {-6, -5, -4, -3, -2, -1, 0, 1, 2}) {
    for (const QChar refused : kRefused) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " " << QString(refused).toStdString());
      Dialog d(mode);
      const QString held = QStringLiteral("0") + refused;
      // setText is not user input and goes past the filter, so the box can hold a refused
      // character. A filter that judged the whole resulting text would now turn down every
      // addition; the right one looks at the added part alone, and "0|" ends as "0|123456".
      d.tpw()->setText(held);
      AddAtTheEnd(d.tpw(), refused);
      EXPECT_EQ(d.tpw()->text(), held + kAdded);
    }
  }
  // The ticket count takes digits only.
  Dialog d(-6);
  // The two letters and the space are dropped singly and the digits between them stay, giving 123.
  // The pasted "4x" below is refused as one piece, so not even its 4 enters.
  d.type(QStringLiteral("1a2 б3"));
  EXPECT_EQ(d.tpw()->text(), QStringLiteral("123"));
  QApplication::clipboard()->setText(QStringLiteral("4x"));
  QTest::keyClick(d.tpw(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(d.tpw()->text(), QStringLiteral("123"));
  EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Normal);
}

TEST_F(InputDialog, SurnameRefusesMarkupAndRecordedPupils) {
  Results().FIOUchenika = QStringLiteral("Иванов");
  // The list has one pupil without a result and one whose row carries the mark 5 after the
  // surname. The checks below rest on this difference: the first surname may be entered again, the
  // second may not.
  Results().lstAlfavit = {ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
                          QStringLiteral("Сидоров</b></td><td align='center'><b>5")};
  Dialog d(-2);
  EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("Иванов")) << "pre-filled and selected";
  EXPECT_FALSE(d.dlg->kOK()->Enabled()) << "OK waits for the first edit";
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded());

  // Replaces the selected surname. The refusal then selects the first markup character: in "Петров
  // <b>" the six letters and the space take positions 0 to 6, so "<" is found at 7.
  d.type(QStringLiteral("Петров <b>"));
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded());
  EXPECT_EQ(d.tpw()->selectionStart(), 7);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("<"));

  // The refusal left one character selected, so without selectAll the new text would replace that
  // character alone.
  d.tpw()->selectAll();
  d.type(QStringLiteral("Пе>тров"));
  d.enter();
  EXPECT_EQ(d.tpw()->selectionStart(), 2);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral(">"));
  EXPECT_TRUE(windows.messages.isEmpty()) << "markup is refused without a message";

  d.tpw()->selectAll();
  d.type(QStringLiteral("Сидоров"));
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded()) << "a pupil with a result is refused";
  EXPECT_EQ(Shell().FormMode, -2);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.startsWith(QStringLiteral("Ваша фамилия найдена")));

  d.tpw()->selectAll();
  // Entered in lower case against the listed "Петров": the text is kept as typed, and the list
  // still has two rows, so no second one was added for the pupil.
  d.type(QStringLiteral("петров"));
  d.enter();
  EXPECT_TRUE(d.dlg->IsUnloaded());
  EXPECT_EQ(Shell().FormMode, 0);
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("петров")) << "a listed pupil without a result is taken";
  EXPECT_EQ(Results().lstAlfavit.size(), 2);
}

// The number read from the box is returned in FormMode itself, so -3 afterwards means that nothing
// was taken. Letters after the digits are ignored, an empty box counts as 0, and a number over
// 999999 disables OK, which makes Enter do nothing as well.
TEST_F(InputDialog, RandomnessIndexReadsTheLeadingNumber) {
  struct Case {
    QString typed;
    bool enabled;
    int after;
  };
  // The limit is tried on both sides, 999999 and 1000000. The twenty nines exceed even a 64-bit
  // integer, so an overflowing conversion must not turn them into a small number that would be
  // accepted.
  const Case cases[] = {{QString(), true, 0},
                        {QStringLiteral("0"), true, 0},
                        {QStringLiteral("12ab"), true, 12},
                        {QStringLiteral("999999"), true, 999999},
                        {QStringLiteral("1000000"), false, -3},
                        {QStringLiteral("99999999999999999999"), false, -3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Dialog d(-3);
    EXPECT_TRUE(d.dlg->Title().endsWith(QStringLiteral(" <=999999")));
    // Typing a character and deleting it makes the empty case an edited box that was emptied, not
    // one that was never touched.
    d.type(QStringLiteral("5"));
    QTest::keyClick(d.tpw(), Qt::Key_Backspace);
    d.type(c.typed);
    EXPECT_EQ(d.dlg->kOK()->Enabled(), c.enabled);
    d.enter();
    EXPECT_EQ(d.dlg->IsUnloaded(), c.enabled);
    EXPECT_EQ(Shell().FormMode, c.after);
  }
}

// With 30 questions, 10 and 30 divide evenly and come back in FormMode. 7 leaves a remainder of 2
// and 60 leaves 30, so both are refused with a message and the dialog stays open.
TEST_F(InputDialog, TicketCountMustDivideTheQuestions) {
  TheTest().KolVoprosov = 30;
  struct Case {
    QString typed;
    bool stays;
    int after;
  };
  // The eleven nines do not fit a 32-bit integer and are refused like any other count that does
  // not divide. "00" is zero, by which nothing can be divided: the dialog closes without a message
  // and FormMode keeps -6, as if nothing had been chosen.
  const Case cases[] = {{QStringLiteral("7"), true, -6},           {QStringLiteral("60"), true, -6},
                        {QStringLiteral("99999999999"), true, -6}, {QStringLiteral("10"), false, 10},
                        {QStringLiteral("30"), false, 30},         {QStringLiteral("00"), false, -6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    windows.messages.clear();
    Dialog d(-6);
    d.type(c.typed);
    d.enter();
    EXPECT_EQ(d.dlg->IsUnloaded(), !c.stays);
    EXPECT_EQ(Shell().FormMode, c.after);
    EXPECT_EQ(windows.messages.size(), c.stays ? 1 : 0);
  }
  windows.messages.clear();
  Dialog d(-6);
  d.type(QStringLiteral("7"));
  d.enter();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Количество вопросов -30 не делиться на количество билетов -7"));
  // A split test offers its ticket count, selected.
  TheTest().KWpr = -5;
  Dialog split(-6);
  EXPECT_EQ(split.tpw()->selectedText(), QStringLiteral("5"));
}

// These two modes hand the text to VvodSteps while confirming, so the result is read from the
// recorder and not from FormMode. Renaming leaves FormMode at -5, whereas coding sets it to 0.
TEST_F(InputDialog, RenameAndCodingWorkInsideTheDialog) {
  {
    Dialog d(-5);
    EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("Петров"));
    d.type(QStringLiteral("Петрова"));
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(steps.renamed, QStringList{QStringLiteral("Петрова")});
    EXPECT_EQ(Shell().FormMode, -5);
  }
  // The title in mode -4 is taken from this menu caption, so the caption has to be set before the
  // dialog is made.
  Shell().MenuBar[2].Caption[1] = QStringLiteral("Кодировать текст в тэги");
  Dialog d(-4);
  EXPECT_EQ(d.dlg->Title(), QStringLiteral("Кодировать текст в тэги"));
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("αβ"));
  d.type(QStringLiteral("γ"));
  d.enter();
  EXPECT_EQ(steps.tagged, QStringList{QStringLiteral("γ")});
  EXPECT_EQ(Shell().FormMode, 0);
}

TEST_F(InputDialog, EscAltF4CloseBoxAndCancelLeaveFormModeUnchanged) {
  TheTest().ParolDostupa = QStringLiteral("x");
  const std::function<void(Dialog &)> ways[] = {[](Dialog &d) { QTest::keyClick(d.tpw(), Qt::Key_Escape); },
                                                [](Dialog &d) { QTest::keyClick(d.tpw(), Qt::Key_F4, Qt::AltModifier); },
                                                [](Dialog &d) { d.dlg->close(); },  // the window manager's close
                                                [](Dialog &d) {
                                                  QTest::mousePress(d.dlg->CloseBox(), Qt::LeftButton, {}, QPoint(10, 10));
                                                  QTest::mouseRelease(d.dlg->CloseBox(), Qt::LeftButton, {}, QPoint(10, 10));
                                                },
                                                [](Dialog &d) {
                                                  // The button's action comes with the tmrKnopka timer
                                                  // and not with the click itself, so the timer is
                                                  // fired by name instead of being waited for.
                                                  QTest::mouseClick(d.dlg->kNO(), Qt::LeftButton, {}, QPoint(40, 15));
                                                  AppTimer::FireByName(QStringLiteral("tmrKnopka"));
                                                }};
  int n = 0;
  for (const auto &close : ways) {
    SCOPED_TRACE(n++);
    Dialog d(-1);
    // The right password is in the box, so a way of closing that confirmed by mistake would change
    // FormMode to -2 and be noticed.
    d.type(QStringLiteral("x"));
    close(d);
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, -1);
    EXPECT_TRUE(d.dlg->isHidden());
  }
}

TEST_F(InputDialog, ShownModallyThroughTheProgramsPresenter) {
  ShellWindows presenter;
  // Installs the real presenter for this test, so InputDialog below blocks in a modal loop. The
  // keys therefore have to be queued in a timer beforehand.
  Port<ModalWindows>::Install(&presenter);
  TheTest().ParolDostupa = QStringLiteral("секрет");
  QTimer::singleShot(0, [] {
    frmVvod *d = frmVvod::Current();
    ASSERT_NE(d, nullptr);
    Type(d->TPW(), QStringLiteral("секрет"));
    QTest::keyClick(d->TPW(), Qt::Key_Return);
  });
  Shell().FormMode = -1;
  Port<ModalWindows>::Get().InputDialog();
  EXPECT_EQ(Shell().FormMode, -2);
  EXPECT_EQ(frmVvod::Current(), nullptr);
  // The presenter is a local object, so the port must stop pointing to it before the test returns.
  Port<ModalWindows>::Install(nullptr);
}

namespace {

// The modes that open on a text, each reached as the program reaches it, with the program's
// presenter showing the real dialog modally.
class PreFilledInput : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    ProgramMenus::AfterStartUp();
  }
  // Runs `steps` on the input dialog once the program shows it.
  static void OnDialog(const std::function<void(frmVvod &)> &steps) {
    // `steps` is copied into the timer because the function object passed in may be gone by the
    // time the modal loop runs it.
    QTimer::singleShot(0, [steps] {
      frmVvod *d = frmVvod::Current();
      ASSERT_NE(d, nullptr) << "no input dialog";
      steps(*d);
    });
  }
  RecordingWindows windows{RecordingWindows::Dialogs::Real};
  TempFolder folder;
};

}  // namespace

// A new name for a pupil of the results file, the text of the outcome editor to code and
// the surname before a run, each offered holding a refused character: the text keeps it,
// the user's additions take none, and what the program keeps is the text as the box shows it.
TEST_F(PreFilledInput, AnOfferedTextKeepsItsRefusedCharacterAndTakesNoNewOne) {
  struct Case {
    int mode;
    // Sets the caller up on a text `offered`, runs `ask` right before the caller opens the
    // dialog, and gives what the program kept.
    std::function<QString(const QString &offered, const std::function<void()> &ask)> run;
  };
  const Case cases[] = {
      {InputDialogMode::NewSurname,
       [](const QString &offered, const std::function<void()> &ask) {
         // Two pupils are listed and the second, row 1 counted from 0, is renamed. kChange_Click
         // opens the input dialog modally, so the steps queued by `ask` run inside that call;
         // kOK_Click then moves the header's rows into Results, from which the surnames are read
         // back.
         ResultsFileContent held;
         held.RezNameShkoly = QStringLiteral("Школа 5");
         held.RezNomerKlassa = QStringLiteral("7");
         held.RezNameKlassa = QStringLiteral("а");
         held.RezFioUchitelya = QStringLiteral("Сидорова");
         held.RezNameTest = QStringLiteral("Физика");
         held.RezParol = QStringLiteral("qwe");
         held.Rows = {ResultRows::Placeholder(QStringLiteral("Иванов"), 0, 0), ResultRows::Placeholder(offered, 0, 0)};
         Results().PutFileContent(std::move(held));
         Shell().FormMode = 1;
         frmChangeRezultat header;
         header.List1()->setCurrentRow(1);
         ask();
         header.kChange_Click();
         header.kOK_Click();
         QStringList surnames;
         for (const QString &row : Results().lstAlfavit) surnames << ResultRows::Surname(row);
         return surnames.join(u'/');
       }},
      {InputDialogMode::TextToEncode,
       [](const QString &offered, const std::function<void()> &ask) {
         OpenTest &t = TheTest();
         t.TypTesta = TestType::PsychologicalPoints;
         t.KolRezultatov = 1;
         // Outcomes are counted from 1, so the element at index 0 is a blank filler and the
         // offered text is outcome 1.
         t.Rezultaty = {{}, {offered, 10}};
         Shell().FormMode = 1;
         frmEditRez::Open();
         QApplication::processEvents();
         frmEditRez *w = frmEditRez::Current();
         if (!w) return QStringLiteral("no outcome editor");
         // The selection is what the dialog offers for coding and what the coded text then
         // replaces, so selecting everything makes the whole box the result.
         w->txtText()->selectAll();
         ask();
         Port<MenuCommands>::Get().MyMenuPress(5, 1);
         const QString kept = w->txtText()->toPlainText();
         w->RequestClose();
         QApplication::processEvents();
         return kept;
       }},
      {InputDialogMode::Surname,
       [this](const QString &offered, const std::function<void()> &ask) {
         const QString file = folder.File(QStringLiteral("7a.rez"));
         ResultsFileContent content;
         content.RezNameTest = QStringLiteral("Физика");
         EXPECT_EQ(ResultsFile::Write(file, content), 0);
         // The surname dialog follows the file choice, so `ask` is called from here; queued before
         // VvodFIO, its timer could fire with no dialog open yet.
         windows.onFileBrowser = [file, ask] {
           Results().NameFileSaveRez = file;
           Shell().FormMode = 0;
           ask();
         };
         Results().FIOUchenika = offered;
         return VvodFIOm::VvodFIO() ? Results().FIOUchenika : QStringLiteral("cancelled");
       }},
  };
  for (const Case &c : cases) {
    for (const QChar refused : kRefused) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << QString(refused).toStdString());
      const QString offered = QStringLiteral("Пет") + refused + QStringLiteral("ров");
      int shown = 0;
      windows.messages.clear();
      const auto ask = [&] {
        // The steps refer to locals of this loop. That holds because c.run returns only after the
        // dialog has been closed, and the final Return inside the steps is what closes it.
        OnDialog([&](frmVvod &d) {
          ++shown;
          EXPECT_EQ(d.Mode(), c.mode);
          EXPECT_EQ(d.TPW()->selectedText(), offered) << "offered whole and selected";
          AddAtTheEnd(d.TPW(), refused);
          EXPECT_EQ(d.TPW()->text(), offered + kAdded);
          QTest::keyClick(d.TPW(), Qt::Key_Return);
        });
      };
      const QString kept = c.run(offered, ask);
      EXPECT_EQ(shown, 1);
      EXPECT_TRUE(windows.messages.isEmpty()) << windows.messages.value(0).text.toStdString();
      const QString expected = offered + kAdded;
      // The kept text differs by mode. A rename returns both surnames joined by "/", coding
      // returns the coded form of the text, and the surname mode returns "Пет|ров123456" as it
      // stood in the box.
      switch (c.mode) {
        case InputDialogMode::NewSurname: EXPECT_EQ(kept, QStringLiteral("Иванов/") + expected); break;
        case InputDialogMode::TextToEncode: EXPECT_EQ(kept, TextTagM::Coded(expected)); break;
        default: EXPECT_EQ(kept, expected); break;
      }
    }
  }
}
