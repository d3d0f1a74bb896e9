// The test parameters dialog with its three pages on real widgets: caption lists and
// help, page checks and what they store, confirming a new test, cancelling, the defaults.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "ProgramMenus.h"
#include "RecordingEditor.h"
#include "RecordingScreens.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "editor/DobavitVoprosM.h"
#include "model/SettingsKeys.h"
#include "params/GradeListEditor.h"
#include "params/Param1.h"
#include "params/Param2.h"
#include "params/Param3.h"
#include "params/ParamSbornik1.h"
#include "params/ParamSbornik2.h"
#include "params/frmParam.h"
#include "params/frmSbornik.h"
#include "platform/AppTimer.h"
#include "platform/Cp1251.h"
#include "platform/SettingsStore.h"
#include "shell/ProgramPorts.h"

namespace {

// Each test starts from its own temporary folder as the program's path, Russian texts and a known
// default grade table. The recorders stand in for the message boxes and the editor, so tests read
// `windows.messages` and `editor.calls` instead of the screen. Dialogs are locals of the test
// bodies, so they are destroyed before these members.
class ParamDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = folder.Path();
    // The count is the highest grade index, not the number of grades: 4 goes with the five
    // thresholds 0, 30, 50, 70 and 90, and the grade list then has five lines. Keep the two
    // settings in step when changing either.
    Model().KolOcenokDefault = 4;
    Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};
    folder.AddSubjectLists();
  }
  // The dialog loaded for `mode` and shown, as its modal showing would.
  std::unique_ptr<frmParam> Open(int mode) {
    // The mode reaches the dialog only through the shell state, so it must be set before the
    // constructor runs. The events are processed after `show()` so that layout and visibility are
    // settled when a test reads them.
    Shell().FormMode = mode;
    auto dlg = std::make_unique<frmParam>();
    dlg->show();
    QApplication::processEvents();
    return dlg;
  }
  // Page 1 filled with a valid training test.
  static void FillValid(frmParam &d) {
    // Leaves the test type and the way of counting questions alone, so a caller may set those
    // before or after. The total of 3 is what a confirmed test is later expected to hold.
    Param1 &p = *d.Param11();
    p.selPredmet()->setEditText(QStringLiteral("Физика"));
    p.NameT()->setText(QStringLiteral("Title"));
    p.TPW()->setText(QStringLiteral("pw"));
    p.txtVsegoWpr()->setText(QStringLiteral("3"));
  }
  TempFolder folder;
  RecordingWindows windows;
  RecordingEditor editor;
};

// The exact sentence page 1 shows when it refuses a field. It is the same for an empty field and
// for a value out of range: asking 31 of 30 questions is also reported as a field not filled in.
QString Refusal(const QString &name) { return QStringLiteral("Вы не ввели информацию в поле «") + name + QStringLiteral("»"); }

}  // namespace

TEST_F(ParamDialog, CaptionListsFollowPurposeAndType) {
  auto d = Open(ParamDialogMode::NewTest);
  // Empty lines part page 1's parameters from page 2's and, in list 0, page 2's from page 3's.
  EXPECT_EQ(d->lstParam(0)->count(), 25);
  // Rows 0 to 6 belong to page 1, 8 to 15 to page 2 and 17 to 24 to page 3, so 7 + 1 + 8 + 1 + 8
  // gives the 25 lines. Adding a parameter moves the empty rows after it and the rows other tests
  // use.
  EXPECT_TRUE(d->lstParam(0)->item(7)->text().isEmpty());
  EXPECT_TRUE(d->lstParam(0)->item(16)->text().isEmpty());
  EXPECT_EQ(d->lstParam(0)->item(17)->text(), QStringLiteral("Тип оценок"));
  EXPECT_EQ(d->lstParam(1)->count(), 15);
  EXPECT_EQ(d->lstParam(2)->count(), 14);
  EXPECT_EQ(d->lstParam(0)->item(0)->text(), Txt().TxtTipTesta);
  EXPECT_TRUE(d->Param11()->selTypTesta()->isEnabled());
  EXPECT_FALSE(d->lstParam(0)->isHidden());
  EXPECT_TRUE(d->lstParam(1)->isHidden());
  // The type's index is also the index of its caption list, so choosing 2 brings list 2 forward
  // and swaps the question count row for the outcome count.
  d->Param11()->selTypTesta()->setCurrentIndex(2);
  EXPECT_TRUE(d->lstParam(0)->isHidden());
  EXPECT_FALSE(d->lstParam(2)->isHidden());
  EXPECT_FALSE(d->Param11()->selKolRezultat()->isHidden());
  EXPECT_TRUE(d->Param11()->selKWpr()->isHidden());
  // `isHidden()` is asked because page 2 is not in front: `isVisible()` would be false for every
  // control on it, whatever the type.
  EXPECT_TRUE(d->Param21()->chShowHelp()->isHidden()) << "training-only options go with the type";

  // The open test has to be filled in before the dialog is built, which loads from it. Its type
  // can no longer be changed, so each list loses its type line: 25, 15 and 14 become 24, 14 and
  // 13.
  TheTest().TypTesta = TestType::Training;
  TheTest().KolVoprosov = 4;
  auto open = Open(ParamDialogMode::OpenTest);
  EXPECT_EQ(open->lstParam(0)->count(), 24);
  EXPECT_EQ(open->lstParam(1)->count(), 14);
  EXPECT_EQ(open->lstParam(2)->count(), 13);
  EXPECT_FALSE(open->Param11()->selTypTesta()->isEnabled());
}

TEST_F(ParamDialog, HelpStripShowsOnceAndEmptyLineClears) {
  auto d = Open(ParamDialogMode::NewTest);
  QListWidget *list = d->lstParam(0);
  list->setCurrentRow(0);
  const QString help = d->lblInfo()->text();
  EXPECT_EQ(help, QStringLiteral("Тип теста - ") + frmParam::HelpText(Txt().TxtTipTesta));
  EXPECT_TRUE(help.endsWith(QStringLiteral("3) Психологический тест (набор букв)")));
  // A marker text shows whether the handler writes at all: comparing with the old help would pass
  // even if the same text had been set again.
  d->lblInfo()->setText(QStringLiteral("x"));
  d->lstParam_Click(0);
  EXPECT_EQ(d->lblInfo()->text(), QStringLiteral("x")) << "the same line again changes nothing";
  list->setCurrentRow(7);  // the empty line after page 1's parameters
  EXPECT_TRUE(list->item(7)->text().isEmpty());
  EXPECT_TRUE(d->lblInfo()->text().isEmpty());
  // Every non-empty caption of every list has its help text, in both languages.
  for (int lang : {0, 1}) {
    // Captions are taken from the current texts when a dialog is built, so the language is
    // switched before `Open`. The first pass relies on the Russian texts loaded by `SetUp`.
    if (lang == 1) LaguageEnM::LaguageEn();
    Shell().NmJazik = lang;
    auto again = Open(ParamDialogMode::NewTest);
    for (int l = 0; l < 3; ++l)
      for (int i = 0; i < again->lstParam(l)->count(); ++i) {
        // Help is looked up by the caption's own text, so a caption reworded in one language
        // without its help key being changed comes back empty here.
        const QString caption = again->lstParam(l)->item(i)->text();
        if (!caption.isEmpty()) {
          EXPECT_FALSE(frmParam::HelpText(caption).isEmpty()) << caption.toStdString();
        }
      }
  }
}

