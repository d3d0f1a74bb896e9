// The results viewer window in every mode, its wrong-answers selector, keys and closing
// (also with the focus in the page), and the results table page compared with golden pages.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "PagesSetup.h"
#include "ProgramMenus.h"
#include "ResultsSamples.h"
#include "ViewerSteps.h"
#include "app/CommandPorts.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "platform/AppTimer.h"
#include "platform/WebView.h"
#include "results/ShowNevernyeOtvetyM.h"
#include "results/ShowTablicaRezM.h"
#include "results/frmChangeRezultat.h"
#include "results/frmRezultat.h"

namespace {

// The menu commands that the viewer's keys run, recorded as "menu item".
struct RecordedCommands : NoMenuCommands {
  void MyMenuPress(int menu, int item) override { calls << QString::number(menu) + u' ' + QString::number(item); }
  QStringList calls;
  ScopedPort<MenuCommands> port{this};
};

void OpenResults(const ResultsFileContent &c, const QString &name = QStringLiteral("/home/t/7а.rez")) {
  ResultsState &r = Results();
  ResultsFileContent copy = c;
  r.PutFileContent(std::move(copy));
  r.NameFileRez = name;
}

frmRezultat *Open(int mode, const QString &owner = QString()) {
  Shell().FormMode = mode;
  frmRezultat::Open(owner);
  return frmRezultat::Current();
}

QString Enabled() {
  QString s;
  const MenuRecord &record = Shell().MenuBar[8];
  for (int i = 0; i <= 7; ++i)
    if (record.Enabled[static_cast<size_t>(i)]) s += QString::number(i);
  return s;
}

void Key(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &e);
}

// Wrong answers at the run positions `wrong` of a run of eight choice questions.
void WrongAt(RunRoom &room, const QList<int> &wrong) {
  QList<int> run;
  for (int i = 0; i < 8; ++i) run << room.AddChoice(3, {1});
  RunOf(run);
  std::vector<int> &listed = Results().NevernyeOtvety;
  listed.assign(9, 0);
  for (int p : wrong) listed[static_cast<size_t>(p)] = 1;
  listed[0] = static_cast<int>(wrong.size());
}

// A key as the window system hands it to the control of `w` that has the focus.
void TypedKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(w->windowHandle(), key, mods);
}

// The viewer's page loaded and clicked into, as a teacher does before selecting: the
// engine's widget inside the view then has the keys.
::testing::AssertionResult ClickedIntoThePage(frmRezultat *w) {
  if (!QTest::qWaitForWindowActive(w)) return ::testing::AssertionFailure() << "the viewer is not active";
  WebView *view = w->Web()->Browser();
  if (!QTest::qWaitFor([view] { return !view->IsLoading() && view->focusProxy(); }, 30000))
    return ::testing::AssertionFailure() << "the page did not load";
  const QPoint inside = view->mapTo(w, QPoint(view->width() / 2, view->height() - 10));
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inside);
  if (!QTest::qWaitFor([view] { return QApplication::focusWidget() == view->focusProxy(); }))
    return ::testing::AssertionFailure() << "the page has not the focus: " << QApplication::focusWidget();
  return ::testing::AssertionSuccess();
}

// The clipboard's text once the engine has written it, or empty after `waitMs`.
QString ClipboardText(int waitMs) {
  if (QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, waitMs))
    return QGuiApplication::clipboard()->text();
  return QString();
}

// The text of the page on screen as the engine has it; empty when it did not answer.
QString PageText(WebView *view) {
  // The reply is kept in shared state: it may come after the test gave up on it.
  auto text = std::make_shared<std::optional<QString>>();
  view->page()->toPlainText([text](const QString &t) { *text = t; });
  if (!QTest::qWaitFor([&] { return text->has_value(); }, 10000)) return QString();
  return **text;
}

QStringList Entries(QComboBox *box) {
  QStringList s;
  for (int i = 0; i < box->count(); ++i) s << box->itemText(i);
  return s;
}

}  // namespace

