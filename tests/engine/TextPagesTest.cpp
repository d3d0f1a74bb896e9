// The text pages 51 to 58 in both languages at every text size, the window each goes
// to and what they change in the testing window.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "RecordingTargets.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "engine/ShowTextM.h"

namespace {

// Builds the complete page text, so the tests compare every character of what was loaded. Only the
// base, the question text size, the extra rules and the body vary; the heading stays at 28px
// whatever n is. The heading's center, td and table are left open here, which is why each body
// passed in has to start with the title and then close them itself.
QString Expected(const QString &base, int n, const QString &rules, const QString &body) {
  return Prologue() + "<base href='" + base + "'><style type='text/css'>.vopros{color:#004080; font-size:" + QString::number(n) +
         "px; font-family:Times New Roman;}" + rules + " html, body {margin:0px; padding:0px;}</style>" +
         "</head><body bgcolor='white'><table style='background-image:url(file:///s/topbar2.png); height:46px; "
         "width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; font-size:28px; font-family:Times New Roman; "
         "font-weight:bold;'><center>" +
         body + "<table style='margin:30px; border:0px;'></table></body></html>";
}

// Pages 52 and 55 take their text from the question that TekVopros points to. Three slots are made
// first so that question 2 exists when its Help is written.
void SetHelp(const QString &help) {
  TheTest().KolVoprosov = 3;
  TheTest().ResizeQuestions(3);
  Engine().TekVopros = 2;
  TheTest().Vopros(2).Help = help;
}

}  // namespace

TEST(TextPages, EveryPageInBothLanguagesAtEveryTextSize) {
  // Indexed by the text size setting 0 to 4, so fs = 2 expects font-size:43px in the .vopros rule.
  // A new size setting needs an entry here and a wider loop below.
  const int sizes[] = {25, 32, 43, 64, 100};
  // The help carries an image and a video mark. Both are expected on the page exactly as written,
  // so a page that escaped or converted them would fail.
  const QString help = QStringLiteral("См. <img border='0' src='p.png'> и <video=v.mp4>");
  for (int lang : {0, 1}) {
    const bool ru = lang == 0;
    for (int fs = 0; fs <= 4; ++fs) {
      // Runs anew for each language and size, before the help is stored and before the texts are
      // read, since the expected button rules and headings belong to the language set here.
      SetUpPages(lang, fs);
      SetHelp(help);
      const LanguageTexts &t = Txt();
      const int n = sizes[fs];
      const QString title = QStringLiteral("Заголовок");
      struct Case {
        int id;
        // These three parts are all that differs from page to page; Expected adds the rest. Pages
        // 52 and 55, which show a question's help, use TestBase and the others StyleBase.
        QString base, rules, body;
      } cases[] = {
          {51, StyleBase(), QString(), title + "</center></td></table>"},
          {52, TestBase(), t.CssNazad,
           title + "</center></td></table>" + "<table width='100%'><td class='vopros'>" + help + "</center></td></table>" +
               "<center><a class='Nazad' href='http://www.wopr'></a></center>"},
          {53, StyleBase(),
           ru ? QString(" .Ekzamen{background-image:url(Ru_Ekzamen1.png); padding:0px; width:129px; height:42px;}"
                        " .Obuchenie{background-image:url(Ru_Obuchenie1.png); padding:0px; width:143px; height:42px;}"
                        " .Izuchenie{background-image:url(Ru_Izuchenie1.png); padding:0px; width:141px; height:42px;}") +
                    t.CssNazad
              : QString(" .Ekzamen{background-image:url(En_Ekzamen1.png); padding:0px; width:173px; height:42px;}"
                        " .Obuchenie{background-image:url(En_Obuchenie1.png); padding:0px; width:123px; height:42px;}"
                        " .Izuchenie{background-image:url(En_Izuchenie1.png); padding:0px; width:88px; height:42px;}") +
                    t.CssNazad,
           (ru ? QStringLiteral("Выбор способа тестирования") : QStringLiteral("Selecting the method of testing")) +
               "</center></td></table>" + "<center><br><a class='Ekzamen' href='http://www.test'></a>" +
               "<br><br><a class='Obuchenie' href='http://www.uche'></a>" +
               "<br><br><a class='Izuchenie' href='http://www.izuc'></a>" +
               "<br><br><a class='Nazad' href='http://www.part'></a>"},
          {54, StyleBase(),
           ru ? QString(" .RezultatTesta{background-image:url(Ru_RezultatTesta1.png); padding:0px; width:352px; height:42px;}")
              : QString(" .RezultatTesta{background-image:url(En_RezultatTesta1.png); padding:0px; width:227px; height:42px;}"),
           (ru ? QStringLiteral("Тест пройден") : QStringLiteral("The test is completed")) + "</center></td></table>" +
               "<br><center><a class='RezultatTesta' href='http://www.rezu'></a>"},
          {55, TestBase(), t.CssDalee,
           (ru ? QStringLiteral("[?] Дополнительная информация") : QStringLiteral("[?] Additional information")) +
               "</center></td></table>" + "<table width='100%'><td class='vopros'>" + help + "</center></td></table>" +
               "<center><a class='Dalee' href='http://www.newh'></a></center>"},
          {56, StyleBase(), QString(),
           title + "</center></td></table>" +
               "<center><table border='0'><td><img src='TestNeGotov.png' border='0'></td></table></center>"},
          {57, StyleBase(), QString(),
           title + "</center></td></table>" +
               "<center><table border='0'><td><img src='TestNeGotov.png' border='0'></td></table></center>"},
          {58, StyleBase(), QString(), title + "</center></td></table>"},
      };
      // The eight pages are loaded one after another into the same view, so the page number and
      // the last loaded text are both checked before the next one replaces them.
      for (const Case &c : cases) {
        ShowTextM::ShowText(c.id, title);
        EXPECT_EQ(Engine().TekStranica, c.id);
        EXPECT_EQ(PageViews::Main().LastHtml(), Expected(c.base, n, c.rules, c.body))
            << "page " << c.id << " lang " << lang << " size " << fs;
      }
    }
  }
}