TEST_F(ParamDialog, DoubleClickGoesToTheParametersPageAndControl) {
  auto d = Open(ParamDialogMode::NewTest);
  d->activateWindow();
  // A widget reports `hasFocus()` only in the active window, so the focus checks below would fail
  // if the test went on before activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  QListWidget *list = d->lstParam(0);
  const auto rows = list->findItems(QStringLiteral("Кодировать текст"), Qt::MatchExactly);
  ASSERT_EQ(rows.size(), 1);
  list->setCurrentItem(rows[0]);
  d->lstParam_DblClick(0);
  // The page number counts from 0, so 1 is the second page.
  EXPECT_EQ(Shell().StranicaParam, 1);
  EXPECT_TRUE(d->Param11()->isHidden());
  EXPECT_FALSE(d->Param21()->isHidden());
  EXPECT_TRUE(d->Param21()->selKodeText()->hasFocus());
  // The jump also has to work backwards, from page 2 to a parameter of page 1, so the caption list
  // serves every page.
  list->setCurrentItem(list->findItems(Txt().TxtNazvanieTesta, Qt::MatchExactly)[0]);
  d->lstParam_DblClick(0);
  EXPECT_EQ(Shell().StranicaParam, 0);
  EXPECT_TRUE(d->Param11()->NameT()->hasFocus());
}