TEST(ResultsViewer, EachModeOpensWithItsPageCaptionAndItems) {
  struct Case {
    int mode;
    int noOpenWithoutPassword;
    QString caption;
    QString enabled;
    bool copying;
  };
  RunRoom room;
  FixedFolders();
  const auto &bar = Shell().MenuBar;
  const QList<Case> cases = {
      {-1, 0, QStringLiteral("Результаты тестирования [7а.rez]"), QStringLiteral("0"), false},
      {-1, 1, QStringLiteral("Результаты тестирования [7а.rez]"), QStringLiteral("1234567"), true},
      {-3, 0, QStringLiteral("Результаты тестирования []"), QStringLiteral("1234567"), true},
      {-2, 1, bar[1].Caption[15], QString(), false},
      {-5, 1, bar[1].Caption[10], QStringLiteral("6"), true},
      // A protected file read last unlocks nothing outside the table of that file.
      {-6, 1, Txt().TxtPokazatVseVoprosy, QStringLiteral("6"), true},
      {-4, 1, QString(), QStringLiteral("0"), false},
  };
  for (const Case &c : cases) {
    ResultsFileContent f = Samples::GradedFile();
    f.RezNoOpenBezPW = c.noOpenWithoutPassword;
    OpenResults(f);
    Results().lstNameFile = {QStringLiteral("/stale.rez")};
    frmRezultat *w = Open(c.mode);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nRaznoe, c.mode);
    EXPECT_EQ(w->CaptionText(), c.caption) << c.mode;
    EXPECT_EQ(Enabled(), c.enabled) << c.mode;
    EXPECT_EQ(w->Web()->SelCopyText(), c.copying) << c.mode;
    EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmRezultat"));
    EXPECT_EQ(Results().ResultsViewOpen, 1);
    if (c.mode == -1 || c.mode == -3) {
      EXPECT_EQ(w->Web()->LastHtml(), ShowTablicaRezM::TablicaRezHtml());
    }
    if (c.mode == -1 || c.mode == -3) {
      EXPECT_EQ(Results().ViewerHtml, w->Web()->LastHtml());
    }
    if (c.mode == -4) {
      EXPECT_EQ(w->Web()->Loads(), 0);
    }
    EXPECT_FALSE(Results().lstNameFile.contains(QStringLiteral("/stale.rez"))) << "the files of an earlier table go";
    // Only a new table, whose header is in no file yet, asks before it closes; No lets it go.
    room.windows.messages.clear();
    room.windows.answers = {7};
    w->RequestClose();
    EXPECT_EQ(room.windows.messages.size(), c.mode == -3 ? 1 : 0) << c.mode;
    EXPECT_EQ(frmRezultat::Current(), nullptr) << c.mode;
    room.windows.answers.clear();
  }
}

TEST(ResultsViewer, ClosingGivesTheOwnerBackAndEmptiesTheResultsList) {
  struct Case {
    int mode;
    QString active;
  };
  RunRoom room;
  FixedFolders();
  WrongAt(room, {3});
  for (const Case &c : {Case{-1, QString()}, Case{-2, QString()}, Case{-5, QString()}, Case{-6, QStringLiteral("frmTest")},
                        Case{0, QStringLiteral("frmTest")}, Case{3, QStringLiteral("frmTest")}}) {
    OpenResults(Samples::GradedFile());
    frmRezultat *w = Open(c.mode, c.active);
    ASSERT_FALSE(Results().lstAlfavit.isEmpty());
    Key(w, Qt::Key_Escape);
    EXPECT_EQ(frmRezultat::Current(), nullptr) << c.mode;
    EXPECT_EQ(Shell().ActiveFormName, c.active) << c.mode;
    EXPECT_TRUE(Results().lstAlfavit.isEmpty()) << c.mode;
    EXPECT_EQ(Results().ResultsViewOpen, 0);
  }
}

