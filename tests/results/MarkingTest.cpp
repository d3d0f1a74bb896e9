// The teacher's marking of typed answers in the results viewer, through the page links
// as a click sends them: the recomputed rows, "back", stale links, the password, the
// links that act only on their own page, and the question on closing with unsaved marks.
#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "TestSupport.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/SkinArt.h"
#include "controls/usrWeb.h"
#include "engine/VyborOtvetaM.h"
#include "platform/NumberText.h"
#include "platform/WebView.h"
#include "results/OpenRezultatM.h"
#include "results/PoiskOtvetaUchenikaM.h"
#include "results/ShowTablicaRezM.h"
#include "results/frmRezultat.h"
#include "shell/SkinImages.h"

namespace {

// One fixed date cell for all rows, so that a recomputed row can be compared as a whole string and
// a date altered by the marking would show.
const QString kWhen = QStringLiteral("14.12.2026 / 10:11:12");

// A class file of a digit-graded test of ten questions (thresholds 0, 30, 50, 70, 90).
struct Pupil {
  QString surname = QStringLiteral("Ab");
  int run = 10;       // questions of the pupil's run
  int right = 5;      // answered right before the marking
  float result = 50;  // percent, or points
  int answers = 3;    // typed answers stored
  // The pass mark, in percent or in points as the test is graded; with 0 the result cell carries
  // no pass word.
  int pass = 0;
  QList<int> points = {};  // of each stored answer, under points
};

// Builds the record the marking works from. Questions count from 1 and the list of points from 0,
// so answer i takes points[i - 1]; an answer past the end of that list gets no points. The 4 in
// xKolOcenok is the highest threshold index, not their number: five thresholds, 0 to 4, are added.
// The pupil's answers are wrapped in bold tags so that a page which failed to escape them would be
// caught.
clsProvTextOtveta Record(const Pupil &p) {
  clsProvTextOtveta b;
  b.xFIOUchenika = p.surname;
  b.KolVoprosov = p.answers;
  b.xKSelWpr = p.run;
  b.xTestSdan = p.pass;
  b.ProcentUspeha = p.result;
  b.KolVernyhOtvetov = p.right;
  b.xKolOcenok = 4;
  b.Start();
  const int thresholds[] = {0, 30, 50, 70, 90};
  for (int g = 0; g <= 4; ++g) b.AddProcentOcenok(g, thresholds[g]);
  for (int i = 1; i <= p.answers; ++i) {
    b.AddVopros(i, QStringLiteral("Вопрос %1").arg(i));
    b.AddTextovyjOtvet(i, QStringLiteral("ответ %1").arg(i));
    b.AddOtvetUchenika(i, QStringLiteral("<b>мой %1</b>").arg(i));
    if (i <= p.points.size()) b.AddBally(i, p.points[i - 1]);
  }
  return b;
}

// Starts from the graded sample and drops its rows and records, so each test supplies its own
// matching pair. RezNoOpenBezPW is 1 to let a check link open its page at once; with 0 the first
// link asks for the password, which the test of the locked file relies on.
ResultsFileContent MarkingFile(int tipOcenok = 0, int bezOcenok = 0) {
  ResultsFileContent c = Samples::GradedFile();
  c.Rows.clear();
  c.Blocks.clear();
  c.RezTipOcenok = tipOcenok;
  c.RezBezOcenok = bezOcenok;
  c.RezNoOpenBezPW = 1;
  return c;
}

// Grade and check link share one cell, with percent and date after it. A points row has no percent
// cell and so cannot be built here.
QString GradedRow(const Pupil &p, const QString &grade, const QString &percent) {
  return p.surname + ResultRows::Cell() + grade + CheckLinkRu(p.surname) + ResultRows::Cell() + percent + ResultRows::Cell() +
         kWhen;
}

// Hands the content straight to the shared results state without reading a file, so the path is
// only a name. The content, the name and FormMode are all set before Open. The result is whatever
// viewer is current afterwards, which can be null.
frmRezultat *OpenViewer(ResultsFileContent c, const QString &path = QStringLiteral("/home/t/7а.rez")) {
  Results().PutFileContent(std::move(c));
  Results().NameFileRez = path;
  Shell().FormMode = -1;
  frmRezultat::Open(QString());
  return frmRezultat::Current();
}

// Sends the address through the dispatcher that real page links use, with the closing slash a
// browser adds after a bare host name. The tests look at the state right after this returns, so
// the whole effect of a link has to happen within the call.
void Click(const QString &codeAndParameter) {
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.") + codeAndParameter + u'/');
}
// The surname travels in the link as codes, so it must be spelled exactly as in the row and the
// record.
void ClickCheck(const QString &surname) { Click(QStringLiteral("prov") + ResultRows::LinkCodes(surname)); }

// The page last given to the browser. Comparing it with TablicaRezHtml() tells whether the table
// is back in place of a check page.
QString Shown(frmRezultat *w) { return w->Web()->LastHtml(); }

}  // namespace