TEST_F(ParamDialog, PageOneRefusesAndStores) {
  struct Case {
    // Each refused row has a single flaw, so the expected field does not depend on the order in
    // which the page makes its checks. `countMode` is the item of the count list: 0 asks all
    // questions, 1 a given number, 2 splits them into `count` tickets.
    const char *what;
    int type;
    QString subject, title, password, total;
    int countMode;
    QString count;
    QString refusedField;  // empty: accepted
  };
  const LanguageTexts &t = Txt();
  // The two ticket rows differ only in whether the total divides evenly: 30 questions in 4 tickets
  // leave 2 over and are refused, while 5 tickets of 6 pass. The psychological row shows that only
  // a training test needs a subject.
  const Case cases[] = {
      {"training without subject", 0, "", "T", "p", "3", 0, "", t.TxtPredmet},
      {"psychological without subject", 1, "", "T", "p", "3", 0, "", ""},
      {"blank title", 0, "S", "   ", "p", "3", 0, "", t.TxtNazvanieTesta},
      {"no password", 0, "S", "T", "", "3", 0, "", t.TxtVvediteParol},
      {"no questions", 0, "S", "T", "p", "", 0, "", t.TxtVsegoVoprosov},
      {"zero asked", 0, "S", "T", "p", "30", 1, "0", t.TxtBudetZadano},
      {"more asked than total", 0, "S", "T", "p", "30", 1, "31", t.TxtBudetZadano},
      {"30 in 4 tickets", 0, "S", "T", "p", "30", 2, "4", t.TxtKolichestvoBiletov},
      {"30 in 5 tickets", 0, "S", "T", "p", "30", 2, "5", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder lives as long as the test, so without clearing it the second refusal would find
    // two messages instead of one.
    windows.messages.clear();
    auto d = Open(ParamDialogMode::NewTest);
    Param1 &p = *d->Param11();
    p.selTypTesta()->setCurrentIndex(c.type);
    p.selPredmet()->setEditText(c.subject);
    p.NameT()->setText(c.title);
    p.TPW()->setText(c.password);
    p.txtVsegoWpr()->setText(c.total);
    p.selKWpr()->setCurrentIndex(c.countMode);
    p.txtKWpr()->setText(c.count);
    p.selVyborBileta()->setCurrentIndex(1);
    // `Proverka` returns 1 to accept and 0 to refuse, with one message for a refusal. Storing is a
    // separate step, `NewParametry`, which the dialog is to reach only after the check has passed.
    const int r = p.Proverka();
    if (c.refusedField.isEmpty()) {
      EXPECT_EQ(r, 1);
      EXPECT_TRUE(windows.messages.isEmpty());
    } else {
      EXPECT_EQ(r, 0);
      // A fatal check, because the lines below index the first message.
      ASSERT_EQ(windows.messages.size(), 1);
      EXPECT_EQ(windows.messages[0].text, Refusal(c.refusedField));
      EXPECT_EQ(windows.messages[0].kind, 1);
      EXPECT_EQ(p.TPW()->text(), c.password) << "what was typed stays";
    }
  }
  // The accepted tickets are stored as a negative count with the ticket choice.
  auto d = Open(ParamDialogMode::NewTest);
  FillValid(*d);
  Param1 &p = *d->Param11();
  p.NameT()->setText(QStringLiteral("  Title  "));
  p.txtVsegoWpr()->setText(QStringLiteral("30"));
  p.selKWpr()->setCurrentIndex(2);
  p.txtKWpr()->setText(QStringLiteral("5"));
  p.selVyborBileta()->setCurrentIndex(2);
  ASSERT_EQ(p.Proverka(), 1);
  // The check itself writes the trimmed title back to the box, so "  Title  " is already "Title"
  // before anything is stored.
  EXPECT_EQ(p.NameT()->text(), QStringLiteral("Title"));
  p.NewParametry();
  // One number carries both ways of counting: 0 asks all, a positive value is the number of
  // questions asked and a negative one the number of tickets. Here -5 stands for five tickets of
  // 30 / 5 = 6 questions.
  EXPECT_EQ(TheTest().KWpr, -5);
  EXPECT_EQ(TheTest().VyborBileta, 2);
  EXPECT_EQ(TheTest().KolVoprosov, 30);
  EXPECT_EQ(TheTest().NamePredmet, QStringLiteral("Физика"));
}

TEST_F(ParamDialog, OutcomeCountsOfBothPsychologicalTypes) {
  RecordingScreens screens(0);
  auto d = Open(ParamDialogMode::NewTest);
  FillValid(*d);
  Param1 &p = *d->Param11();
  p.selTypTesta()->setCurrentIndex(2);
  p.selKolRezultat()->setCurrentText(QStringLiteral("10"));
  ASSERT_EQ(p.Proverka(), 1);
  p.NewParametry();
  EXPECT_EQ(TheTest().TypTesta, TestType::PsychologicalLetters);
  EXPECT_EQ(TheTest().KolRezultatov, 10);
  // The list has one entry more than there are outcomes, 11 for 10, in the same way as question 40
  // sits at index 40 of `Voprosy`.
  EXPECT_EQ(TheTest().Rezultaty.size(), 11u);
  EXPECT_EQ(screens.resultsButton, 1);

  // The same page is switched to the other type and stored again. Points take their outcome count
  // from the text box and letters from the list, so the 10 chosen before must not leak into the
  // new count.
  p.selTypTesta()->setCurrentIndex(1);
  p.txtKRezultat()->setText(QStringLiteral("0"));
  ASSERT_EQ(p.Proverka(), 1);
  p.NewParametry();
  EXPECT_EQ(TheTest().TypTesta, TestType::PsychologicalPoints);
  EXPECT_EQ(TheTest().KolRezultatov, 0);
  EXPECT_EQ(screens.resultsButton, 0) << "only the sum of points: no outcome texts to edit";

  // An open letters test with a count the list lacks keeps it.
  TheTest() = OpenTest();
  TheTest().TypTesta = TestType::PsychologicalLetters;
  TheTest().KolRezultatov = 12;
  TheTest().KolVoprosov = 2;
  TheTest().NameTest = QStringLiteral("L");
  TheTest().Parol = QStringLiteral("p");
  auto open = Open(ParamDialogMode::OpenTest);
  // The list has no item 12, so nothing is selected. Storing must then leave the old count alone
  // rather than take a value from the empty selection.
  EXPECT_EQ(open->Param11()->selKolRezultat()->currentIndex(), -1);
  open->Param11()->NewParametry();
  EXPECT_EQ(TheTest().KolRezultatov, 12);
  EXPECT_EQ(screens.resultsButton, 1);
}

// An open test keeps how many of its questions are asked through the dialog, whatever its
// type: the count row is shown for a training test only, where a psychological test shows
// its outcome count, and tickets are a training test's.
TEST_F(ParamDialog, AnOpenTestKeepsItsAskedCountThroughTheDialog) {
  struct Case {
    const char *what;
    int type, kwpr;
    int mode;  // the count item loaded
    bool shown;
    // Equal to `kwpr` in each row but the last: a points test has no tickets, so its -2 is stored
    // as a plain count of 2.
    int stored;
  } cases[] = {
      {"training, 5 of 6", TestType::Training, 5, 1, true, 5},
      {"training, 2 tickets", TestType::Training, -2, 2, true, -2},
      {"training, all", TestType::Training, 0, 0, false, 0},
      {"points, 5 of 6", TestType::PsychologicalPoints, 5, 1, false, 5},
      {"letters, 5 of 6", TestType::PsychologicalLetters, 5, 1, false, 5},
      {"points, all", TestType::PsychologicalPoints, 0, 0, false, 0},
      {"points, 2 tickets: 2 asked", TestType::PsychologicalPoints, -2, 2, false, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OpenTest &t = TheTest();
    // The test is reset in place, so the reference `t` goes on naming the open test, and nothing
    // of the previous row is carried over.
    t = OpenTest();
    t.TypTesta = c.type;
    t.NameTest = QStringLiteral("N");
    t.NamePredmet = QStringLiteral("S");
    t.Parol = QStringLiteral("p");
    t.KolVoprosov = 6;
    t.ResizeQuestions(6);
    t.KWpr = c.kwpr;
    t.KolRezultatov = 2;
    t.Rezultaty.resize(3);
    auto d = Open(ParamDialogMode::OpenTest);
    Param1 &p = *d->Param11();
    EXPECT_EQ(p.selKWpr()->currentIndex(), c.mode);
    // The sign of the count goes into the list item and only its size into the box: -2 is loaded
    // as item 2 with the text "2". A count of 0 leaves the box empty.
    EXPECT_EQ(p.txtKWpr()->text(), c.kwpr == 0 ? QString() : QString::number(qAbs(c.kwpr)));
    EXPECT_EQ(p.selKWpr()->isVisible(), c.type == TestType::Training);
    EXPECT_EQ(p.txtKWpr()->isVisible(), c.shown);
    EXPECT_EQ(p.selVyborBileta()->isVisible(), c.shown && c.mode == 2);
    if (c.type == TestType::PsychologicalPoints) {
      EXPECT_TRUE(p.txtKRezultat()->isVisible()) << "the outcome count in its place";
    }
    // OK runs the checks of the pages and then stores them. A refusal would leave the dialog
    // loaded, so the check after it catches a page that rejects an unchanged test, and the number
    // of messages helps to tell why.
    d->kOK_Click();
    ASSERT_TRUE(d->IsUnloaded()) << windows.messages.size();
    EXPECT_EQ(t.KWpr, c.stored);
    EXPECT_EQ(t.KolVoprosov, 6);
  }
}

TEST_F(ParamDialog, OpenTestTotalShrinksWithoutLosingQuestions) {
  OpenTest &t = TheTest();
  t.TypTesta = TestType::Training;
  t.NameTest = QStringLiteral("N");
  t.NamePredmet = QStringLiteral("S");
  t.Parol = QStringLiteral("p");
  t.KolVoprosov = 40;
  t.ResizeQuestions(40);
  t.Vopros(40).Vopros = QStringLiteral("last");
  // The current question is set away from 1, so the reset is visible. It happens even though
  // question 17 still exists among the 30.
  t.NomerVoprosa = 17;
  auto d = Open(ParamDialogMode::OpenTest);
  d->Param11()->txtVsegoWpr()->setText(QStringLiteral("30"));
  d->Param11()->NewParametry();
  EXPECT_EQ(t.KolVoprosov, 30);
  // Only `KolVoprosov` drops to 30; the storage keeps its 41 entries, with question 40 still at
  // index 40. Code that walks the questions must therefore go by the count, not by the size of the
  // list.
  EXPECT_EQ(t.Voprosy.size(), 41u);
  EXPECT_EQ(t.Voprosy[40].Vopros, QStringLiteral("last"));
  EXPECT_EQ(t.NomerVoprosa, 1);
  EXPECT_EQ(editor.calls.filter(QStringLiteral("ShowQuestionChooser")), QStringList{"ShowQuestionChooser 1"});
  d->Param11()->txtVsegoWpr()->setText(QStringLiteral("1"));
  d->Param11()->NewParametry();
  // The calls pile up over both stores, so the latest one is read. With a single question there is
  // nothing to choose from, and the chooser is hidden.
  EXPECT_EQ(editor.calls.filter(QStringLiteral("ShowQuestionChooser")).last(), QStringLiteral("ShowQuestionChooser 0"));
}

// A total lowered and raised again through the dialog: the questions past the lower
// total come back whole; a question added meanwhile is a new, empty one.
TEST_F(ParamDialog, ATotalLoweredAndRaisedAgainBringsItsQuestionsBackWhole) {
  OpenTest &t = TheTest();
  t.TypTesta = TestType::Training;
  t.NameTest = QStringLiteral("N");
  t.NamePredmet = QStringLiteral("S");
  t.Parol = QStringLiteral("p");
  t.KolVoprosov = 7;
  t.ResizeQuestions(7);
  for (int q = 1; q <= 7; ++q) {
    // Text, answer and points all differ from question to question, so a question restored only in
    // part or in the wrong place shows up below.
    t.Vopros(q).Vopros = QStringLiteral("Вопрос %1").arg(q);
    t.Vopros(q).AddOtvety(0, QStringLiteral("ответ %1").arg(q));
    t.Vopros(q).Bally = q;
  }
  // Confirms a new total through a freshly opened dialog, so every change goes through loading,
  // checking and storing, not just through the field.
  const auto total = [&](const char *n) {
    auto d = Open(ParamDialogMode::OpenTest);
    d->Param11()->txtVsegoWpr()->setText(QLatin1String(n));
    d->kOK_Click();
    ASSERT_TRUE(d->IsUnloaded()) << windows.messages.size();
    ASSERT_EQ(t.KolVoprosov, QByteArray(n).toInt());
  };
  for (const char *n : {"5", "6", "7"}) {
    SCOPED_TRACE(n);
    total(n);
    // A fatal check inside the lambda leaves only the lambda, so the test itself has to ask
    // whether it failed and stop.
    if (HasFatalFailure()) return;
  }
  for (int q = 1; q <= 7; ++q) {
    EXPECT_EQ(t.Vopros(q).Vopros, QStringLiteral("Вопрос %1").arg(q));
    EXPECT_EQ(t.Vopros(q).ListOtvety(0), QStringLiteral("ответ %1").arg(q));
    EXPECT_EQ(t.Vopros(q).Bally, q);
  }

  total("5");
  if (HasFatalFailure()) return;
  // The old question 6 is still in storage beyond the total of 5. Adding must clear that entry
  // instead of uncovering it, and must leave the kept question 7 as it is, which the raise to 7
  // then proves.
  DobavitVoprosM::AddQuestion();
  ASSERT_EQ(t.KolVoprosov, 6);
  EXPECT_TRUE(t.Vopros(6).Vopros.isEmpty()) << "the added question is new";
  EXPECT_TRUE(t.Vopros(6).ListOtvety(0).isEmpty());
  total("7");
  if (HasFatalFailure()) return;
  EXPECT_EQ(t.Vopros(7).Vopros, QStringLiteral("Вопрос 7"));
}

TEST_F(ParamDialog, MissingSubjectListIsReportedAndThePageStillWorks) {
  // The list is read when the dialog is built, so the file has to go after `SetUp` has written it
  // and before `Open`.
  QFile::remove(folder.File(QStringLiteral("Predmety.txt")));
  auto d = Open(ParamDialogMode::NewTest);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(folder.File(QStringLiteral("Predmety.txt"))));
  EXPECT_EQ(d->Param11()->selPredmet()->count(), 0);
  FillValid(*d);
  EXPECT_EQ(d->Param11()->Proverka(), 1) << "a subject can still be typed";
}

TEST_F(ParamDialog, ShippedSubjectListsAreReadSorted) {
  for (int lang : {0, 1}) {
    // Only the language number is switched, and it alone picks the subject list; the caption texts
    // stay Russian in both passes.
    Shell().NmJazik = lang;
    windows.messages.clear();
    auto d = Open(ParamDialogMode::NewTest);
    EXPECT_TRUE(windows.messages.isEmpty());
    QComboBox *box = d->Param11()->selPredmet();
    // The lower bound keeps the order check below from passing on an empty or nearly empty list.
    // That check compares neighbours and allows equal ones.
    ASSERT_GE(box->count(), 10);
    for (int i = 1; i < box->count(); ++i) EXPECT_LE(QString::localeAwareCompare(box->itemText(i - 1), box->itemText(i)), 0);
    EXPECT_NE(box->findText(lang == 0 ? QStringLiteral("Физика") : QStringLiteral("Physics")), -1);
  }
  // Windows-1251 with CR LF; empty lines are skipped.
  WriteBytes(folder.File(QStringLiteral("Predmety.txt")), Cp1251::Encode(QStringLiteral("Химия\r\n\r\nАлгебра\r\n")));
  // The loop ended with the English list, so the Russian one, whose file was just replaced, has to
  // be chosen again.
  Shell().NmJazik = 0;
  auto d = Open(ParamDialogMode::NewTest);
  QComboBox *box = d->Param11()->selPredmet();
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), QStringLiteral("Алгебра"));
  // A new test proposes no subject, title or password: the check makes the author choose.
  Param1 &p = *d->Param11();
  EXPECT_EQ(box->currentText(), QString());
  EXPECT_EQ(p.NameT()->text(), QString());
  EXPECT_EQ(p.TPW()->text(), QString());
  p.NameT()->setText(QStringLiteral("T"));
  p.TPW()->setText(QStringLiteral("p"));
  EXPECT_EQ(p.Proverka(), 0);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, Refusal(Txt().TxtPredmet));
}

