// The testing window as a pupil uses it: opened from the start page over the main window,
// pages in its web view, answers by links, keyboard and the on-screen keys, the pause
// after an answer, the countdown, the end page, the exam sheet, and closing a run.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWebEngineView>
#include <QWindow>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "ClassTests.h"
#include "PageClicker.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageWindows.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "editor/frmFormaEditor.h"
#include "engine/KeyPanel.h"
#include "engine/PrinyatOtvetM.h"
#include "engine/TestingWindow.h"
#include "engine/frmTest.h"
#include "engine/usrVvodOtvet.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "platform/AppTimer.h"
#include "platform/NumberText.h"
#include "shell/MainWindowSteps.h"
#include "shell/NewJazykM.h"
#include "shell/frmForma.h"

namespace {

// Types `s` into `w` key by key, Cyrillic letters too.
void Type(QWidget *w, const QString &s) {
  for (const QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  if (frmTest *w = frmTest::Current()) w->Sync();
}

void ClickButton(usrKnopka *k) {
  QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(40, 15));
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  Settle();
}

void ClickAnswer(const QString &text) {
  frmTest *w = frmTest::Current();
  ASSERT_NE(w, nullptr);
  PageClicker::ClickAnswer(*w->Web(), text);
  Settle();
}

class TestingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewJazykM::NewJazyk(0);
    Shell().AppPath = dir.Path();
    Shell().StylePath = dir.File(QStringLiteral("Help/Style/"));
    frmTest::Install();
  }
  void TearDown() override {
    if (TestingWindow *m = TestingWindow::Current()) m->Unload();
    QApplication::processEvents();
    TestingWindow::SetView(nullptr);
  }
  // Opens `test` from a file as a double-click would and shows its start page.
  void Open(const OpenTest &test) {
    QDir(dir.Path()).mkpath(QStringLiteral("Класс"));
    const QString path = dir.File(QStringLiteral("Класс/test.brv"));
    ASSERT_EQ(ClassTests::Save(test, path), 0);
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    ASSERT_EQ(Engine().RegimProgi, 3);
  }
  // The start link, then the start timer: the first page of the run.
  frmTest *Start(const QString &link = QStringLiteral("pusk0")) {
    PageClicker::Click(PageViews::Main(), link);
    Settle();
    frmTest *w = frmTest::Current();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.tmrStart")));
    Settle();
    return w;
  }
  // A run of the ordering question alone, its key panel brought up by its link.
  frmTest *StartOnAnOrderingWithTheKeyPanel() {
    OpenTest t = ClassTests::Mixed();
    t.Vopros(1) = t.Vopros(4);
    t.KolVoprosov = 1;
    t.ResizeQuestions(1);
    t.Vopros(1).Help.clear();
    Open(t);
    frmTest *w = Start();
    if (!w) return nullptr;
    PageClicker::Click(*w->Web(), QStringLiteral("klav"));
    Settle();
    return w;
  }
  // Answers the question on screen rightly, as the pupil would on its page.
  void AnswerRightly(frmTest *w) {
    const clsTest &q = TheTest().Vopros(Engine().TekVopros);
    if (q.PerestanovkaOtvetov == 0 && q.CountOtvetov == 0) {
      ASSERT_TRUE(w->KeyPanel()->isVisible());
      ASSERT_EQ(QApplication::focusWidget(), w->KeyPanel()->txtOtvet()) << "typing goes into the panel at once";
      Type(w->KeyPanel()->txtOtvet(), ClassTests::Answers::Typed());
      ClickButton(w->KeyPanel()->kOK());
      return;
    }
    if (q.PerestanovkaOtvetov == 0) {
      const QStringList right =
          q.CountVerOtvetov == 1 ? QStringList{ClassTests::Answers::Single()} : ClassTests::Answers::Multiple();
      for (const QString &a : right) ClickAnswer(a);
    } else if (q.PerestanovkaOtvetov == 1) {
      for (const QString &a : ClassTests::Answers::Order()) ClickAnswer(a);
    } else {
      // The left-hand items are shuffled too: each gets the partner of what it shows.
      for (int m = 0; m <= q.CountOtvetov; ++m) {
        const QString left = q.ListOtvety(q.ListIndexOtvetov(m)).section(QStringLiteral("=="), 0, 0);
        ClickAnswer(ClassTests::Answers::Pairs().value(left.toInt() - 1));
      }
    }
    PageClicker::Click(*w->Web(), QStringLiteral("prio"));
    Settle();
  }

  TempFolder dir;
  RecordingWindows windows;
};

}  // namespace