TEST(ResultsViewer, EscAndAltF4CloseButCtrlEscAndAltEscDoNot) {
  RunRoom room;
  OpenResults(Samples::GradedFile());
  frmRezultat *w = Open(-1);
  Key(w, Qt::Key_Escape, Qt::ControlModifier);
  Key(w, Qt::Key_Escape, Qt::AltModifier);
  EXPECT_EQ(frmRezultat::Current(), w);
  Key(w, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(frmRezultat::Current(), nullptr);
  w = Open(-1);
  Key(w, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(frmRezultat::Current(), nullptr);
  w = Open(-1);
  Shell().MenuBar[8].Enabled[9] = true;
  Port<ViewerWindows>::Get().CloseViewer();
  EXPECT_EQ(frmRezultat::Current(), nullptr) << "the menu's Exit";
}

// With the focus in the page, clicked into as a teacher does, Esc closes the viewer in every
// mode, while Ctrl+Esc and Alt+Esc do not; where copying is allowed the page's own keys
// select and copy, where it is not they reach the page not at all.
TEST(ResultsViewer, EscInThePageClosesTheViewerInEveryModeAndCopyingKeysStayThePages) {
  struct Case {
    const char *what;
    int mode;
    QString password;
    bool copying;
    bool passwordGiven = false;  // in the viewer, once its page is shown
  };
  const QList<Case> cases = {
      {"a file with a password, not yet given", -1, QStringLiteral("qwe"), false},
      {"a file with a password, given in the viewer", -1, QStringLiteral("qwe"), true, true},
      {"a file without a password", -1, QString(), true},
      {"new results", -3, QStringLiteral("qwe"), true},
      {"the whole test", -2, QStringLiteral("qwe"), false},
      {"the printable test", -5, QStringLiteral("qwe"), true},
      {"the answer sheet", -6, QStringLiteral("qwe"), true},
      {"the wrong answers", 0, QStringLiteral("qwe"), false},
  };
  RunRoom room;
  FixedFolders();
  WrongAt(room, {3});
  // New results ask before they close: No lets them go.
  room.windows.answer = 7;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ResultsFileContent f = Samples::GradedFile();
    f.RezParol = c.password;
    f.RezNoOpenBezPW = 0;
    OpenResults(f);
    frmRezultat *w = Open(c.mode, c.mode == 0 || c.mode == -6 ? QStringLiteral("frmTest") : QString());
    ASSERT_NE(w, nullptr);
    if (c.passwordGiven) {
      ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Web()->Browser()->IsLoading(); }, 30000));
      Port<ViewerWindows>::Get().MenuEnabled();
    }
    ASSERT_EQ(w->Web()->SelCopyText(), c.copying);
    ASSERT_TRUE(ClickedIntoThePage(w));

    QGuiApplication::clipboard()->clear();
    TypedKey(w, Qt::Key_A, Qt::ControlModifier);
    TypedKey(w, Qt::Key_C, Qt::ControlModifier);
    const QString copied = ClipboardText(c.copying ? 10000 : 1000);
    if (c.copying) {
      const QString shown = PageText(w->Web()->Browser()).simplified();
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_EQ(copied.simplified(), shown) << "Ctrl+A and Ctrl+C copy the whole page";
    } else EXPECT_TRUE(copied.isEmpty()) << qPrintable(copied);

    TypedKey(w, Qt::Key_Escape, Qt::ControlModifier);
    TypedKey(w, Qt::Key_Escape, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(frmRezultat::Current(), w) << "Ctrl+Esc and Alt+Esc leave the viewer open";
    ASSERT_EQ(QApplication::focusWidget(), w->Web()->Browser()->focusProxy());
    TypedKey(w, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return frmRezultat::Current() == nullptr; })) << "Shift+Esc closes it";
    if (frmRezultat::Current()) frmRezultat::Current()->RequestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// File > "Создать результат" with the header filled in and accepted: the new file's header