TEST_F(ParamDialog, TypingRulesHoldForPastedText) {
  auto d = Open(ParamDialogMode::NewTest);
  QLineEdit *tpw = d->Param11()->TPW();
  QLineEdit *total = d->Param11()->txtVsegoWpr();
  tpw->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("a|b"));
  // The password goes in by the key shortcut and the total by `paste()`, so both ways past
  // ordinary typing are covered. A text with a forbidden character is refused whole: "a|b" leaves
  // the box empty, not "ab".
  QTest::keyClick(tpw, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(tpw->text().isEmpty());
  QApplication::clipboard()->setText(QStringLiteral("ab"));
  QTest::keyClick(tpw, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(tpw->text(), QStringLiteral("ab"));
  total->clear();
  QApplication::clipboard()->setText(QStringLiteral("1x2"));
  total->paste();
  EXPECT_TRUE(total->text().isEmpty());
  QApplication::clipboard()->setText(QStringLiteral("1234567"));
  total->paste();
  // Too many digits are cut rather than refused: of 1234567 the first five remain.
  EXPECT_EQ(total->text(), QStringLiteral("12345"));
}

TEST_F(ParamDialog, PageTwoChecksAndStores) {
  auto d = Open(ParamDialogMode::NewTest);
  Param2 &p = *d->Param21();
  struct Case {
    QString minutes;
    bool access;
    QString accessPassword;
    int result;
  };
  // 59 and 60 stand on either side of the limit for minutes. The last two rows show that an access
  // password is required once its box is ticked.
  const Case cases[] = {{"59", false, "", 1}, {"60", false, "", 0}, {"05", true, "", 0}, {"05", true, "k", 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.minutes.toStdString());
    // Put back to the first page each time; otherwise the page number left by an earlier refusal
    // would hide a refusal that does not turn to page 2.
    Shell().StranicaParam = 0;
    p.tMinuty()->setText(c.minutes);
    p.chParolDostupa()->SetValue(c.access ? 1 : 0);
    p.TPW2()->setText(c.accessPassword);
    EXPECT_EQ(p.Proverka(), c.result);
    if (c.result == 0) {
      EXPECT_EQ(Shell().StranicaParam, 1);
    }
  }
  p.tMinuty()->setText(QStringLiteral("60"));
  p.Proverka();
  // The refused value is left selected, so the next key typed replaces it.
  EXPECT_EQ(p.tMinuty()->selectedText(), QStringLiteral("60"));

  // Hidden boxes are stored as 0.
  p.tChasy()->setText(QStringLiteral("1"));
  p.tMinuty()->setText(QStringLiteral("5"));
  p.Naugad()->SetValue(0);
  // Ticked first and hidden afterwards by switching `Naugad` on, so the box still holds 1 when the
  // page is stored. The stored 0 shows that visibility counts, not the value left in the control.
  p.chIndex()->SetValue(1);
  p.Naugad()->SetValue(1);
  EXPECT_TRUE(p.chIndex()->isHidden());
  p.chParolDostupa()->SetValue(1);
  p.TPW2()->setText(QStringLiteral("k"));
  p.chPeresdacha()->SetValue(1);
  // Access is switched off after the password and the resit have been filled in. Both depend on
  // it, so neither may reach the test.
  p.chParolDostupa()->SetValue(0);
  p.chShowHelp()->SetValue(1);
  // The type is changed in the open test directly, without the type list. Storing must look at
  // that type and drop the help option, which belongs to training tests.
  TheTest().TypTesta = TestType::PsychologicalPoints;
  p.NewParametry();
  EXPECT_EQ(TheTest().ChIndex, 0);
  EXPECT_EQ(TheTest().ParolDostupa, QString());
  EXPECT_EQ(TheTest().PeresdachaTesta, 0);
  EXPECT_EQ(TheTest().ShowHelp, 0);
  EXPECT_EQ(TheTest().Chasy, 1);
  EXPECT_EQ(TheTest().Minuty, 5);
  EXPECT_TRUE(editor.calls.contains(QStringLiteral("DrawTimerText 01:05:00")));
}

// Whether `box` shows the whole of its text: moving the caret from its first character
// to its last does not scroll it.
bool ShowsWholeText(QLineEdit *box) {
  auto caret = [&] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
  box->setCursorPosition(0);
  const int first = caret();
  box->setCursorPosition(static_cast<int>(box->text().size()));
  const int last = caret();
  // In a box that has not scrolled, the caret travels exactly the width of the text, give or take
  // a pixel of rounding. If a 60 pixel text had scrolled in a 40 pixel box, the caret would travel
  // less and the comparison would fail.
  return qAbs(last - first - box->fontMetrics().horizontalAdvance(box->text())) <= 1 && last < box->width();
}

// A time limit read from a test file is shown whole on the second page of both dialogs,
// the hour box widened to the left for more than two digits, and stored as shown; minutes
// over 59 are shown and refused, whole, as typed ones are.
TEST_F(ParamDialog, ATimeLimitReadFromAFileIsShownWholeAndStoredAsShown) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int hours, minutes;
    // The picture shows only the last two digits of the hours: 100 is drawn as 00, 123 as 23 and
    // 2147483647 as 47. An empty `drawn` marks a row whose minutes are refused. In the boxes a
    // zero is shown as "00", while other values are not padded.
    QString shownHours, shownMinutes, drawn;
  } cases[] = {
      {12, 30, "12", "30", "12:30:00"},           {100, 0, "100", "00", "00:00:00"}, {123, 5, "123", "5", "23:05:00"},
      {kMax, 59, "2147483647", "59", "47:59:00"}, {0, 75, "00", "75", QString()},    {3, 150, "3", "150", QString()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 h %2 min").arg(c.hours).arg(c.minutes).toStdString());
    TheTest().TypTesta = TestType::Training;
    TheTest().Chasy = c.hours;
    TheTest().Minuty = c.minutes;
    auto d = Open(ParamDialogMode::OpenTest);
    Param2 &p = *d->Param21();
    Shell().StranicaParam = 1;
    EXPECT_EQ(p.tChasy()->text(), c.shownHours);
    EXPECT_EQ(p.tMinuty()->text(), c.shownMinutes);
    for (QLineEdit *box : {p.tChasy(), p.tMinuty()}) {
      EXPECT_TRUE(ShowsWholeText(box)) << box->objectName().toStdString();
      // The right edge is the same for every length, so a wider box can only have grown to the
      // left and does not run into what stands beside it.
      EXPECT_EQ(box->geometry().right(), box == p.tChasy() ? 284 : 325) << "the box ends where its page puts it";
    }
    // 29 is the width for one or two digits; only a longer number may make the box wider.
    EXPECT_EQ(p.tChasy()->width() > 29, c.shownHours.size() > 2);

    editor.calls.clear();
    if (c.drawn.isEmpty()) {
      EXPECT_EQ(p.Proverka(), 0);
      EXPECT_EQ(p.tMinuty()->selectedText(), c.shownMinutes) << "the minutes chosen whole";
      EXPECT_EQ(TheTest().Minuty, c.minutes) << "nothing stored until the teacher changes them";
      // A refused row ends here, since pages are stored only after a passed check.
      continue;
    }
    EXPECT_EQ(p.Proverka(), 1);
    p.NewParametry();
    EXPECT_EQ(TheTest().Chasy, c.hours);
    EXPECT_EQ(TheTest().Minuty, c.minutes);
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("DrawTimerText ") + c.drawn)) << editor.calls.join(u'|').toStdString();
  }

  // The collection's page shows and stores the hours of an open collection alike.
  TheTest().TypTesta = TestType::Collection;
  TheTest().NamePredmet = QStringLiteral("Физика");
  TheTest().NameTest = QStringLiteral("Сборник");
  TheTest().Parol = QStringLiteral("pw");
  TheTest().Chasy = 123;
  TheTest().Minuty = 75;
  // As with the test's dialog, the mode is read from the shell state and must be set before the
  // dialog object is built.
  Shell().FormMode = CollectionDialogMode::OpenCollection;
  frmSbornik collection;
  collection.show();
  QApplication::processEvents();
  ParamSbornik2 &page = *collection.ParamSbornik21();
  EXPECT_EQ(page.tChasy()->text(), QStringLiteral("123"));
  EXPECT_TRUE(ShowsWholeText(page.tChasy()));
  EXPECT_EQ(page.tChasy()->geometry().right(), 284);
  EXPECT_EQ(page.txtMinuty()->text(), QStringLiteral("75"));
  EXPECT_EQ(page.Proverka(), 0);
  EXPECT_EQ(page.txtMinuty()->selectedText(), QStringLiteral("75"));
  page.txtMinuty()->setText(QStringLiteral("5"));
  page.NewParametry();
  // The collection's page stores into the dialog's own variables, so the result is read there and
  // not from the open test. The hours keep all three digits, and the minutes are those typed after
  // the refusal.
  EXPECT_EQ(collection.Vars().sChasy, 123);
  EXPECT_EQ(collection.Vars().sMinuty, 5);
}

