// The home and institutions pages in both languages, and the page of tickets to choose.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "engine/ShowZastavkaM.h"
#include "engine/UchregdeniyaM.h"
#include "engine/VyborBiletaHTMLm.h"

// Each page is drawn after SetUpPages has set the skin folder, the test folder and the language,
// which the Show methods read from shared state. Two results are then checked: the page number
// left in Engine().TekStranica and the markup last handed to PageViews::Main(). The home page and
// the ticket page are compared as whole strings, so even a moved space fails them. The
// institutions page is checked in pieces instead: its head, the opening of each row, and its
// ending.
TEST(HomePages, HomePageInBothLanguages) {
  for (int lang : {0, 1}) {
    SetUpPages(lang, 3);
    const bool ru = lang == 0;
    const QString code = ru ? QStringLiteral("Ru") : QStringLiteral("En");
    // Builds one link's CSS rule; the picture name takes the language prefix, so with lang 0
    // rule("OpenTest", 199) gives url(Ru_OpenTest1.png) and width:199px. The leading space is part
    // of the expected text, because the rules follow one another without any other separator.
    auto rule = [&](const char *name, int w) {
      return QString(" .") + name + "{background-image:url(" + code + "_" + name +
             "1.png); padding:0px; width:" + QString::number(w) + "px; height:42px;}";
    };
    ShowZastavkaM::ShowZastavka();
    // Between the languages only the link caption, the picture prefix and the button widths
    // change. The motto and the team line are expected in Russian on the English page too.
    const QString expected =
        Prologue() +
        "<base href='file:///s/'><style type='text/css'>.fnt{color:#FFFFFF; font-size:18px; "
        "font-family:Times New Roman; TEXT-DECORATION:underline; } " +
        rule("OpenTest", ru ? 199 : 135) + rule("NewTest", ru ? 180 : 121) + rule("Fond", ru ? 315 : 299) +
        " .text{color:#004080; font-size:20px; font-family:Times New Roman;}" +
        " a:hover{color:#00FF00} html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white' "
        "scroll='no'><table style='background-image:url(topbar.png); height:68px; width:100%; border:0px;'><td "
        "align='left' style='width:50%;'><b><a class='fnt' href='http://www.lisu'>" +
        (ru ? QStringLiteral("Учреждения использующие<br>эту программу") : QStringLiteral("Institutions using<br>this program")) +
        "</a></b></td><td align='right' style='width:50%; color:#FFFFFF; font-size:18px; font-family:Times New "
        "Roman;'><table border='0'><b>" +
        QStringLiteral("Учиться интересно,<br>проверять себя полезно.") + "</b></table><i>" +
        QStringLiteral("Команда «Бривель», 2026") + "</i></td></table>" +
        "<center><table border='0' width='100%'><td align='center'><a class='OpenTest' href='http://www.open'></a></td>" +
        "<td align='center'><a class='NewTest' href='http://www.newt'></a></td>" +
        "<td align='center'><a class='Fond' href='https://www.unicef.org/'></a></td></table>" +
        "<table style='margin-top:30px; border:0px;'><td><img src='" + code + "_Zastavka.png' border='0'></td></table>" +
        "</center></body></html>";
    EXPECT_EQ(Engine().TekStranica, 13);
    EXPECT_EQ(PageViews::Main().LastHtml(), expected) << "lang " << lang;
  }
}