// Under percent, each right mark adds one question's share of the run: with 10 questions, 50 and
// two right marks give 70, which reaches the fourth threshold and so grade 4. A wrong mark adds
// nothing. Under points a right mark adds that answer's own points: 7 and 3 give 10.
TEST(Marking, RowRecomputedFromTheMarks) {
  // One marking from start to finish: the pupil and the stored cells going in, the marks in
  // question order, and the row expected out of them.
  struct Case {
    const char *what;
    int tipOcenok, bezOcenok;
    Pupil pupil;
    QString storedResult;  // the result cell before the link
    QString storedPercent;
    // One mark for each stored answer; the last one ends the marking and brings the table back.
    QList<bool> marks;
    QString row;  // the row after the marking, without the date cell
  };
  const QString cell = ResultRows::Cell();
  // The edges covered: a run answered entirely right is exactly 100 and not a sum of rounded
  // thirds; two of three is cut to 66,66, not rounded up to 66,67; a result equal to the pass mark
  // passes, both 60 percent against 60 and 10 points against 10; without grades the cell holds the
  // pass word alone.
  const QList<Case> cases = {
      {"the example: 50 and right, wrong, right give 70",
       0,
       0,
       Pupil{},
       QStringLiteral(" 3"),
       QStringLiteral("50"),
       {true, false, true},
       QStringLiteral("Ab") + cell + QStringLiteral(" 4") + cell + QStringLiteral("70")},
      {"all right of a run of three is exactly 100",
       0,
       0,
       Pupil{.run = 3, .right = 1, .result = 33.33f, .answers = 2},
       QStringLiteral(" 2"),
       QStringLiteral("33,33"),
       {true, true},
       QStringLiteral("Ab") + cell + QStringLiteral(" 5") + cell + QStringLiteral("100")},
      {"two of three right gives 66,66",
       0,
       0,
       Pupil{.run = 3, .right = 0, .result = 0, .answers = 3},
       QStringLiteral(" 1"),
       QStringLiteral("0"),
       {true, false, true},
       QStringLiteral("Ab") + cell + QStringLiteral(" 3") + cell + QStringLiteral("66,66")},
      {"all wrong keeps the percent, grade and pass word from it",
       0,
       0,
       Pupil{.pass = 60},
       QStringLiteral(" 3 Тест не сдан"),
       QStringLiteral("50"),
       {false, false, false},
       QStringLiteral("Ab") + cell + QStringLiteral(" 3 Тест не сдан") + cell + QStringLiteral("50")},
      {"letters",
       1,
       0,
       Pupil{},
       QStringLiteral(" C"),
       QStringLiteral("50"),
       {true, true, false},
       QStringLiteral("Ab") + cell + QStringLiteral(" B") + cell + QStringLiteral("70")},
      {"no grades: only the pass word",
       0,
       1,
       Pupil{.pass = 60},
       QString(),
       QStringLiteral("50"),
       {true, false, false},
       QStringLiteral("Ab") + cell + QStringLiteral(" Тест сдан") + cell + QStringLiteral("60")},
      {"points with a pass mark: the point sum and no percent",
       2,
       0,
       Pupil{.result = 7, .answers = 2, .pass = 10, .points = {3, 5}},
       QStringLiteral("7 Тест не сдан"),
       QString(),
       {true, false},
       QStringLiteral("Ab") + cell + QStringLiteral("10 Тест сдан")},
  };
  // The expected rows spell fractions with a comma, as in 33,33, so the separator must not depend
  // on the machine's regional settings.
  NumberText::FixSeparatorForTesting(u',');
  for (const Case &c : cases) {
    RunRoom room;
    FixedFolders();
    ResultsFileContent f = MarkingFile(c.tipOcenok, c.bezOcenok);
    // The points row is put together by hand because its date follows the result cell directly.
    const QString old = c.tipOcenok == 2 ? c.pupil.surname + cell + c.storedResult + CheckLinkRu(c.pupil.surname) + cell + kWhen
                                         : GradedRow(c.pupil, c.storedResult, c.storedPercent);
    // A second pupil without a link or a record, whose row must come through unchanged. It is
    // given last but expected first, since the sorted list puts this Cyrillic surname before the
    // Latin one.
    const QString other = QStringLiteral("Яковлев") + cell + QStringLiteral(" 5") + cell + QStringLiteral("100") + cell + kWhen;
    f.Rows = {old, other};
    f.Blocks = {Record(c.pupil)};
    frmRezultat *w = OpenViewer(f);
    ClickCheck(c.pupil.surname);
    // The page is checked before each mark, since a mark sent to the table would be ignored and
    // the failure would surface only in the final row. Each mark moves on to the next question's
    // number.
    for (int i = 0; i < c.marks.size(); ++i) {
      ASSERT_EQ(Results().ViewerPageShown, ViewerPage::CheckPage) << c.what;
      EXPECT_TRUE(Shown(w).contains(QStringLiteral("Вопрос №%1 из %2").arg(i + 1).arg(c.pupil.answers))) << c.what;
      Click(c.marks[i] ? QStringLiteral("rez1") : QStringLiteral("rez2"));
    }
    // The expected row has no check link: once marked, a pupil cannot be marked again from the
    // table, and the date stays the recorded one.
    EXPECT_EQ(Results().lstAlfavit, (QStringList{other, c.row + cell + kWhen})) << c.what;
    EXPECT_TRUE(Results().RezProvText[0].Provereno) << c.what;
    EXPECT_TRUE(Results().ViewerUnsaved) << c.what;
    EXPECT_EQ(Shown(w), ShowTablicaRezM::TablicaRezHtml()) << c.what;
    // Cleared by hand so that closing does not raise the question about unsaved changes, which
    // this test does not answer.
    Results().ViewerUnsaved = false;
    w->RequestClose();
  }
}