TEST_F(ParamDialog, GradeLinesAndPassMark) {
  Model().KolOcenokDefault = 4;
  Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};
  Model().TipOcenokDefault = GradeType::Digits;
  Model().TestSdanDefault = 0;
  auto d = Open(ParamDialogMode::NewTest);
  Param3 &p = *d->Param31();
  ASSERT_EQ(p.lstOcenka()->count(), 5);
  EXPECT_EQ(p.lstOcenka()->item(0)->text(), QStringLiteral("Оценка 1 => 0%"));
  EXPECT_EQ(p.lstOcenka()->item(4)->text(), QStringLiteral("Оценка 5 => 90%"));
  // Changing the type rewrites the lines at once and keeps the thresholds. The lowest grade stays
  // on top, so 1 to 5 become E to A.
  p.selTipOcenok()->setCurrentIndex(GradeType::Letters);
  EXPECT_EQ(p.lstOcenka()->item(0)->text(), QStringLiteral("Оценка E => 0%"));
  EXPECT_EQ(p.lstOcenka()->item(4)->text(), QStringLiteral("Оценка A => 90%"));
  // The threshold is the number after the arrow, even when the comment holds a percentage of its
  // own: the answer is 70, not 5.
  EXPECT_EQ(Param3::LineThreshold(QStringLiteral("Оценка B => 70% хорошо 5%")), 70);

  // Comments on with fewer comments than grades.
  Model().KolKommentDefault = 0;
  Model().KommentOcenokDefault = {QStringLiteral("плохо")};
  p.chComOcenki()->SetValue(1);
  EXPECT_EQ(p.lstOcenka()->item(0)->text(), QStringLiteral("Оценка E => 0% плохо"));
  EXPECT_EQ(p.lstOcenka()->item(1)->text(), QStringLiteral("Оценка D => 30%"));

  // Both edges of the allowed range from 1 to 100, with the nearest value outside each.
  for (const auto &[text, result] :
       std::initializer_list<std::pair<const char *, int>>{{"0", 0}, {"101", 0}, {"100", 1}, {"1", 1}}) {
    SCOPED_TRACE(text);
    p.chTestSdan()->SetValue(1);
    p.txtTestSdan()->setText(QString::fromLatin1(text));
    EXPECT_EQ(p.Proverka(), result);
  }
  // Without grades the pass mark becomes the criterion; learning mode clears it.
  p.chBezOcenok()->SetValue(1);
  EXPECT_EQ(p.chTestSdan()->Value(), 1);
  EXPECT_FALSE(p.chTestSdan()->Enabled());
  p.chBezOcenok()->SetValue(0);
  p.selRegim()->setCurrentIndex(1);
  EXPECT_EQ(p.chTestSdan()->Value(), 0);
  EXPECT_FALSE(p.chTestSdan()->Enabled());
  p.selRegim()->setCurrentIndex(0);
  EXPECT_EQ(p.chTestSdan()->Value(), 1) << "exam brings the pass mark back";

  // Points per question hide the grades and store no grades.
  p.selTipOcenok()->setCurrentIndex(GradeType::Points);
  EXPECT_TRUE(p.lstOcenka()->isHidden());
  EXPECT_FALSE(p.chShowBally()->isHidden());
  TheTest().TypTesta = TestType::Training;
  // Preset to 1, so the 0 found after storing can only come from the page.
  TheTest().NoShowRez = 1;
  p.NewParametry();
  EXPECT_EQ(TheTest().BezOcenok, 1);
  // The grade count becomes 0 although the default table still has its five thresholds, so points
  // are told apart by the stored values and not by an empty table.
  EXPECT_EQ(TheTest().KolOcenok, 0);
  EXPECT_EQ(TheTest().NoShowRez, 0);
}