TEST_F(TestingWindowTest, RunOfEveryKindInTheWindowFromStartToEndPage) {
  Open(ClassTests::Mixed());
  frmTest *w = Start();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmTest"));
  EXPECT_EQ(&PageViews::Of(QStringLiteral("frmTest")), static_cast<PageView *>(w->Web()));
  EXPECT_EQ(Engine().TekStranica, 2);
  EXPECT_TRUE(w->TimerDisplay()->isVisible());
  EXPECT_EQ(w->Model()->picTimer.Text, QStringLiteral("00:05:00"));
  EXPECT_TRUE(w->Indicator()->isVisible());
  EXPECT_EQ(w->Indicator()->text(), QStringLiteral("0%"));
  EXPECT_FALSE(w->LearningBadge()->isVisible());
  EXPECT_EQ(w->Web()->geometry(), QRect(8, 87, w->width() - 16, w->height() - 92));

  // One tick of the countdown is on screen after the loop goes idle.
  const qint64 before = w->TimerDisplay()->Image().cacheKey();
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.Timer1")));
  Settle();
  EXPECT_EQ(w->Model()->picTimer.Text, QStringLiteral("00:04:59"));
  EXPECT_NE(w->TimerDisplay()->Image().cacheKey(), before);

  QStringList feedback;
  for (int asked = 0; asked < 5; ++asked) {
    SCOPED_TRACE(asked);
    AnswerRightly(w);
    EXPECT_EQ(Engine().TekStranica, 51) << "the feedback page of a right answer";
    feedback << w->Indicator()->text();
    // The pause after an answer, then the next question or the end page.
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.TimerIndikator")));
    Settle();
  }
  EXPECT_EQ(feedback, (QStringList{"20%", "40%", "60%", "80%", "100%"}));
  EXPECT_EQ(Engine().TekStranica, 999);
  EXPECT_EQ(Engine().RegimProgi, -2);
  EXPECT_TRUE(w->Web()->LastHtml().contains(QStringLiteral("100%")));
  EXPECT_FALSE(w->KeyPanel()->isVisible());
  EXPECT_TRUE(w->ClockDisplay()->isVisible()) << "the clock runs on the end page";

  // Closing at the end page asks about the results, and records nothing.
  windows.answers = {6};
  QTest::mousePress(w->CloseBox(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(w->CloseBox(), Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Закрыть результаты тестирование?"));
  EXPECT_EQ(frmTest::Current(), nullptr);
  EXPECT_EQ(TestingWindow::Current(), nullptr);
  EXPECT_TRUE(Shell().ActiveFormName.isEmpty());
  EXPECT_EQ(Engine().TekStranica, 1) << "the main window's start page again";
  EXPECT_EQ(Engine().RegimProgi, 3) << "the test is at its start for the next pupil";
}

// A time limit read from a test file keeps its hours and minutes whole, however large: the
// main window's picture, the start page and the countdown show the last two digits of
// each, and saving the test writes the limit as it was read. A negative number is no time.
TEST_F(TestingWindowTest, ATimeLimitReadFromAFileIsKeptWholeAndShownByItsLastTwoDigits) {
  frmForma form;
  MainWindowSteps steps(form);
  form.show();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int hours, minutes;
    int keptHours, keptMinutes;
    QString start, afterOne;
  } cases[] = {
      {100, 0, 100, 0, "00:00:00", "99:59:59"},         {0, 75, 0, 75, "00:75:00", "00:74:59"},
      {123, 5, 123, 5, "23:05:00", "23:04:59"},         {kMax, 0, kMax, 0, "47:00:00", "46:59:59"},
      {kMax, kMax, kMax, kMax, "47:47:00", "47:46:59"}, {-1, 5, 0, 5, "00:05:00", "00:04:59"},
      {7, -30, 7, 0, "07:00:00", "06:59:59"},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 h %2 min").arg(c.hours).arg(c.minutes).toStdString());
    OpenTest test = ClassTests::Mixed();
    test.Chasy = c.hours;
    test.Minuty = c.minutes;
    Open(test);
    EXPECT_EQ(TheTest().Chasy, c.keptHours);
    EXPECT_EQ(TheTest().Minuty, c.keptMinutes);

    PicturePane *picture = form.Editor()->TimerPicture();
    EXPECT_TRUE(picture->isVisible());
    const QImage shown = picture->Image();
    form.Editor()->DrawTimerText(c.start);
    EXPECT_EQ(shown, picture->Image()) << "the main window's picture shows " << c.start.toStdString();
    EXPECT_TRUE(PageViews::Main().LastHtml().contains(QStringLiteral("Время:</td><td align='center'>") + c.start +
                                                      QStringLiteral("</td>")));

    const QString saved = dir.File(QStringLiteral("saved%1.brv").arg(++n));
    ASSERT_EQ(SaveTestM::SaveTest(saved), 0);
    const QList<QByteArray> lines = ReadBytes(saved).split('\n');
    EXPECT_EQ(lines.value(3), " " + QByteArray::number(c.keptHours) + " \r");
    EXPECT_EQ(lines.value(4), " " + QByteArray::number(c.keptMinutes) + " \r");

    frmTest *w = Start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->TimerDisplay()->isVisible());
    EXPECT_EQ(w->Model()->picTimer.Text, c.start);
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.Timer1")));
    Settle();
    EXPECT_EQ(w->Model()->picTimer.Text, c.afterOne);
    EXPECT_EQ(Engine().TekStranica, 2) << "the run goes on";
    w->Model()->Unload();
    Settle();
    ASSERT_EQ(frmTest::Current(), nullptr);
  }
  // Without a limit the start page says so and the run has no countdown.
  OpenTest none = ClassTests::Mixed();
  none.Minuty = 0;
  Open(none);
  EXPECT_FALSE(form.Editor()->TimerPicture()->isVisible());
  EXPECT_TRUE(PageViews::Main().LastHtml().contains(QStringLiteral("Время:</td><td align='center'>Не ограничено</td>")));
  frmTest *w = Start();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->TimerDisplay()->isVisible());
  EXPECT_FALSE(AppTimer::FireByName(QStringLiteral("frmTest.Timer1")));
  // Closed before the main window that owns it.
  w->Model()->Unload();
  Settle();
}