// Follows the first check page from record to HTML: the question's number and text, the right
// answer, and the pupil's answer with its tags turned into visible characters instead of markup.
TEST(Marking, CheckPageShowsTheStoredAnswerAndThePupilsTextEscaped) {
  RunRoom room;
  FixedFolders();
  ResultsFileContent f = MarkingFile();
  f.Rows = {GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"))};
  f.Blocks = {Record(Pupil{})};
  frmRezultat *w = OpenViewer(f);
  ClickCheck(QStringLiteral("Ab"));
  const QString page = Shown(w);
  EXPECT_TRUE(
      page.contains(QStringLiteral("class='text'>Вопрос №1 из 3</td></table><table><td class='vopros'>Вопрос 1</td></table>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Правильный ответ:</td></tr><tr><td class='vopros'>ответ 1</td></tr></table>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Ответ тестируемого:</td></tr><tr><td class='vopros'>&lt;b&gt;мой 1&lt;/b&gt;</td>")));
  // The box is the picture and its border: never narrower than 211 px, wider where the caption
  // needs it to keep its margins.
  const int box = SkinArt::PageButtonWidth(QStringLiteral("Ответ верный"), 205) + 6;
  EXPECT_GE(box, 211);
  EXPECT_TRUE(
      page.contains(QStringLiteral(".OtvetVernyj{background-image:url(file:///s/Ru_OtvetVernyj1.png); padding:0px; width:") +
                    QString::number(box) + QStringLiteral("px;")));
  EXPECT_TRUE(page.contains(QStringLiteral("href='http://www.rez1'")) && page.contains(QStringLiteral("href='http://www.rez3'")));
  // The browser shows the check page while ViewerHtml still holds the table; the two are separate
  // and must not be set together here.
  EXPECT_EQ(Results().ViewerHtml, ShowTablicaRezM::TablicaRezHtml()) << "the export keeps the table";
  w->RequestClose();
}

// Uses real pictures in a real browser, because the widths in the page have to match the image
// files in each language.
TEST(Marking, CheckPageButtonsOnScreenInBothLanguages) {
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    RunRoom room(lang);
    // The skin pictures as the program writes them at its first start.
    QStringList written;
    // The style folder has to exist before the pictures are written into it.
    ASSERT_TRUE(QDir().mkpath(Shell().StylePath));
    ASSERT_TRUE(SkinImages::WriteAll(Shell().StylePath, &written));
    ResultsFileContent f = MarkingFile();
    f.Rows = {GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"))};
    f.Blocks = {Record(Pupil{})};
    frmRezultat *w = OpenViewer(f);
    ASSERT_NE(w, nullptr);
    // The spy is connected before the click so that no load signal is missed; the wait fails after
    // 30 seconds without one.
    QSignalSpy loaded(w->Web()->Browser(), &WebView::PageLoaded);
    ClickCheck(QStringLiteral("Ab"));
    ASSERT_TRUE(loaded.wait(30000));
    // Each button's box is its picture and the border: the picture shows whole.
    const QString page = Shown(w);
    const QString prefix = lang == 0 ? QStringLiteral("Ru_") : QStringLiteral("En_");
    for (const char *name : {"OtvetVernyj", "OtvetNeVernyj"}) {
      const QString file = prefix + QLatin1String(name) + QStringLiteral("1.png");
      // The width comes from the picture file itself. An unreadable file gives -1, hence a box of
      // 5 px that the page does not contain, so a missing picture fails the test too.
      const int picture = QImageReader(Shell().StylePath + file).size().width();
      EXPECT_TRUE(
          page.contains(file + QStringLiteral("); padding:0px; width:") + QString::number(picture + 6) + QStringLiteral("px;")))
          << file.toStdString() << " " << picture;
    }
    // Lets the event loop run a little longer before the window is captured. The picture is only
    // checked for being saved, not compared with another.
    QTest::qWait(300);
    EXPECT_TRUE(w->grab().save(ScreenshotPath(lang == 0 ? QStringLiteral("marking-ru.png") : QStringLiteral("marking-en.png"))));
    w->RequestClose();
  }
}

// One surname is the beginning of the other, so matching by prefix would change both rows.
TEST(Marking, OnlyThePupilsOwnRowChanges) {
  RunRoom room;
  FixedFolders();
  ResultsFileContent f = MarkingFile();
  Pupil ab, abc{.surname = QStringLiteral("Abc")};
  f.Rows = {GradedRow(ab, QStringLiteral(" 3"), QStringLiteral("50")),
            GradedRow(abc, QStringLiteral(" 3"), QStringLiteral("50"))};
  // Records stand in the opposite order to the rows: Ab is row 0 but record 1. Taking a row's
  // index for its record's would mark the wrong pupil.
  f.Blocks = {Record(abc), Record(ab)};
  OpenViewer(f);
  ClickCheck(QStringLiteral("Ab"));
  for (int i = 0; i < 3; ++i) Click(QStringLiteral("rez1"));
  // Three right marks in a run of ten: 50 + 30 = 80, still under the threshold of 90, so grade 4.
  EXPECT_EQ(Results().lstAlfavit[0], QStringLiteral("Ab") + ResultRows::Cell() + QStringLiteral(" 4") + ResultRows::Cell() +
                                         QStringLiteral("80") + ResultRows::Cell() + kWhen);
  EXPECT_EQ(Results().lstAlfavit[1], GradedRow(abc, QStringLiteral(" 3"), QStringLiteral("50")));
  EXPECT_FALSE(Results().RezProvText[0].Provereno);
  EXPECT_TRUE(Results().RezProvText[1].Provereno);
  Results().ViewerUnsaved = false;
  frmRezultat::Current()->RequestClose();
}

// Going back halfway must leave no trace in the row, the record or the unsaved flag.
TEST(Marking, BackDropsTheMarksAndTheLinkStartsAgain) {
  RunRoom room;
  FixedFolders();
  ResultsFileContent f = MarkingFile();
  const QString row = GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"));
  f.Rows = {row};
  f.Blocks = {Record(Pupil{})};
  frmRezultat *w = OpenViewer(f);
  ClickCheck(QStringLiteral("Ab"));
  Click(QStringLiteral("rez1"));
  EXPECT_TRUE(Shown(w).contains(QStringLiteral("Вопрос №2 из 3")));
  Click(QStringLiteral("rez3"));
  EXPECT_EQ(Shown(w), ShowTablicaRezM::TablicaRezHtml());
  EXPECT_EQ(Results().lstAlfavit, QStringList{row});
  EXPECT_FALSE(Results().RezProvText[0].Provereno);
  EXPECT_FALSE(Results().ViewerUnsaved);
  ClickCheck(QStringLiteral("Ab"));
  EXPECT_TRUE(Shown(w).contains(QStringLiteral("Вопрос №1 из 3")));
  // The one right mark had made these 6 and 60; the new start must take 5 and 50 from the record
  // again, or that mark would count twice.
  EXPECT_EQ(Results().ProvKolVernyhOtvetov, 5);
  EXPECT_EQ(Results().ProvProcentUspeha, 50.0f);
  w->RequestClose();
}

TEST(Marking, LinksActOnlyOnTheirOwnPage) {
  RunRoom room;
  FixedFolders();
  ResultsFileContent f = MarkingFile();
  const QString row = GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"));
  f.Rows = {row};
  f.Blocks = {Record(Pupil{})};
  frmRezultat *w = OpenViewer(f);
  // The number of page loads shows whether a link acted at all; comparing the HTML alone would
  // miss a reload of the same page.
  int loads = w->Web()->Loads();
  Click(QStringLiteral("rez1"));
  Click(QStringLiteral("rez2"));
  Click(QStringLiteral("rez3"));
  EXPECT_EQ(w->Web()->Loads(), loads) << "marks and back do nothing on the table";
  ClickCheck(QStringLiteral("Ab"));
  // Counted anew, because the check link just followed has loaded a page of its own.
  loads = w->Web()->Loads();
  ClickCheck(QStringLiteral("Ab"));
  EXPECT_EQ(w->Web()->Loads(), loads) << "a check link does nothing on a check page";
  EXPECT_TRUE(Shown(w).contains(QStringLiteral("Вопрос №1 из 3")));
  w->RequestClose();
  EXPECT_EQ(frmRezultat::Current(), nullptr);
  ClickCheck(QStringLiteral("Ab"));
  Click(QStringLiteral("rez1"));
  EXPECT_TRUE(room.windows.messages.isEmpty()) << "nothing acts once the viewer is closed";
}

// Four ways a link can lead nowhere. Each gives one message, then takes the link out of that
// pupil's row and leaves the grade, percent and date as they were.
TEST(Marking, LinkWithoutAUsableRecordSaysSoAndRemovesOnlyItsOwnLink) {
  struct Case {
    const char *what;
    QList<clsProvTextOtveta> blocks;
  };
  // A run of 0 questions leaves no share to add for a right answer, since the percent would be
  // divided by zero. Cd is the neighbour with a usable record.
  Pupil empty{.answers = 0}, noRun{.run = 0}, cd{.surname = QStringLiteral("Cd")};
  clsProvTextOtveta marked = Record(Pupil{});
  marked.Provereno = true;
  const QList<Case> cases = {
      {"no record", {}},
      {"a record without stored answers", {Record(empty)}},
      {"a record of a run of no questions", {Record(noRun)}},
      {"a record already marked", {marked}},
  };
  for (const Case &c : cases) {
    RunRoom room;
    FixedFolders();
    ResultsFileContent f = MarkingFile();
    const QString ab = GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"));
    const QString cdRow = GradedRow(cd, QStringLiteral(" 3"), QStringLiteral("50"));
    f.Rows = {ab, cdRow};
    f.Blocks.assign(c.blocks.begin(), c.blocks.end());
    // Cd's record is put in for every case, so the row of Cd must keep its link whatever happens
    // to Ab.
    f.Blocks.push_back(Record(cd));
    frmRezultat *w = OpenViewer(f);
    ClickCheck(QStringLiteral("Ab"));
    ASSERT_EQ(room.windows.messages.size(), 1) << c.what;
    EXPECT_EQ(room.windows.messages[0].text, QStringLiteral("Информация для проверки не найдена"));
    EXPECT_EQ(room.windows.messages[0].kind, 1);
    QString unlinked = ab;
    unlinked.remove(CheckLinkRu(QStringLiteral("Ab")));
    EXPECT_EQ(Results().lstAlfavit, (QStringList{unlinked, cdRow})) << c.what;
    EXPECT_EQ(Shown(w), ShowTablicaRezM::TablicaRezHtml()) << c.what;
    EXPECT_EQ(Results().ViewerPageShown, ViewerPage::Table);
    // The row stands as recorded from now on: a change that the next save writes.
    EXPECT_TRUE(Results().ViewerUnsaved) << c.what;
    // The answer No is laid in before closing, as the question comes up during RequestClose.
    room.windows.answers = {7};
    w->RequestClose();
    EXPECT_EQ(frmRezultat::Current(), nullptr) << "No leaves it unsaved";
  }
}

// The password guards the marking, not the viewing: the table opens without it and the first check
// link asks.
TEST(Marking, ALockedFileAsksThePasswordAtTheFirstLink) {
  struct Case {
    const char *what;
    bool right;
  };
  for (const Case &c : {Case{"wrong or cancelled", false}, Case{"right", true}}) {
    RunRoom room;
    FixedFolders();
    ResultsFileContent f = MarkingFile();
    f.RezNoOpenBezPW = 0;
    const QString row = GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"));
    f.Rows = {row};
    f.Blocks = {Record(Pupil{})};
    frmRezultat *w = OpenViewer(f);
    QList<int> modes;
    // Stands in for the password window: it notes the mode it was opened in, and setting Done
    // reports the right password. Leaving the mode alone counts as wrong or cancelled.
    room.windows.onInputDialog = [&] {
      modes << Shell().FormMode;
      if (c.right) Shell().FormMode = InputDialogMode::Done;
    };
    const QString table = Shown(w);
    ClickCheck(QStringLiteral("Ab"));
    EXPECT_EQ(modes, QList<int>{InputDialogMode::ResultsPassword}) << c.what;
    EXPECT_EQ(Shell().MenuBar[8].Enabled[4], c.right) << c.what;
    EXPECT_EQ(Results().ViewerPageShown, c.right ? ViewerPage::CheckPage : ViewerPage::Table) << c.what;
    if (!c.right) {
      EXPECT_EQ(Shown(w), table);
    }
    ClickCheck(QStringLiteral("Ab"));
    // After a refusal the second link asks again, which makes two; after the right password the
    // count stays at one.
    EXPECT_EQ(modes.size(), 1 + (c.right ? 0 : 1)) << "asked once it was given";
    w->RequestClose();
  }
}

// Works on a real file, so that what each answer leaves on disk can be compared with the bytes
// from before.
TEST(Marking, ClosingWithUnsavedMarksAsksYesNoCancel) {
  struct Case {
    const char *what;
    // The message box codes: 2 is Cancel, 6 is Yes, 7 is No.
    QList<int> answers;
    bool closed;
    bool saved;
  };
  const QList<Case> cases = {
      {"Cancel stays", {2}, false, false},
      {"No closes and writes nothing", {7}, true, false},
      {"Yes saves and closes", {6}, true, true},
  };
  for (const Case &c : cases) {
    RunRoom room;
    FixedFolders();
    ResultsFileContent f = MarkingFile();
    f.Rows = {GradedRow(Pupil{}, QStringLiteral(" 3"), QStringLiteral("50"))};
    f.Blocks = {Record(Pupil{})};
    const QString path = room.folder.File(QStringLiteral("7а.rez"));
    ASSERT_EQ(ResultsFile::Write(path, f), 0);
    const QByteArray before = ReadBytes(path);
    // Reads the file just written into the shared results state; the viewer is then opened on that
    // state, and the path set below is where Yes saves.
    ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0), 0);
    Results().NameFileRez = path;
    Shell().FormMode = -1;
    frmRezultat::Open(QString());
    frmRezultat *w = frmRezultat::Current();
    ClickCheck(QStringLiteral("Ab"));
    for (int i = 0; i < 3; ++i) Click(QStringLiteral("rez1"));
    room.windows.answers = c.answers;
    w->RequestClose();
    ASSERT_EQ(room.windows.messages.size(), 1) << c.what;
    EXPECT_EQ(room.windows.messages[0].kind, 3);
    EXPECT_EQ(room.windows.messages[0].text, QStringLiteral("Результаты изменены. Сохранить изменения?"));
    EXPECT_EQ(frmRezultat::Current() == nullptr, c.closed) << c.what;
    if (c.saved) {
      ResultsFileContent back;
      ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, back), 0);
      EXPECT_EQ(back.Rows, QStringList{QStringLiteral("Ab") + ResultRows::Cell() + QStringLiteral(" 4") + ResultRows::Cell() +
                                       QStringLiteral("80") + ResultRows::Cell() + kWhen});
      // The only record was marked, and a marked record is not written back: its row has the final
      // result and no link that would need it.
      EXPECT_TRUE(back.Blocks.empty());
    } else {
      EXPECT_EQ(ReadBytes(path), before) << c.what;
    }
    if (!c.closed) {
      // After Cancel the viewer is still open with its marks; it is closed with No so that the
      // reopening below starts without it.
      room.windows.answers = {7};
      w->RequestClose();
    }
    // A table shown without changes closes without asking.
    room.windows.messages.clear();
    // Reading the file again replaces the marked state, so even after No the viewer has nothing
    // unsaved to ask about.
    ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0), 0);
    Shell().FormMode = -1;
    frmRezultat::Open(QString());
    frmRezultat::Current()->RequestClose();
    EXPECT_TRUE(room.windows.messages.isEmpty());
    EXPECT_EQ(frmRezultat::Current(), nullptr);
  }
}