// The pass mark of an open test comes through the dialog confirmed unchanged, in every
// mode: the mode is loaded before it, so learning does not clear it. Learning chosen in
// the dialog clears it, and another mode chosen after that brings back what was loaded.
TEST_F(ParamDialog, AnOpenTestKeepsItsPassMarkInEveryModeUnlessLearningIsChosen) {
  constexpr int kLearning = 1;
  const struct {
    const char *what;
    int mode, bezOcenok;
    // Each mode here differs from the one before it, as it must: a combo box sends no change
    // signal when its current item is chosen again, and the step would then test nothing.
    std::vector<int> chosen;  // modes chosen in the dialog, in order
    int stored;
  } cases[] = {
      {"exam, unchanged", 0, 0, {}, 50},
      {"learning, unchanged", kLearning, 0, {}, 50},
      {"learning without grades, unchanged", kLearning, 1, {}, 50},
      {"pupil's choice, unchanged", 2, 0, {}, 50},
      {"study, unchanged", 3, 0, {}, 50},
      {"exam, learning chosen", 0, 0, {kLearning}, 0},
      {"study, learning chosen", 3, 0, {kLearning}, 0},
      {"learning, exam chosen", kLearning, 0, {0}, 50},
      {"exam, learning and then exam chosen", 0, 0, {kLearning, 0}, 50},
      {"learning, exam and then learning chosen", kLearning, 0, {0, kLearning}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    OpenTest &t = TheTest();
    t = OpenTest();
    t.TypTesta = TestType::Training;
    t.NameTest = QStringLiteral("N");
    t.NamePredmet = QStringLiteral("S");
    t.Parol = QStringLiteral("p");
    t.KolVoprosov = 3;
    t.ResizeQuestions(3);
    t.KolOcenok = 4;
    t.ProcentOcenok = {0, 30, 50, 70, 90};
    t.BezOcenok = c.bezOcenok;
    t.RegimObuchenia = c.mode;
    t.TestSdan = 50;
    auto d = Open(ParamDialogMode::OpenTest);
    Param3 &p = *d->Param31();
    EXPECT_EQ(p.selRegim()->currentIndex(), c.mode);
    // Checked in learning mode too: loading must show the stored mark ticked and only lock it, and
    // a later OK then stores 50 again.
    EXPECT_EQ(p.chTestSdan()->Value(), 1);
    EXPECT_EQ(p.txtTestSdan()->text(), QStringLiteral("50"));
    // The box is open to the teacher only when neither learning nor the absence of grades decides
    // it.
    EXPECT_EQ(p.chTestSdan()->Enabled(), c.mode != kLearning && c.bezOcenok == 0);
    for (const int mode : c.chosen) p.selRegim()->setCurrentIndex(mode);
    d->kOK_Click();
    ASSERT_TRUE(d->IsUnloaded()) << windows.messages.size();
    EXPECT_EQ(t.TestSdan, c.stored);
    EXPECT_EQ(t.RegimObuchenia, c.chosen.empty() ? c.mode : c.chosen.back());
  }
}

TEST_F(ParamDialog, ConfirmingANewTestCreatesItAfterStoringThePages) {
  // Starting with no test open makes the change to the editor state visible after OK.
  Engine().RegimProgi = ProgramState::NoTest;
  auto d = Open(ParamDialogMode::NewTest);
  FillValid(*d);
  d->Param11()->txtSostavitelTesta()->setText(QStringLiteral("Иванова"));
  d->Param21()->tMinuty()->setText(QStringLiteral("20"));
  d->kOK_Click();
  EXPECT_TRUE(d->IsUnloaded());
  const OpenTest &t = TheTest();
  EXPECT_EQ(t.CaptionTest, QStringLiteral("Title - [] - "));
  EXPECT_EQ(t.KolVoprosov, 3);
  EXPECT_EQ(Engine().RegimProgi, ProgramState::Editor);
  EXPECT_TRUE(Model().TestModified);
  // NewTest lays the editor out before SaveParam shows the time picture.
  const int layout = editor.calls.indexOf(QStringLiteral("ApplyLayout"));
  const int timer = editor.calls.indexOf(QStringLiteral("ShowTimerPicture 1"));
  // A call that was never made has index -1, which would pass the order check below, so both calls
  // are first required to exist.
  ASSERT_GE(layout, 0);
  ASSERT_GE(timer, 0);
  EXPECT_LT(layout, timer);
  EXPECT_EQ(editor.layout.timerText, QStringLiteral("00:20:00"));

  // The settings hold the confirmed parameters, and the next new test starts from them.
  EXPECT_EQ(
      SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("SostavitelTesta"), QString()),
      QStringLiteral("Иванова"));
  // A second dialog, built after the first was confirmed, shows that author and time limit carry
  // over to the next new test.
  auto next = Open(ParamDialogMode::NewTest);
  EXPECT_EQ(next->Param11()->txtSostavitelTesta()->text(), QStringLiteral("Иванова"));
  EXPECT_EQ(next->Param21()->tMinuty()->text(), QStringLiteral("20"));
}

TEST_F(ParamDialog, RefusalsAndCancelStoreNothing) {
  TheTest() = OpenTest();
  // A known title in the open test and a cleared change flag give the last two checks something
  // that any stray store would alter.
  TheTest().NameTest = QStringLiteral("kept");
  Model().TestModified = false;
  {
    auto d = Open(ParamDialogMode::NewTest);
    d->Param11()->NameT()->setText(QStringLiteral("typed"));
    // The refused OK leaves the dialog open with the typed title still in its box, and Escape then
    // closes it without storing.
    d->kOK_Click();  // no subject, no password
    EXPECT_FALSE(d->IsUnloaded());
    EXPECT_EQ(d->Param11()->NameT()->text(), QStringLiteral("typed"));
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->IsUnloaded());
  }
  for (int mode : {ParamDialogMode::NewTest, ParamDialogMode::OpenTest})
    for (int how : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", way " << how);
      auto d = Open(mode);
      // The pages are filled so that OK would accept them. The time limit staying at 0 then shows
      // that the way of closing prevented the store, not a failed check.
      FillValid(*d);
      d->Param21()->tMinuty()->setText(QStringLiteral("20"));
      if (how == 0) d->close();  // the window manager's close request
      else if (how == 1) QTest::keyClick(d.get(), Qt::Key_F4, Qt::AltModifier);
      else d->kNO()->Click();
      EXPECT_TRUE(d->IsUnloaded());
      EXPECT_EQ(TheTest().Minuty, 0);
    }
  EXPECT_EQ(TheTest().NameTest, QStringLiteral("kept"));
  EXPECT_FALSE(Model().TestModified);
}

TEST_F(ParamDialog, InvalidGradeTableOpensTheThresholdEditorFirst) {
  Model().KolOcenokDefault = 1;
  // Two grades that begin at the same percentage make the table invalid, although page 1 is filled
  // correctly.
  Model().ProcentOcenokDefault = {0, 0};
  auto d = Open(ParamDialogMode::NewTest);
  FillValid(*d);
  bool editorShown = false;
  QTimer poll;
  // OK opens the editor as a modal window and does not return until it closes, so the test has to
  // act from inside that window's event loop. The timer must be started before the click, and it
  // stops itself before closing the window so that it acts once.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("frmOcenka") && top->isVisible()) {
        editorShown = true;
        poll.stop();
        top->close();
      }
  });
  poll.start(10);
  d->kOK_Click();
  EXPECT_TRUE(editorShown);
  // Closing the editor does not confirm the dialog: it stays open on the third page.
  EXPECT_FALSE(d->IsUnloaded());
  EXPECT_EQ(Shell().StranicaParam, 2);
  EXPECT_TRUE(TheTest().NameTest.isEmpty()) << "nothing is stored before a later OK passes";
}

