// The server's tabs and pages: the results page against frozen pages, a tab per results
// file that refreshes on each row, closed tabs, the strip layout and the language switch.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "common/ResultRows.h"
#include "platform/AppTimer.h"
#include "server/MainM.h"
#include "server/NewJazykM.h"
#include "server/NewRezultatM.h"
#include "server/PressSsylkaM.h"
#include "server/ResizeFormaM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"
#include "server/UnloadPanelM.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

using namespace servertest;
using server::Srv;

namespace {
// Decodes the frozen page as UTF-8, so the comparison with a built page is of whole texts, markup
// and line ends included.
QString Golden(const QString &name) { return QString::fromUtf8(ReadBytes(Fixture(QStringLiteral("server/") + name))); }

// Takes the separator from ResultRows, so the sample rows stay in step with the format the page
// builder splits.
QString Cells(const QStringList &parts) { return parts.join(ResultRows::Cell()); }

// Page's output for this header is compared whole with the frozen pages: changing a name here that
// the page prints calls for new pages. RezTipOcenok keeps its default, and a test that needs
// another value sets it afterwards.
server::clsSaveRezultat Header(int typTesta, int bezOcenok) {
  server::clsSaveRezultat f;
  f.RezNameShkoly = QStringLiteral("Гимназия №2");
  f.RezNomerKlassa = QStringLiteral("6");
  f.RezNameKlassa = QStringLiteral("класс");
  f.RezNameTest = QStringLiteral("Дроби");
  f.RezFioUchitelya = QStringLiteral("Орлова Н.В.");
  f.RezTypTesta = typTesta;
  f.RezBezOcenok = bezOcenok;
  return f;
}

// One server's state for one test, without a socket or a window. Srv() is shared by the whole
// process, so the constructor replaces it before anything else; panels, sizes and texts left by an
// earlier test would otherwise show in this one.
struct Room {
  ProgramTree tree;
  Room() {
    Srv() = server::ServerState();
    // Set after the state is replaced, which would wipe it.
    Srv().AppPath = tree.ServerFolder();
    server::MainM::ResetPanels();
    // The strip test works out its tab places from this same size, 1022 by 762.
    server::ResizeFormaM::ResizeForma(1022, 762);
    server::NewJazykM::NewJazyk();
  }
  // Hands the message straight to the exchange, as if it had come over the network. A failed
  // ASSERT leaves only this function: the test that called it runs on, with the failure recorded.
  void Record(const QString &file, const QString &surname) {
    ASSERT_EQ(server::ResultsExchange::Handle(SaveRez(file, Row(surname))), QByteArray("OK|")) << file.toStdString();
  }
  // The pages waiting for rows are rebuilt, as the page timer does after a burst.
  static void ShowPages() { ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrPage"))); }
  // PanelCount is the index of the last panel, with the splash page at 0, hence the `<=`. A closed
  // panel keeps its index: with three files and panel 2 closed, 0, 1 and 3 are counted, giving 3.
  static int OpenTabs() {
    int n = 0;
    for (int i = 0; i <= Srv().PanelCount; ++i) n += Srv().PanelClosed[i] ? 0 : 1;
    return n;
  }
};
}  // namespace

TEST(ServerPages, ResultsPagesMatchTheFrozenPages) {
  const QString date = QStringLiteral("15.12.2026 / 10:00:00");
  const QString a = Cells({QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("80"), date});
  const QString p = Cells({QStringLiteral("Петров"), QStringLiteral(" 3"), QStringLiteral("80"), date});
  EXPECT_EQ(server::NewRezultatM::Page(Header(0, 0), {a, p}, {p}, 0), Golden(QStringLiteral("training-graded.html")));
  EXPECT_EQ(server::NewRezultatM::Page(Header(0, 1), {a, p}, {a}, 1), Golden(QStringLiteral("training-ungraded-en.html")));
  // Rows of this type have three cells, with no percentage between the score and the date.
  const QString pa = Cells({QStringLiteral("Антонов"), QStringLiteral("17"), date});
  const QString pp = Cells({QStringLiteral("Петров"), QStringLiteral("9"), date});
  EXPECT_EQ(server::NewRezultatM::Page(Header(1, 1), {pa, pp}, {pp}, 0), Golden(QStringLiteral("psychological.html")));
}

// Each file kind's head has a column over each cell of its rows.
TEST(ServerPages, TheTableHeadHasAColumnForEachCellOfTheFilesRows) {
  // The percentage column goes with type 0 under grading 2, and with types 1 and 3 even under
  // grading 0. Setting bezOcenok for type 0 changes just the heading, from Оценка to Результат.
  const struct {
    int typTesta, bezOcenok, tipOcenok;
    const char *columns;
  } cases[] = {
      {0, 0, 0, "№|Фамилия тестируемого|Оценка|%|Дата / Время"}, {0, 1, 0, "№|Фамилия тестируемого|Результат|%|Дата / Время"},
      {0, 0, 2, "№|Фамилия тестируемого|Баллы|Дата / Время"},    {2, 0, 0, "№|Фамилия тестируемого|Оценка|%|Дата / Время"},
      {2, 0, 1, "№|Фамилия тестируемого|Оценка|%|Дата / Время"}, {1, 1, 0, "№|Фамилия тестируемого|Баллы|Дата / Время"},
      {3, 1, 0, "№|Фамилия тестируемого|Баллы|Дата / Время"},
  };
  // Finds the head row by its grey background and captures up to the first row end. The dot does
  // not match a line break, so the head has to stay on one line of the page.
  static const QRegularExpression head(QStringLiteral("bgcolor='#E5E5E5'><td>(.*?)</td></tr>"));
  // Lets the later cells carry attributes, while the first must be a plain `<td>`, as the pattern
  // above spells it out.
  static const QRegularExpression between(QStringLiteral("</td><td[^>]*>"));
  for (const auto &c : cases) {
    server::clsSaveRezultat f = Header(c.typTesta, c.bezOcenok);
    f.RezTipOcenok = c.tipOcenok;
    const QString page = server::NewRezultatM::Page(f, {}, {}, 0);
    const QRegularExpressionMatch m = head.match(page);
    ASSERT_TRUE(m.hasMatch()) << c.columns;
    EXPECT_EQ(m.captured(1).split(between).join(u'|'), QString::fromUtf8(c.columns))
        << c.typTesta << ' ' << c.bezOcenok << ' ' << c.tipOcenok;
    // The placeholder row has a dash for each cell after the surname, and the table adds the
    // number and surname columns. Graded training gives 3 dashes and 5 columns, points give 2 and
    // 4. The surname here has no hyphen that could upset the count.
    const int cells = static_cast<int>(ResultRows::Placeholder(QStringLiteral("Петров"), c.typTesta, c.tipOcenok).count(u'-'));
    EXPECT_EQ(m.captured(1).split(between).size(), 2 + cells) << c.columns;
  }
}

// Each page offers the other language. The base address makes the picture's relative path start
// from the server folder: `../Help/Style/` under `/p/Server/` is `/p/Help/Style/`.
TEST(ServerPages, SplashPageNamesThePictureOfItsLanguage) {
  const QString ru = server::NewJazykM::SplashPage(QStringLiteral("/p/Server/"), 0);
  EXPECT_TRUE(ru.contains(QStringLiteral("<base href='/p/Server/'>")));
  EXPECT_TRUE(ru.contains(QStringLiteral("href='http://www.newlang'>English</a>")));
  EXPECT_TRUE(ru.contains(QStringLiteral("«Бривель»<br>Сервер</font><br><img border='0' src='../Help/Style/RU_Zastavka.png'>")));
  const QString en = server::NewJazykM::SplashPage(QStringLiteral("/p/Server/"), 1);
  EXPECT_TRUE(en.contains(QStringLiteral(">Русский</a>")));
  EXPECT_TRUE(en.contains(QStringLiteral("«Brivel»<br>Server</font><br><img border='0' src='../Help/Style/EN_Zastavka.png'>")));
}

TEST(ServerPages, EachFileHasItsTabThatRefreshesAndAClosedTabReopensAtTheEnd) {
  Room room;
  room.tree.AddResults(QStringLiteral("a.rez"), ClassFile(QStringLiteral("Алгебра")));
  room.tree.AddResults(QStringLiteral("b.rez"), ClassFile(QStringLiteral("Биология")));
  room.tree.AddResults(QStringLiteral("sub/c.rez"), ClassFile(QStringLiteral("Химия")));
  room.Record(QStringLiteral("a.rez"), QStringLiteral("Белов"));
  room.Record(QStringLiteral("b.rez"), QStringLiteral("Волков"));
  room.Record(QStringLiteral("sub/c.rez"), QStringLiteral("Громов"));
  ASSERT_EQ(Srv().PanelCount, 3);
  // The label is the test's name and the file's name without its folder.
  EXPECT_EQ(Srv().Panels[3].Text, QStringLiteral("Химия -[c.rez]"));
  EXPECT_EQ(Srv().ActivePanelIndex, 3);

  // The closed tab is not the active one (3 is), yet the splash page becomes active.
  server::UnloadPanelM::UnloadPanel(2);
  EXPECT_EQ(Srv().ActivePanelIndex, 0);
  EXPECT_EQ(Room::OpenTabs(), 3);

  const int loads = Srv().Panels[1].HtmlLoads;
  room.Record(QStringLiteral("a.rez"), QStringLiteral("Дёмин"));
  EXPECT_EQ(Srv().PanelCount, 3) << "the open tab of the file is reused";
  EXPECT_EQ(Srv().ActivePanelIndex, 1);
  EXPECT_EQ(Srv().Panels[1].HtmlLoads, loads) << "the page waits for the rest of the burst";
  room.ShowPages();
  EXPECT_GT(Srv().Panels[1].HtmlLoads, loads);
  const QString page = Srv().Panels[1].Html;
  // Both rows recorded through this tab are highlighted, not just the latest; Антонов, who was in
  // the file beforehand, stays white.
  EXPECT_TRUE(page.contains(QStringLiteral("bgcolor='#C4FFFF'><td>2</td><td>") + Row(QStringLiteral("Белов"))));
  EXPECT_TRUE(page.contains(QStringLiteral("bgcolor='#C4FFFF'><td>3</td><td>") + Row(QStringLiteral("Дёмин"))));
  EXPECT_TRUE(
      page.contains(QStringLiteral("bgcolor='white'><td>1</td><td>") + Row(QStringLiteral("Антонов"), QStringLiteral(" 4"))));

  room.Record(QStringLiteral("b.rez"), QStringLiteral("Егоров"));
  ASSERT_EQ(Srv().PanelCount, 4) << "a closed tab never comes back: the file opens a new one";
  EXPECT_EQ(Srv().ActivePanelIndex, 4);
  const server::ServerState &s = Srv();
  EXPECT_GT(s.Panels[4].Place.left(), s.Panels[3].Place.left()) << "at the right end";
  // Read without firing the page timer, since a new tab builds its page at once. Волков was
  // recorded through the closed tab, so the highlight belongs to the tab and not to the file.
  const QString b = s.Panels[4].Html;
  EXPECT_TRUE(b.contains(QStringLiteral("bgcolor='white'><td>")) && b.contains(Row(QStringLiteral("Волков"))))
      << "shows the file's current rows, the earlier one not highlighted";
  EXPECT_TRUE(b.contains(QStringLiteral("bgcolor='#C4FFFF'><td>3</td><td>") + Row(QStringLiteral("Егоров"))));
}

TEST(ServerPages, ABurstOfRowsRebuildsEachWaitingPageOnceWithAllItsRows) {
  Room room;
  room.tree.AddResults(QStringLiteral("a.rez"), ClassFile(QStringLiteral("Алгебра")));
  room.tree.AddResults(QStringLiteral("b.rez"), ClassFile(QStringLiteral("Биология")));
  room.tree.AddResults(QStringLiteral("c.rez"), ClassFile(QStringLiteral("Химия")));
  for (const char *f : {"a.rez", "b.rez", "c.rez"}) room.Record(QString::fromLatin1(f), QStringLiteral("Белов"));
  ASSERT_EQ(Srv().PanelCount, 3);
  EXPECT_TRUE(Srv().Panels[1].Html.contains(Row(QStringLiteral("Белов")))) << "a new tab shows its first row at once";
  // Taken after the first loads of the new tabs, so any later rise comes from the burst.
  const int loadsA = Srv().Panels[1].HtmlLoads, loadsB = Srv().Panels[2].HtmlLoads, loadsC = Srv().Panels[3].HtmlLoads;

  const QStringList burst = {QStringLiteral("Волков"), QStringLiteral("Громов"), QStringLiteral("Дёмин")};
  for (const QString &surname : burst) room.Record(QStringLiteral("a.rez"), surname);
  room.Record(QStringLiteral("b.rez"), QStringLiteral("Егоров"));
  EXPECT_EQ(Srv().Panels[1].HtmlLoads, loadsA);
  EXPECT_EQ(Srv().Panels[2].HtmlLoads, loadsB);
  room.ShowPages();
  EXPECT_EQ(Srv().Panels[1].HtmlLoads, loadsA + 1) << "one rebuild for the whole burst";
  EXPECT_EQ(Srv().Panels[2].HtmlLoads, loadsB + 1);
  EXPECT_EQ(Srv().Panels[3].HtmlLoads, loadsC) << "a page with no new row is left alone";
  // Антонов and Белов hold numbers 1 and 2, so the burst starts at 3: Волков 3, Громов 4, Дёмин 5.
  for (const QString &surname : burst)
    EXPECT_TRUE(Srv().Panels[1].Html.contains(QStringLiteral("bgcolor='#C4FFFF'><td>") +
                                              QString::number(burst.indexOf(surname) + 3) + QStringLiteral("</td><td>") +
                                              Row(surname)))
        << surname.toStdString();
  EXPECT_TRUE(Srv().Panels[2].Html.contains(Row(QStringLiteral("Егоров"))));
  // False means no timer of that name is running, so ShowPages must be called only while some page
  // waits.
  EXPECT_FALSE(AppTimer::FireByName(QStringLiteral("tmrPage"))) << "nothing waits any more";

  // A tab closed while its page waits stays closed.
  room.Record(QStringLiteral("c.rez"), QStringLiteral("Жуков"));
  // Closing the tab leaves the page timer running, as ShowPages still finds it; the timer then has
  // to pass over the closed panel.
  server::UnloadPanelM::UnloadPanel(3);
  room.ShowPages();
  EXPECT_TRUE(Srv().Panels[3].Html.isEmpty());
  EXPECT_EQ(Room::OpenTabs(), 3);
}

TEST(ServerPages, TheLanguageSwitchKeepsEveryTabOnItsOwnFile) {
  Room room;
  const QStringList names = {QStringLiteral("Алгебра"), QStringLiteral("Биология"), QStringLiteral("Химия")};
  for (int i = 0; i < 3; ++i) {
    room.tree.AddResults(QStringLiteral("f%1.rez").arg(i), ClassFile(names[i]));
    room.Record(QStringLiteral("f%1.rez").arg(i), QStringLiteral("Белов"));
  }
  // Leaves a gap before the remaining tabs: a rebuild that counted open tabs instead of using
  // panel indexes would put Биология's page in the wrong place.
  server::UnloadPanelM::UnloadPanel(1);
  server::PressSsylkaM::PressSsylka(QStringLiteral("http://www.newlang/"));
  EXPECT_EQ(Srv().NmJazik, 1);
  EXPECT_EQ(Srv().TrayTip, QStringLiteral("«Brivel»: Server"));
  EXPECT_EQ(Srv().TrayMenu.Text[3], QStringLiteral("Exit"));
  EXPECT_EQ(Srv().Panels[0].Text, QStringLiteral("Headband"));
  EXPECT_TRUE(Srv().Panels[0].Html.contains(QStringLiteral("EN_Zastavka.png")));
  // Panel i belongs to file i - 1, as panel 0 is the splash page. The pages are already in English
  // without the page timer, and the recorded row keeps its highlight.
  for (int i = 2; i <= 3; ++i) {
    const QString page = Srv().Panels[i].Html;
    EXPECT_TRUE(page.contains(QStringLiteral("Results of testing"))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("class='tabnametest'>") + names[i - 1] + QStringLiteral("</td>"))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("bgcolor='#C4FFFF'><td>2</td><td>") + Row(QStringLiteral("Белов")))) << i;
  }
  server::PressSsylkaM::PressSsylka(QStringLiteral("http://www.other/"));
  EXPECT_EQ(Srv().NmJazik, 1) << "any other link does nothing";
}

TEST(ServerPages, OpenTabsShareTheStripEvenly) {
  Room room;
  for (int i = 0; i < 6; ++i) {
    room.tree.AddResults(QStringLiteral("f%1.rez").arg(i), ClassFile());
    room.Record(QStringLiteral("f%1.rez").arg(i), QStringLiteral("Белов"));
  }
  // Six files and the splash page share the width less 8 pixels at either side: 1006 / 7 is 143,
  // and the 5 pixels left over stay empty at the right. Tabs start at 8, 151, 294 and so on, each
  // 141 wide with a gap of 2.
  const int w = (1022 - 16) / 7;
  int x = 8;
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(Srv().Panels[i].Place, QRect(x, 40, w - 2, 25)) << i;
    x += w;
  }
  // The page starts 2 pixels below the strip (40 + 25 + 2 = 67) and is 687 high, ending at 754, 8
  // above the window's bottom.
  EXPECT_EQ(Srv().Panels[6].PagePlace, QRect(8, 67, 1022 - 16, 762 - 75));
}