// is in no file yet, so Esc in the viewer asks Yes/No/Cancel before it is thrown away.
TEST(ResultsViewer, EscOverANewFileWithItsHeaderAsksBeforeItIsLost) {
  struct Case {
    const char *what;
    int answer;
    bool saveDialogGivesAName;
    bool closes;
  };
  const Case cases[] = {
      {"Yes saves the new file and closes", 6, true, true},
      {"Yes with the save dialog cancelled stays", 6, false, false},
      {"No closes without saving", 7, false, true},
      {"Cancel stays", 2, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RunRoom room;
    FixedFolders();
    ProgramMenus::AfterStartUp();
    TheTest().NameTest = QStringLiteral("Дроби");
    TheTest().NameFileTest = room.folder.File(QStringLiteral("Дроби.brv"));
    ASSERT_TRUE(ViewerSteps::NewResultsFileAccepted());
    frmRezultat *w = frmRezultat::Current();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->nRaznoe, -3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    const QString path = room.folder.File(QStringLiteral("7а.rez"));
    room.windows.answers = {c.answer};
    if (c.saveDialogGivesAName) room.windows.dialogPaths = {path};
    TypedKey(w, Qt::Key_Escape);
    ASSERT_EQ(room.windows.messages.size(), 1);
    EXPECT_EQ(room.windows.messages[0].kind, 3);
    EXPECT_EQ(room.windows.messages[0].text, QStringLiteral("Результаты изменены. Сохранить изменения?"));
    EXPECT_EQ(room.windows.dialogCalls.size(), c.answer == 6 ? 1 : 0) << "Yes asks for the new file's name";
    EXPECT_EQ(frmRezultat::Current() == nullptr, c.closes);
    EXPECT_EQ(QFile::exists(path), c.saveDialogGivesAName);
    if (c.saveDialogGivesAName) {
      ResultsFileContent saved;
      ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved), 0);
      EXPECT_EQ(saved.RezNameShkoly, QStringLiteral("Школа №1"));
      EXPECT_EQ(saved.RezNomerKlassa, QStringLiteral("7"));
      EXPECT_EQ(saved.RezFioUchitelya, QStringLiteral("Иванова"));
      EXPECT_EQ(saved.RezNameTest, QStringLiteral("Дроби"));
      EXPECT_EQ(saved.RezParol, QStringLiteral("pw"));
      EXPECT_TRUE(saved.Rows.isEmpty());
    }
    if (c.closes) continue;
    // What stays is the new table, still waiting: asked again, No lets it go.
    EXPECT_EQ(w->CaptionText(), QStringLiteral("Результаты тестирования []"));
    room.windows.answers = {7};
    TypedKey(w, Qt::Key_Escape);
    EXPECT_EQ(room.windows.messages.size(), 2);
    EXPECT_EQ(frmRezultat::Current(), nullptr);
  }
}