// Tickets and mode chosen by the pupil: the run's window closed after its end page leaves
// the ticket page without the ticket just used, and its links start the next run.
TEST_F(TestingWindowTest, AfterARunTheTicketAndModePagesTakeTheNextPupil) {
  OpenTest t = ClassTests::Mixed();
  t.KWpr = -5;
  t.VyborBileta = 1;
  t.RegimObuchenia = 2;
  Open(t);
  const struct {
    const char *ticket, *mode;
    int regim;
  } pupils[] = {{"bile1", "test", 0}, {"bile2", "uche", 1}};
  for (const auto &p : pupils) {
    SCOPED_TRACE(p.ticket);
    if (p.regim == 0) PageClicker::Click(PageViews::Main(), QStringLiteral("pusk0"));
    ASSERT_EQ(Engine().TekStranica, 4);
    if (p.regim != 0) {
      EXPECT_FALSE(PageClicker::Has(PageViews::Main(), QStringLiteral("bile1"))) << "ticket 1 is taken";
    }
    ASSERT_TRUE(PageClicker::Click(PageViews::Main(), QLatin1String(p.ticket)));
    ASSERT_EQ(Engine().TekStranica, 53);
    ASSERT_TRUE(PageClicker::Click(PageViews::Main(), QLatin1String(p.mode)));
    Settle();
    ASSERT_NE(frmTest::Current(), nullptr);
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.tmrStart")));
    Settle();
    EXPECT_EQ(Engine().TekRegim, p.regim);
    EXPECT_EQ(Engine().NomerBileta, QByteArray(p.ticket).right(1).toInt() - 1);
    // The ticket's one question answered, the pause after it: the end page.
    AnswerRightly(frmTest::Current());
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.TimerIndikator")));
    Settle();
    ASSERT_EQ(Engine().RegimProgi, -2);
    TestingWindow::Current()->Unload();
    QApplication::processEvents();
    EXPECT_EQ(Engine().RegimProgi, 3);
  }
}