// The grade page of a new test after a test with points per question, with grades, with
// no grades, and with nothing confirmed before: the controls match the grade type in
// force, and a teacher can always choose grades.
TEST_F(ParamDialog, ANewTestsGradePageOffersGradesWhateverTestCameBefore) {
  enum Before { Nothing, Points, Grades, NoGrades };
  for (const Before before : {Nothing, Points, Grades, NoGrades}) {
    SCOPED_TRACE(static_cast<int>(before));
    ModelState &m = Model();
    // Confirming a test changes the defaults for the next one, so each round sets them back;
    // otherwise its starting point would depend on the round before.
    m.TipOcenokDefault = GradeType::Digits;
    m.BezOcenokDefault = 0;
    m.TestSdanDefault = 0;
    m.RegimObucheniaDefault = 0;
    if (before != Nothing) {
      auto d = Open(ParamDialogMode::NewTest);
      FillValid(*d);
      Param3 &p = *d->Param31();
      p.selTipOcenok()->setCurrentIndex(before == Points ? GradeType::Points : GradeType::Digits);
      if (before == NoGrades) {
        p.chBezOcenok()->SetValue(1);
        // Without grades the pass mark is the criterion and has to lie between 1 and 100, or OK
        // would be refused.
        p.txtTestSdan()->setText(QStringLiteral("60"));
      }
      d->kOK_Click();
      ASSERT_TRUE(d->IsUnloaded());
      ASSERT_EQ(TheTest().TipOcenok, before == Points ? GradeType::Points : GradeType::Digits);
    }

    auto d = Open(ParamDialogMode::NewTest);
    Param3 &p = *d->Param31();
    // The grades page is not in front here, so the controls' own hidden flag is read instead of
    // `isVisible()`.
    auto shown = [](const QWidget *w) { return !w->isHidden(); };
    const bool points = before == Points, withoutGrades = before == NoGrades;
    EXPECT_EQ(shown(p.selTipOcenok()), !withoutGrades) << "the grade-type list";
    EXPECT_EQ(p.selTipOcenok()->currentIndex(), points ? GradeType::Points : GradeType::Digits);
    EXPECT_EQ(shown(p.chShowBally()), points);
    EXPECT_EQ(shown(p.lstOcenka()), !points && !withoutGrades);
    EXPECT_EQ(shown(p.chBezOcenok()), !points);
    EXPECT_EQ(p.chBezOcenok()->Value(), withoutGrades ? 1 : 0);
    EXPECT_EQ(p.chTestSdan()->Enabled(), !withoutGrades) << "the pass mark is a choice unless it is the criterion";

    // The teacher chooses grades in digits.
    if (withoutGrades) p.chBezOcenok()->SetValue(0);
    ASSERT_TRUE(shown(p.selTipOcenok()));
    p.selTipOcenok()->setCurrentIndex(GradeType::Digits);
    EXPECT_TRUE(shown(p.lstOcenka()));
    // Five lines even after a points test, which stores a grade count of 0: that 0 must not empty
    // the default table.
    EXPECT_EQ(p.lstOcenka()->count(), 5);
    EXPECT_TRUE(shown(p.chBezOcenok()));
    EXPECT_EQ(p.chBezOcenok()->Value(), 0);
    EXPECT_TRUE(shown(p.kChangeOcenki()));
    EXPECT_TRUE(p.chTestSdan()->Enabled());
    FillValid(*d);
    d->kOK_Click();
    ASSERT_TRUE(d->IsUnloaded());
    EXPECT_EQ(TheTest().TipOcenok, GradeType::Digits);
    EXPECT_EQ(TheTest().BezOcenok, 0);
    EXPECT_EQ(TheTest().KolOcenok, 4) << "the new test is graded";
  }
}

// Every point of a page that no control covers shows the face colour the dialogs and their
// check boxes and buttons are painted in, on the test's dialog and the collection's.
TEST_F(ParamDialog, ThePagesOfBothDialogsStandInTheFaceColour) {
  const QColor face(0xD4, 0xD0, 0xC8);
  // Works for either dialog: `show` turns to page `n`, and the picture is taken of the whole
  // dialog, so points of a page are mapped to dialog coordinates before their colour is read.
  const auto expectFace = [&](QWidget &dialog, const std::function<void(int)> &show, const QList<QWidget *> &pages) {
    for (int n = 0; n < pages.size(); ++n) {
      show(n);
      QApplication::processEvents();
      const QImage shot = dialog.grab().toImage();
      QWidget *page = pages[n];
      ASSERT_TRUE(page->isVisible()) << page->objectName().toStdString();
      int free = 0, other = 0;
      for (int y = 1; y < page->height(); y += 6)
        for (int x = 1; x < page->width(); x += 6) {
          // Points are sampled every 6 pixels, and those under a child control are left out, as
          // controls paint themselves.
          if (page->childAt(x, y)) continue;
          ++free;
          if (shot.pixelColor(page->mapTo(&dialog, QPoint(x, y))) != face) ++other;
        }
      // Makes sure enough bare page was sampled; with no free points the colour check would pass
      // without having looked at anything.
      EXPECT_GT(free, 100) << page->objectName().toStdString();
      EXPECT_EQ(other, 0)
          << page->objectName().toStdString() << ": "
          << shot.pixelColor(page->mapTo(&dialog, QPoint(page->width() - 2, page->height() - 2))).name().toStdString();
    }
  };
  auto d = Open(ParamDialogMode::NewTest);
  expectFace(*d, [&](int n) { d->ShowParam(n); }, {d->Param11(), d->Param21(), d->Param31()});
  d.reset();
  Shell().FormMode = 0;
  frmSbornik collection;
  collection.show();
  expectFace(collection, [&](int n) { collection.ShowParam(n); },
             {collection.ParamSbornik11(), collection.ParamSbornik21(), collection.Param31()});
}

namespace {

// Runs `steps` on the modal window `name` once the program has shown it (within five
// seconds).
void WhenShown(const QString &name, const std::function<void(QWidget &)> &steps) {
  auto *poll = new QTimer;
  auto *deadline = new QElapsedTimer;
  deadline->start();
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, name, steps] {
    QWidget *w = QApplication::activeModalWidget();
    const bool there = w && w->objectName() == name;
    if (!there && deadline->elapsed() < 5000) return;
    // Stopped before the steps run, because they spin event loops of their own and the timer would
    // otherwise start them again. It is deleted later, as this code runs in its own signal.
    poll->stop();
    poll->deleteLater();
    delete deadline;
    if (!there) {
      ADD_FAILURE() << "no " << name.toStdString();
      return;
    }
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    steps(*w);
  });
  poll->start(5);
}

// A real click on line `row` of `list`.
void ClickLine(QListWidget *list, int row) {
  // The item's rectangle is given in viewport coordinates, so the click has to go to the viewport
  // and not to the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A real click on a skinned button, which acts once its press has been shown.
void Press(usrKnopka *button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  // Firing the button's timer by name runs its action without waiting. If the action opens a modal
  // window, this call returns only when that window has closed.
  AppTimer::FireByName(QStringLiteral("tmrKnopka"));
}

// The row of `caption` in `list`.
int RowOf(const QListWidget *list, const QString &caption) {
  const QList<QListWidgetItem *> found = list->findItems(caption, Qt::MatchExactly);
  // An empty caption finds the first empty line, which the tests use to reach a separator; -1
  // means no such line.
  return found.isEmpty() ? -1 : list->row(found.first());
}

}  // namespace