TEST(HomePages, InstitutionsPageInBothLanguages) {
  for (int lang : {0, 1}) {
    SetUpPages(lang);
    UchregdeniyaM::ShowUchregdeniya();
    EXPECT_EQ(Engine().TekStranica, 14);
    const QString &page = PageViews::Main().LastHtml();
    // Txt() must be read after SetUpPages has switched the language, since the back button's rule
    // comes from the current texts. The other language-dependent piece of this head is the title.
    const QString head =
        Prologue() +
        "<base href='file:///s/'><style type='text/css'>.fnt{color:#000000; font-size:20px; "
        "font-family:Times New Roman;} " +
        Txt().CssNazad +
        " html, body {margin:0px; padding:0px;}</style></head><body><table style='background-image:url(topbar2.png); "
        "height:46px; width:100%; border:0px; padding:0px;'><td align='center' style='color:#FFFFFF; font-size:28px; "
        "font-family:Times New Roman;'><b>" +
        (lang ? QStringLiteral("Institutions using this program") : QStringLiteral("Учреждения использующие эту программу")) +
        "</b></td></table><center><a class='Nazad' href='http://www.zast'></a><table bgcolor='#C0C0C0' border=1>";
    // This has to stop the test on failure, because the remainder is cut off by the length of the
    // head and every later check would start at the wrong place.
    ASSERT_TRUE(page.startsWith(head)) << "lang " << lang;
    // Nine rows, green and white by turns, numbered 1 to 9, then the invitation and the footnote.
    QString rest = page.mid(head.size());
    for (int k = 1; k <= 9; ++k) {
      // Odd rows are green and even rows white, so k = 1 expects the green opening followed by "1)
      // ".
      const QString row = QString(k % 2 ? "<tr class='fnt' bgcolor='#B7FFB7'><td>" : "<tr class='fnt' bgcolor='white'><td>") +
                          QString::number(k) + ") ";
      ASSERT_TRUE(rest.startsWith(row)) << k;
      const qsizetype end = rest.indexOf(QStringLiteral("</td></tr>"));
      // Catches two failures at once: a missing row end gives -1, and a row with nothing after its
      // number gives a position equal to row.size().
      ASSERT_GT(end, row.size());
      // The closing "</td></tr>" is ten characters long, so the remainder now begins exactly at
      // the next row.
      rest = rest.mid(end + 10);
    }
    // Nothing may stand between the ninth row and the end of the table, so a tenth row would fail
    // here.
    ASSERT_TRUE(rest.startsWith(QStringLiteral("</table><table border=0><td align='center' class='fnt'>")));
    EXPECT_TRUE(rest.contains(QStringLiteral("<br><br>*ПТУ — профессионально-техническое училище</td></table>")));
    EXPECT_TRUE(rest.endsWith(
        QStringLiteral("</td></table></center><table style='border:0px; margin-top:20px;'></table></body></html>")));
    // The star in the third row is the mark that the footnote checked above explains.
    EXPECT_TRUE(page.contains(QStringLiteral("3) ПТУ*")));
  }
}

TEST(HomePages, TicketPageOffersExactlyTheTicketsNotTaken) {
  for (int lang : {0, 1}) {
    SetUpPages(lang);
    OpenTest &test = TheTest();
    // The ticket count is the size of this negative number, so -4 gives four tickets.
    test.KWpr = -4;
    // Entry t - 1 belongs to ticket t, and zero means it is still free. Tickets 2 and 4 are
    // therefore offered, while 1 and 3 are taken; the fifth entry lies beyond the four tickets.
    test.BiletyVzyaty = {1, 0, 1, 0, 2};
    VyborBiletaHTMLm::ShowVyborBileta();
    auto button = [](int t) {
      return QString("<a class='KnopkaBlue' href='http://www.bile") + QString::number(t) + "'><center>" + QString::number(t) +
             "</center></a>";
    };
    // The buttons stand side by side in one cell in ascending order. As the whole page is
    // compared, this also proves that the taken tickets leave no empty button or gap behind.
    const QString expected =
        Prologue() +
        "<base href='file:///s/'><style type='text/css'> .KnopkaBlue{background-image:url(KnopkaBlue.png); "
        "padding:0px; width:64px; height:34px; border:solid 3px white; color:white; text-decoration:none; "
        "font-size:28px; font-family:Times New Roman;}" +
        Txt().CssNazad +
        " html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'><table "
        "style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
        "style='color:#FFFFFF; font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>" +
        (lang ? QStringLiteral("Select of the ticket by the pupil") : QStringLiteral("Выбор билета учащимся")) +
        "</center></td></table><center><table><td>" + button(2) + button(4) +
        "</td></table><br><a class='Nazad' href='http://www.part'></a></center></body></html>";
    EXPECT_EQ(Engine().TekStranica, 4);
    EXPECT_EQ(PageViews::Main().LastHtml(), expected);
  }
  // A record of taken tickets shorter than the ticket count offers the tickets it lacks.
  TheTest().KWpr = -3;
  TheTest().BiletyVzyaty = {1};
  VyborBiletaHTMLm::ShowVyborBileta();
  const QString &page = PageViews::Main().LastHtml();
  // The closing quote of the attribute is part of the search, so that a number is matched whole
  // and bile1 could not be found inside a longer one such as bile10.
  EXPECT_FALSE(page.contains(QStringLiteral("www.bile1'")));
  EXPECT_TRUE(page.contains(QStringLiteral("www.bile2'")) && page.contains(QStringLiteral("www.bile3'")));
}