// The running percent in a comma and in a point locale: cut two digits behind the
// separator the text was written with, and whole in the indicator's 81-pixel label.
TEST_F(TestingWindowTest, IndicatorShowsTheWholeRunningPercentInEitherLocale) {
  struct Case {
    int questions;
    QList<bool> rightAnswers;
    QStringList shown;  // written with a point
  };
  const Case runs[] = {{3, {true, true, true}, {"33.33%", "66.66%", "100%"}}, {7, {false, true}, {"0%", "14.28%"}}};
  // Whether the label shows its whole text inside its frame.
  auto showsWhole = [](const QLabel *label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
  };
  for (const QChar separator : {QChar(u','), QChar(u'.')}) {
    SCOPED_TRACE(QString(separator).toStdString());
    NumberText::FixSeparatorForTesting(separator);
    auto local = [separator](QString text) { return text.replace(u'.', separator); };
    for (const auto &[percent, text] : std::initializer_list<std::pair<float, const char *>>{
             {66.66666f, "66.66%"}, {14.28571f, "14.28%"}, {100.0f, "100%"}, {0.0f, "0%"}})
      EXPECT_EQ(PrinyatOtvetM::PercentText(percent), local(QString::fromLatin1(text)));

    for (const Case &run : runs) {
      SCOPED_TRACE(run.questions);
      OpenTest t = ClassTests::Mixed();
      t.ShowHelp = 0;
      t.KolVoprosov = run.questions;
      t.ResizeQuestions(run.questions);
      for (int n = 2; n <= run.questions; ++n) t.Vopros(n) = t.Vopros(1);
      Open(t);
      frmTest *w = Start();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Indicator()->text(), QStringLiteral("0%"));
      QStringList shown;
      for (const bool right : run.rightAnswers) {
        ClickAnswer(right ? ClassTests::Answers::Single() : QStringLiteral("Лион"));
        PageClicker::Click(*w->Web(), QStringLiteral("prio"));
        Settle();
        shown << w->Indicator()->text();
        EXPECT_TRUE(showsWhole(w->Indicator())) << w->Indicator()->text().toStdString();
        ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.TimerIndikator")));
        Settle();
      }
      QStringList expected;
      for (const QString &text : run.shown) expected << local(text);
      EXPECT_EQ(shown, expected);
      TestingWindow::Current()->Unload();
      QApplication::processEvents();
    }
  }
  NumberText::ReleaseSeparatorForTesting();
}

TEST_F(TestingWindowTest, ClosingARunAsksAndNoKeepsIt) {
  frmForma form;
  form.show();
  Open(ClassTests::Mixed());
  frmTest *w = Start();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), &form) << "owned by the main window";
  EXPECT_EQ(w->windowModality(), Qt::WindowModal) << "the main window takes no input under it";
  // Alt+F4 from the window manager and the key itself, pressed while the page has the
  // focus, ask; No keeps the run.
  windows.answers = {7, 7};
  w->close();
  QWidget *page = w->Web()->findChild<QWebEngineView *>()->focusProxy();
  ASSERT_NE(page, nullptr);
  QTest::keyClick(page, Qt::Key_F4, Qt::AltModifier);
  Settle();
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Завершить тестирование? Результаты будут потеряны."));
  EXPECT_EQ(windows.messages[0].kind, 2);
  EXPECT_EQ(frmTest::Current(), w);
  EXPECT_TRUE(w->isVisible());
  // Esc does not close the testing window; Yes does.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(windows.messages.size(), 2);
  windows.answers = {6};
  QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
  Settle();
  EXPECT_EQ(frmTest::Current(), nullptr);
  EXPECT_FALSE(AppTimer::FireByName(QStringLiteral("frmTest.Timer1"))) << "the countdown died with the window";
  EXPECT_EQ(Engine().RegimProgi, 3);
}

TEST_F(TestingWindowTest, ResizingDrawsTheFrameAtTheNewSizeOnly) {
  Open(ClassTests::Mixed());
  frmTest *w = Start();
  ASSERT_NE(w, nullptr);
  w->showNormal();
  w->resize(300, 200);
  Settle();
  w->resize(700, 600);
  Settle();
  const QImage shot = w->grab().toImage();
  // Where the old right edge ran, between the menu row and the caption bar: face colour.
  EXPECT_EQ(QColor(shot.pixel(299, 45)), QColor(212, 208, 200));
  EXPECT_EQ(QColor(shot.pixel(699, 45)), QColor(Qt::black)) << "the frame's outer edge at the new size";
}