TEST(ResultsViewer, HotkeysRunTheirItemsOnlyWhileEnabled) {
  RunRoom room;
  ResultsFileContent f = Samples::GradedFile();
  f.RezNoOpenBezPW = 0;
  OpenResults(f);
  RecordedCommands commands;
  frmRezultat *w = Open(-1);
  Key(w, Qt::Key_S, Qt::ControlModifier);
  Key(w, Qt::Key_D, Qt::ControlModifier);
  Key(w, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(commands.calls.isEmpty()) << "nothing before the password";
  Port<ViewerWindows>::Get().MenuEnabled();
  EXPECT_EQ(Enabled(), QStringLiteral("1234567"));
  Key(w, Qt::Key_S, Qt::ControlModifier);
  Key(w, Qt::Key_D, Qt::ControlModifier);
  Key(w, Qt::Key_E, Qt::ControlModifier);
  Key(w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(commands.calls, (QStringList{QStringLiteral("8 4"), QStringLiteral("8 2"), QStringLiteral("8 7")}));
  w->RequestClose();
}

TEST(ResultsViewer, WrongAnswersSelector) {
  struct Case {
    QList<int> wrong;
    int mode;
    QStringList entries;
    QString selected;
    bool enabled;
    int shown;
  };
  const QList<Case> cases = {
      {{3, 7}, 7, {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("все")}, QStringLiteral("7"), true, 7},
      {{3, 7}, 0, {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("все")}, QStringLiteral("все"), true, 0},
      {{5}, 5, {QStringLiteral("5")}, QStringLiteral("5"), false, 0},
  };
  for (const Case &c : cases) {
    RunRoom room;
    FixedFolders();
    WrongAt(room, c.wrong);
    frmRezultat *w = Open(c.mode, QStringLiteral("frmTest"));
    EXPECT_EQ(Entries(w->SelNmWpr()), c.entries);
    EXPECT_EQ(w->SelNmWpr()->currentText(), c.selected);
    EXPECT_EQ(w->SelNmWpr()->isEnabled(), c.enabled);
    EXPECT_EQ(w->CaptionText(), QStringLiteral("Неверные ответы"));
    EXPECT_EQ(Enabled(), QString());
    EXPECT_EQ(w->Web()->LastHtml(), ShowNevernyeOtvetyM::WrongAnswersHtml(c.shown));
    if (c.entries.size() > 1) {
      w->SelNmWpr()->setCurrentIndex(0);
      EXPECT_EQ(w->Web()->LastHtml(), ShowNevernyeOtvetyM::WrongAnswersHtml(c.wrong[0]));
    }
    w->RequestClose();
  }
}

TEST(WrongAnswersPage, OneOrAllBlocksInRunOrder) {
  RunRoom room;
  FixedFolders(0);
  WrongAt(room, {2, 5, 7});
  const QString head =
      PageSkeleton::Prologue() +
      QStringLiteral(
          "<base href='file:///t/'><style type='text/css'> .vopros{padding:0px; border:solid 3px white; float:left; "
          "color:#004080; text-decoration:none; font-size:23px; font-family:Times New Roman;} .text{color:black; "
          "font-size:18px; font-family:Times New Roman;} html, body {margin:0px; padding:0px;}</style></head>"
          "<body bgcolor='white'>");
  const QString tail = QStringLiteral("</td></table></center><table style='margin-top:50px; border:0px;'></table></body></html>");
  using ShowNevernyeOtvetyM::VoprosSOtvetamiHTML;
  using ShowNevernyeOtvetyM::WrongAnswersHtml;
  EXPECT_EQ(WrongAnswersHtml(0), head + VoprosSOtvetamiHTML(2) + QStringLiteral("<hr>") + VoprosSOtvetamiHTML(5) +
                                     QStringLiteral("<hr>") + VoprosSOtvetamiHTML(7) + tail);
  EXPECT_EQ(WrongAnswersHtml(4), head + VoprosSOtvetamiHTML(4) + tail) << "a position given directly is shown";
  EXPECT_EQ(WrongAnswersHtml(9), head + tail) << "a position past the run shows no block";
}

TEST(ResultsTablePage, GoldenPages) {
  struct Case {
    int language;
    int typTesta;
    int tipOcenok;
    int bezOcenok;
    const char *golden;
  };
  const QList<Case> cases = {
      {0, 0, 0, 0, "table_graded_ru.html"},
      {0, 0, 0, 1, "table_ungraded_ru.html"},
      {1, 1, 0, 0, "table_psychological_en.html"},
      {0, 0, 2, 0, "table_points_ru.html"},
  };
  for (const Case &c : cases) {
    RunRoom room(c.language);
    ResultsFileContent f = Samples::GradedFile();
    f.RezTypTesta = c.typTesta;
    f.RezTipOcenok = c.tipOcenok;
    f.RezBezOcenok = c.bezOcenok;
    f.Rows << QStringLiteral("Яковлев<script>alert(1)</script>") + ResultRows::Cell() + QStringLiteral(" 5");
    OpenResults(f);
    ExpectGolden(ShowTablicaRezM::TablicaRezHtml(), QString::fromLatin1(c.golden));
  }
}

TEST(ResultsTablePage, RowsOutsideTheGrammarAreShownAsText) {
  const QString cell = ResultRows::Cell();
  const QString link = QStringLiteral(" <a class='lnk' href='http://www.prov065098'>Проверить ответ(ы)</a>");
  struct Case {
    QString row;
    bool kept;
  };
  const QList<Case> cases = {
      {QStringLiteral("Ab") + cell + QStringLiteral(" 4") + link + cell + QStringLiteral("70") + cell + QStringLiteral("d"),
       true},
      {ResultRows::Placeholder(QStringLiteral("Ab"), 0, 0), true},
      {ResultRows::Placeholder(QStringLiteral("Ab"), 1, 0), true},
      {QStringLiteral("Ab") + cell + QStringLiteral(" 4 <a href='http://www.rez1'>x</a>"), false},
      {QStringLiteral("Ab") + cell + QStringLiteral("<img src=x>"), false},
      {QStringLiteral("Ab") + cell + QStringLiteral(" 4") + link + QStringLiteral("<b>"), false},
      {QStringLiteral("Ab</td><td>x"), false},
      {QStringLiteral("Ab & Co"), false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ResultRows::ShownRow(c.row), c.kept ? c.row : c.row.toHtmlEscaped()) << c.row.toStdString();
}