// Reached from the File menu (a new test), the Test menu (the open test) and the File
// menu's collection item, each caption list opens with no line chosen and the help strip
// empty, and Enter does nothing; a line is chosen by an arrow key or a click, and then the
// strip shows its help and Enter goes to its parameter.
TEST_F(ParamDialog, CaptionListsChooseNoLineUntilTheUserDoes) {
  ProgramMenus::AfterStartUp();
  // Real dialogs are needed here, since a menu command has to bring up the actual window for
  // `WhenShown` to find.
  RecordingWindows shown{RecordingWindows::Dialogs::Real};
  TheTest().TypTesta = TestType::Training;
  TheTest().KolVoprosov = 4;
  struct Case {
    const char *window;
    int menu, item;
    QString firstLine;
  };
  const Case cases[] = {{"frmParam", 0, 0, Txt().TxtTipTesta},
                        {"frmParam", 1, 0, Txt().TxtTipUchrezhdeniya},
                        {"frmSbornik", 0, 13, QStringLiteral("Выбор папки")}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.menu << "," << c.item);
    // Set by the steps and checked after the menu call, so the test cannot pass when the window
    // never came up.
    bool seen = false;
    WhenShown(QLatin1String(c.window), [&](QWidget &w) {
      seen = true;
      // Exactly one of the two casts succeeds, and `param` being null then means the collection's
      // dialog. That dialog is given an empty help text on both sides, so its strip checks hold
      // trivially.
      auto *param = qobject_cast<frmParam *>(&w);
      auto *sbornik = qobject_cast<frmSbornik *>(&w);
      QListWidget *list = param ? param->lstParam(0) : sbornik->lstParam();
      QLineEdit *title = param ? param->Param11()->NameT() : sbornik->ParamSbornik21()->NameT();
      const auto help = [&] { return param ? param->lblInfo()->text() : QString(); };
      const auto helpOf = [&](const QString &caption) {
        // The strip drops a colon at the end of the caption, but the help is looked up by the
        // caption with its colon.
        return param
                   ? (caption.endsWith(u':') ? caption.chopped(1) : caption) + QStringLiteral(" - ") + frmParam::HelpText(caption)
                   : QString();
      };
      ASSERT_TRUE(list->hasFocus());
      EXPECT_TRUE(list->selectedItems().isEmpty());
      EXPECT_EQ(list->currentRow(), -1) << "the focus makes no line current";
      EXPECT_TRUE(help().isEmpty());
      EXPECT_EQ(param ? param->ParamNom() : -1, -1);
      QTest::keyClick(list, Qt::Key_Return);
      EXPECT_TRUE(list->hasFocus()) << "Enter on no chosen line does nothing";
      EXPECT_EQ(Shell().StranicaParam, 0);

      // The first arrow key chooses the first line.
      QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(list->currentRow(), 0);
      EXPECT_EQ(list->item(0)->text(), c.firstLine);
      EXPECT_EQ(help(), helpOf(c.firstLine));
      QTest::keyClick(list, Qt::Key_Return);
      EXPECT_FALSE(list->hasFocus()) << "Enter goes to the chosen line's parameter";

      const int titleRow = RowOf(list, Txt().TxtNazvanieTesta);
      ClickLine(list, titleRow);
      EXPECT_EQ(list->currentRow(), titleRow);
      EXPECT_EQ(help(), helpOf(Txt().TxtNazvanieTesta));
      QTest::keyClick(list, Qt::Key_Return);
      EXPECT_TRUE(title->hasFocus());

      const int empty = RowOf(list, QString());
      ClickLine(list, empty);
      EXPECT_TRUE(help().isEmpty()) << "an empty line clears the strip";
      QTest::keyClick(list, Qt::Key_Return);
      EXPECT_TRUE(list->hasFocus()) << "Enter on an empty line does nothing";
      // Closes the dialog so that the menu call below can return.
      Press(param ? param->kNO() : sbornik->kNO());
    });
    Port<MenuCommands>::Get().MyMenuPress(c.menu, c.item);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// The grades page's two editors, reached by its buttons in the dialog that the File menu
// opens: each opens with no line chosen; "+" and "-" right after opening leave a state in
// which a click or an arrow key chooses a line, and then the label and the box follow it.
TEST_F(ParamDialog, GradeEditorsChooseNoLineUntilTheUserDoes) {
  ProgramMenus::AfterStartUp();
  RecordingWindows shown{RecordingWindows::Dialogs::Real};
  // The highest index once more: 1 goes with two comments.
  Model().KolKommentDefault = 1;
  Model().KommentOcenokDefault = {QStringLiteral("слабо"), QStringLiteral("хорошо")};
  using Steps = std::function<void(GradeListEditor &, QListWidget *, QLineEdit *)>;
  // Opens an editor by `button` of the grades page and runs `steps` on it, then closes it.
  const auto edit = [](usrKnopka *button, const QString &name, const Steps &steps) {
    bool seen = false;
    WhenShown(name, [&](QWidget &w) {
      seen = true;
      auto &ed = static_cast<GradeListEditor &>(w);
      auto *list = w.findChild<QListWidget *>();
      auto *box = w.findChild<QLineEdit *>();
      EXPECT_TRUE(list->selectedItems().isEmpty());
      EXPECT_EQ(list->currentRow(), -1);
      EXPECT_TRUE(box->isHidden());
      steps(ed, list, box);
      // Left by the No button, so nothing done in one editor reaches the next, and each starts
      // from the same lists.
      Press(ed.kNO());
    });
    // Runs the whole visit: the press opens the editor, the steps scheduled above work on it, and
    // only after it has closed does the press return.
    Press(button);
    EXPECT_TRUE(seen) << name.toStdString();
  };
  const QString grade = Txt().TxtOcenka;
  bool seen = false;
  WhenShown(QStringLiteral("frmParam"), [&](QWidget &w) {
    seen = true;
    auto &d = static_cast<frmParam &>(w);
    QListWidget *captions = d.lstParam(0);
    // The grades page is reached as a user would, by its caption and Enter, before its buttons are
    // pressed.
    ClickLine(captions, RowOf(captions, grade));
    QTest::keyClick(captions, Qt::Key_Return);
    ASSERT_EQ(Shell().StranicaParam, 2);
    Param3 &page = *d.Param31();

    // Thresholds 0, 30, 50, 70 and 90 %: "+" then a click on the lowest line and on the third.
    edit(page.kChangeOcenki(), QStringLiteral("frmOcenka"), [&](GradeListEditor &ed, QListWidget *list, QLineEdit *box) {
      EXPECT_EQ(ed.Label1()->text(), grade);
      Press(ed.kPlus());
      EXPECT_EQ(list->count(), 6);
      EXPECT_TRUE(list->selectedItems().isEmpty()) << "no line is highlighted";
      EXPECT_EQ(ed.Label1()->text(), grade);
      EXPECT_TRUE(box->isHidden());
      ClickLine(list, 0);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 1"));
      EXPECT_TRUE(box->isHidden()) << "the lowest grade's percentage is not edited";
      ClickLine(list, 2);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 3"));
      EXPECT_FALSE(box->isHidden());
      // The third line still has its threshold of 50 after "+", so the new line did not shift the
      // ones before it.
      EXPECT_EQ(box->text(), QStringLiteral("50"));
      Press(ed.kPlus());
      EXPECT_EQ(list->currentRow(), 2) << "the chosen line stays chosen";
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 3"));
    });
    // "-" then the arrow keys.
    edit(page.kChangeOcenki(), QStringLiteral("frmOcenka"), [&](GradeListEditor &ed, QListWidget *list, QLineEdit *box) {
      Press(ed.kMinus());
      // Five lines less one. The two lines added in the previous visit are gone, as it was closed
      // without accepting.
      EXPECT_EQ(list->count(), 4);
      EXPECT_TRUE(list->selectedItems().isEmpty());
      EXPECT_EQ(ed.Label1()->text(), grade);
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 1"));
      QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 2"));
      EXPECT_EQ(box->text(), QStringLiteral("30"));
    });

    // The comments: "-" leaves no line chosen and the box hidden; "+" chooses the line it adds.
    QTest::mouseClick(page.chComOcenki(), Qt::LeftButton, {}, QPoint(8, 12));
    ASSERT_EQ(page.chComOcenki()->Value(), 1);
    edit(page.kComChange(), QStringLiteral("frmOcenkaKoment"), [&](GradeListEditor &ed, QListWidget *list, QLineEdit *box) {
      EXPECT_TRUE(ed.Label1()->text().isEmpty());
      Press(ed.kMinus());
      // One of the two comments is left, and it is the first, as the text in the box shows below.
      EXPECT_EQ(list->count(), 1);
      EXPECT_TRUE(list->selectedItems().isEmpty());
      EXPECT_TRUE(box->isHidden());
      ClickLine(list, 0);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 1"));
      EXPECT_FALSE(box->isHidden());
      EXPECT_EQ(box->text(), QStringLiteral("слабо"));
    });
    edit(page.kComChange(), QStringLiteral("frmOcenkaKoment"), [&](GradeListEditor &ed, QListWidget *list, QLineEdit *box) {
      Press(ed.kPlus());
      // Rows 0 and 1 hold the two comments, so the added line is row 2 and belongs to grade 3.
      // That both are there again shows the earlier "-" was dropped.
      EXPECT_EQ(list->currentRow(), 2);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 3"));
      EXPECT_FALSE(box->isHidden());
      EXPECT_TRUE(box->hasFocus());
      ClickLine(list, 1);
      EXPECT_EQ(ed.Label1()->text(), grade + QStringLiteral(" 2"));
      EXPECT_EQ(box->text(), QStringLiteral("хорошо"));
    });
    // Ends the outer dialog, which the menu call below is waiting for.
    Press(d.kNO());
  });
  Port<MenuCommands>::Get().MyMenuPress(0, 0);
  EXPECT_TRUE(seen);
  EXPECT_EQ(Model().KommentOcenokDefault, (QStringList{QStringLiteral("слабо"), QStringLiteral("хорошо")}))
      << "closed without Accept";
}