TEST_F(TestingWindowTest, KeyPanelOnScreenKeysBackspaceDragAndClose) {
  frmTest *w = StartOnAnOrderingWithTheKeyPanel();
  ASSERT_NE(w, nullptr);
  usrVvodOtvet *panel = w->KeyPanel();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->geometry(), QRect(288, 420, 472, 142));
  KeyPanel &m = w->Model()->usrVvodOtvet1;
  EXPECT_TRUE(m.GridVisible);
  EXPECT_EQ(m.Prompt, QStringLiteral("Наберите ответ (пример: абв...):"));
  EXPECT_FALSE(panel->kOK()->Enabled());

  // The letters in the right order, by the keys on screen.
  const clsTest &q = TheTest().Vopros(Engine().TekVopros);
  QString letters;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (q.ListIndexOtvetov(i) == j) letters += m.KeyLetters[i];
  auto pressKey = [&](QChar letter) {
    const int i = static_cast<int>(m.KeyLetters.indexOf(letter));
    const QPoint p = usrVvodOtvet::GridRect(m.GridHeight).topLeft() + QPoint(26 * (i % 10) + 12, 26 * (i / 10) + 12);
    QTest::mouseClick(panel, Qt::LeftButton, {}, p);
  };
  pressKey(letters[0]);
  pressKey(letters[1]);
  pressKey(letters[1]);
  EXPECT_EQ(panel->txtOtvet()->text(), QString(letters[0]) + letters[1] + letters[1]);
  QTest::mouseClick(panel, Qt::LeftButton, {}, usrVvodOtvet::BackRect().center());
  pressKey(letters[2]);
  EXPECT_EQ(panel->txtOtvet()->text(), letters);
  EXPECT_TRUE(panel->kOK()->Enabled());
  // A press on one key and a release on another inserts nothing.
  const QPoint a = usrVvodOtvet::GridRect(m.GridHeight).topLeft() + QPoint(12, 12);
  QTest::mousePress(panel, Qt::LeftButton, {}, a);
  QTest::mouseRelease(panel, Qt::LeftButton, {}, a + QPoint(26, 0));
  EXPECT_EQ(panel->txtOtvet()->text(), letters);

  // Dragged by its title past the left edge it stops at 0, above the top at 87.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 15));
  QMouseEvent move(QEvent::MouseMove, QPointF(-500, -900), panel->mapToGlobal(QPointF(-500, -900)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(panel, &move);
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-500, -900));
  Settle();
  EXPECT_EQ(panel->pos(), QPoint(0, 87));

  // The close box keeps the letters as the answer and goes back to the links.
  QTest::mouseClick(panel, Qt::LeftButton, {}, usrVvodOtvet::CloseRect().center());
  Settle();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(Engine().TekushchijOtvet, letters);
  EXPECT_TRUE(PageClicker::Has(*w->Web(), QStringLiteral("prio")));
}

// The panel's close box tells what the main window's close box tells, in the language the
// run was started in (the main window is closed to input during a run, so the language
// changes only between runs); the rest of the panel has no tooltip.
class KeyPanelCloseTooltip : public TestingWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyPanelCloseTooltip, IsTheMainWindowsCloseTooltip) {
  const int lang = GetParam();
  frmForma form;
  ScopedPort<LanguageWindows> language(&form);
  form.show();
  NewJazykM::NewJazyk(lang);
  const QString expected = lang == 0 ? QStringLiteral("Закрыть") : QStringLiteral("Close");
  ASSERT_EQ(form.CloseBox()->toolTip(), expected);
  // An ordering question's panel has a close box.
  frmTest *w = StartOnAnOrderingWithTheKeyPanel();
  ASSERT_NE(w, nullptr);
  usrVvodOtvet *panel = w->KeyPanel();
  ASSERT_TRUE(panel->isVisible());
  ASSERT_TRUE(w->Model()->usrVvodOtvet1.CloseVisible);
  auto tipAt = [panel](const QPoint &at) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipAt(usrVvodOtvet::CloseRect().center()), form.CloseBox()->toolTip());
  EXPECT_EQ(tipAt(usrVvodOtvet::CloseRect().topLeft()), expected) << "the box's corner";
  EXPECT_EQ(tipAt(usrVvodOtvet::TitleRect().center()), QString()) << "the title bar";
  EXPECT_EQ(tipAt(usrVvodOtvet::CloseRect().center() + QPoint(0, 30)), QString()) << "below the box";
  // The testing window goes before the main window that owns it.
  TestingWindow::Current()->Unload();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(RussianAndAfterTheSwitchToEnglish, KeyPanelCloseTooltip, ::testing::Values(0, 1));