TEST(TextPages, QuestionWithoutHelpGivesAnEmptyCell) {
  SetUpPages(0);
  SetHelp(QString());
  // A null help string must still leave the table cell in place, with nothing between its opening
  // tag and the closing ones.
  ShowTextM::ShowText(52, Txt().frmForma.lblHelp);
  EXPECT_TRUE(PageViews::Main().LastHtml().contains(
      QStringLiteral("</center></td></table><table width='100%'><td class='vopros'></center></td></table>")));
  // A question slot that does not exist yet is created empty.
  Engine().TekVopros = 3;
  // Leaves just index 0 while the current question is 3. Showing page 55 has to grow the list far
  // enough to hold index 3, hence at least 4 elements.
  TheTest().Voprosy.resize(1);
  ShowTextM::ShowText(55, QString());
  EXPECT_GE(TheTest().Voprosy.size(), 4u);
}

TEST(TextPages, GoToTheTestingWindowWhileItIsActiveAndChangeItsButtons) {
  SetUpPages(1);
  RecordingTargets targets;
  Shell().ActiveFormName = QStringLiteral("frmTest");
  // Taken before the page is shown: an unchanged count proves that the page went to the testing
  // window instead of being loaded in both.
  const int mainLoads = PageViews::Main().Loads();
  ShowTextM::ShowText(58, QStringLiteral("Loading of the test..."));
  EXPECT_EQ(PageViews::Main().Loads(), mainLoads);
  EXPECT_TRUE(PageViews::Of(QStringLiteral("frmTest")).LastHtml().contains(QStringLiteral("Loading of the test...</center>")));
  ShowTextM::ShowText(51, QStringLiteral("<b>GOOD!!!</b>"));
  ShowTextM::ShowText(54, QString());
  // The recorder has been collecting since before page 58, so this exact match covers all three
  // pages shown so far. An extra call, a missing one or a different order fails.
  EXPECT_EQ(targets.calls,
            (QStringList{QStringLiteral("SetQuestionChoiceButtonVisible false"), QStringLiteral("ShowResultButton")}));
  // With no active form name the pages go back to the main window, which the check of page 57
  // below relies on.
  Shell().ActiveFormName.clear();
  ShowTextM::ShowText(57, Txt().TxtTestNeGotov);
  EXPECT_TRUE(
      PageViews::Main().LastHtml().contains(QStringLiteral("Test is not ready. Press in the menu item «Change»</center>")));
}