TEST_F(TestingWindowTest, ExamSheetRunEndsOnAPageOverTheWholeArea) {
  Open(ClassTests::Mixed());
  frmTest *w = Start(QStringLiteral("pusk1"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->SheetArea()->isVisible());
  // The time runs out: the end page has the whole area as soon as it is built.
  for (int tick = 0; tick < 400 && Engine().RegimProgi != -2; ++tick)
    ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("frmTest.Timer1")));
  ASSERT_EQ(Engine().TekStranica, 999);
  EXPECT_EQ(w->Web()->geometry(), QRect(8, 87, w->width() - 16, w->height() - 95));
  EXPECT_TRUE(w->Web()->LastHtml().contains(QStringLiteral("Ваше время истекло")));
  Settle();
  EXPECT_FALSE(w->SheetArea()->isVisible());
  EXPECT_EQ(w->Web()->geometry(), QRect(8, 87, w->width() - 16, w->height() - 95));
  // And keeps it at another size.
  w->showNormal();
  w->resize(700, 600);
  Settle();
  EXPECT_EQ(w->Web()->geometry(), QRect(8, 87, 700 - 16, 600 - 95));
  EXPECT_FALSE(w->SheetArea()->isVisible());
}

TEST_F(TestingWindowTest, ExamSheetMarksCellsAndTakesTypedRows) {
  OpenTest t = ClassTests::Mixed();
  t.Indikator = 0;
  Open(t);
  frmTest *w = Start(QStringLiteral("pusk1"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Engine().EgeRegim, 1);
  EXPECT_EQ(Engine().TekStranica, 9);
  ASSERT_TRUE(w->SheetArea()->isVisible());
  const int half = (w->height() - 87) / 2;
  EXPECT_EQ(w->Web()->geometry(), QRect(8, 87, w->width() - 16, half));
  EXPECT_EQ(w->SheetArea()->geometry(), QRect(8, half + 95, w->width() - 16, half - 12));
  EXPECT_EQ(w->Sheet()->width(), w->SheetArea()->width() - 21);
  EXPECT_FALSE(w->Indicator()->isVisible());

  // Part A: a click in the first cell of A1 draws a cross there; part B opens the panel.
  const EngineState &e = Engine();
  ASSERT_GE(e.EGEKolKletok, 2);
  const QImage blank = w->Sheet()->Image();
  const auto &cell = e.EGEKletki[1];
  QTest::mouseClick(w->Sheet(), Qt::LeftButton, {}, QPoint((cell.X1 + cell.X2) / 2, (cell.Y1 + cell.Y2) / 2));
  Settle();
  EXPECT_NE(w->Sheet()->Image(), blank);
  EXPECT_EQ(e.KolOtvechennyh, 1);
  const auto &row = e.EGEKletki[static_cast<size_t>(e.EGEKolKletok)];
  QTest::mouseClick(w->Sheet(), Qt::LeftButton, {}, QPoint(row.X1 + 30, (row.Y1 + row.Y2) / 2));
  Settle();
  ASSERT_TRUE(w->KeyPanel()->isVisible());
  EXPECT_EQ(w->Model()->usrVvodOtvet1.Mode, 2);
}

// The question-list button from the keyboard: Tab from the page reaches it, Enter or Space
// shows its pressed look at once, and the release of that key, once the normal look is
// back, opens the list 100 ms later. A release of another key, a letter and presses while
// the list is on its way open nothing; a click opens it and leaves the keys with the page.
TEST_F(TestingWindowTest, TheQuestionListButtonTakesEnterAndSpace) {
  Open(ClassTests::Mixed());
  frmTest *w = Start();
  ASSERT_NE(w, nullptr);
  // The window takes the keys, as a click on it gives them on a screen without a window
  // manager.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  PicturePane *button = w->ListButton();
  QWindow *window = w->windowHandle();
  QWidget *page = w->Web()->findChild<QWebEngineView *>()->focusProxy();
  ASSERT_NE(page, nullptr);
  const QString click = QStringLiteral("frmTest.tmrKnopka");
  struct Key {
    bool press;
    Qt::Key key;
    bool repeat = false;
  };
  auto send = [window](const Key &k) {
    const QString text = k.key == Qt::Key_Space                              ? QStringLiteral(" ")
                         : k.key == Qt::Key_A                                ? QStringLiteral("a")
                         : k.key == Qt::Key_Return || k.key == Qt::Key_Enter ? QStringLiteral("\r")
                                                                             : QString();
    const Qt::KeyboardModifiers mods = k.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::simulateEvent(window, k.press, k.key, mods, text, k.repeat);
  };
  // On a question, its page with the keys; Tab hands them to the button, which shows
  // the focus frame. Its normal look then.
  auto toTheButton = [&]() -> QImage {
    EXPECT_EQ(Engine().TekStranica, PageId::Question);
    EXPECT_TRUE(button->isVisible());
    page->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(QColor(button->Image().pixel(1, 1)), QColor(192, 255, 192)) << "no focus frame while the page has the keys";
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(QColor(button->Image().pixel(1, 1)), QColor(192, 255, 192));
    return button->Image();
  };
  // The pressed look: the face shifted 2 pixels right and down.
  auto pressed = [button](const QImage &normal) { return button->Image().copy(5, 5, 48, 18) == normal.copy(3, 3, 48, 18); };
  auto backToTheQuestion = [&] {
    ASSERT_TRUE(PageClicker::Click(*w->Web(), QStringLiteral("selv1")));
    Settle();
  };

  const Key space{true, Qt::Key_Space}, spaceUp{false, Qt::Key_Space};
  const struct {
    const char *name;
    std::vector<Key> keys;
    bool opens;
  } cases[] = {
      {"Space", {space, spaceUp}, true},
      {"Enter", {{true, Qt::Key_Return}, {false, Qt::Key_Return}}, true},
      {"the keypad's Enter", {{true, Qt::Key_Enter}, {false, Qt::Key_Enter}}, true},
      {"Space held down", {space, {false, Qt::Key_Space, true}, {true, Qt::Key_Space, true}, spaceUp}, true},
      {"Enter pressed, Space released", {{true, Qt::Key_Return}, spaceUp, {false, Qt::Key_Return}}, false},
      {"a letter", {{true, Qt::Key_A}, {false, Qt::Key_A}}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QImage normal = toTheButton();
    const bool pressKey = c.keys.front().key != Qt::Key_A;
    send(c.keys.front());
    EXPECT_EQ(pressed(normal), pressKey) << "the pressed look on the key going down";
    for (size_t i = 1; i < c.keys.size(); ++i) send(c.keys[i]);
    EXPECT_EQ(button->Image(), normal) << "the normal look after the release";
    EXPECT_EQ(Engine().TekStranica, PageId::Question) << "nothing before the button's 100 ms";
    ASSERT_EQ(AppTimer::FireByName(click), c.opens);
    Settle();
    if (!c.opens) {
      EXPECT_EQ(Engine().TekStranica, PageId::Question);
      continue;
    }
    EXPECT_EQ(Engine().TekStranica, PageId::QuestionChoice);
    EXPECT_TRUE(PageClicker::Has(*w->Web(), QStringLiteral("selv5"))) << "the list of the run's questions";
    EXPECT_FALSE(AppTimer::FireByName(click)) << "one click";
    backToTheQuestion();
  }

  {
    SCOPED_TRACE("pressed again while the list is on its way");
    const QImage normal = toTheButton();
    send(space);
    send(spaceUp);
    send({true, Qt::Key_Return});
    EXPECT_EQ(button->Image(), normal) << "no pressed look";
    send({false, Qt::Key_Return});
    ASSERT_TRUE(AppTimer::FireByName(click));
    EXPECT_FALSE(AppTimer::FireByName(click)) << "the second press did not click";
    Settle();
    EXPECT_EQ(Engine().TekStranica, PageId::QuestionChoice);
    backToTheQuestion();
  }
  {
    SCOPED_TRACE("Tab while Space is down");
    toTheButton();
    send(space);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), button);
    EXPECT_FALSE(w->Model()->ListButtonPressed) << "the button came up";
    send(spaceUp);
    EXPECT_FALSE(AppTimer::FireByName(click));
    EXPECT_EQ(Engine().TekStranica, PageId::Question);
  }
  {
    SCOPED_TRACE("a click");
    page->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 14));
    EXPECT_EQ(QApplication::focusWidget(), page) << "the page keeps the keys";
    ASSERT_TRUE(AppTimer::FireByName(click));
    Settle();
    EXPECT_EQ(Engine().TekStranica, PageId::QuestionChoice);
  }
}
