// A walk through the pages as a pupil clicks them: home, institutions, the start page,
// the ticket and mode pages, and inside the run the question choice and text pages.
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "PagesSetup.h"
#include "RecordingTargets.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"
#include "engine/VyborBiletaHTMLm.h"
#include "engine/VyborVoprosaM.h"
#include "model/OpenTestM.h"

namespace {

// A test of four questions in two tickets that the pupil chooses, the mode left to the
// pupil, opened at its start page.
void OpenTicketTest() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Билеты");
  t.KolVoprosov = 4;
  t.ResizeQuestions(4);
  t.KWpr = -2;
  t.KolVoprosovZadat = 2;
  t.VyborBileta = 1;
  t.RegimObuchenia = 2;
  t.BiletyVzyaty = {0, 0, 0};
  t.Vopros(3).Help = QStringLiteral("Вспомните правило.");
  Engine().RegimProgi = 3;
  ParametryTestaM::ShowParametryTesta();
}

}  // namespace

TEST(Walk, HomeStartTicketsModeAndRunPages) {
  SetUpPages(0);
  RecordingWindows windows;
  RecordingTargets engine;
  // The run's start as far as these pages see it: the ticket page first, then the
  // testing window takes the pages.
  engine.onCall = [](const QString &call) {
    if (call == QLatin1String("NextPressed")) VyborBiletaHTMLm::ShowVyborBileta();
    if (call == QLatin1String("ShowTestWindow")) Shell().ActiveFormName = QStringLiteral("frmTest");
  };

  ShowZastavkaM::ShowZastavka();
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"lisu", "open", "newt"}));
  EXPECT_TRUE(PageClicker::Links(PageViews::Main()).contains(QStringLiteral("https://www.unicef.org/")));
  PageClicker::Click(QStringLiteral("lisu"));
  EXPECT_EQ(Engine().TekStranica, 14);
  PageClicker::Click(QStringLiteral("zast"));
  EXPECT_EQ(Engine().TekStranica, 13);
  PageClicker::Click(QStringLiteral("newt"));
  EXPECT_EQ(windows.paramDialogModes, QList<int>{0});

  OpenTicketTest();
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"pusk0", "pusk1"}));
  PageClicker::Click(QStringLiteral("pusk0"));
  EXPECT_EQ(Engine().TekStranica, 4);
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"bile1", "bile2", "part"}));
  PageClicker::Click(QStringLiteral("bile2"));
  EXPECT_EQ(Engine().NomerBileta, 1);
  EXPECT_EQ(Engine().TekStranica, 53);
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"test", "uche", "izuc", "part"}));
  PageClicker::Click(QStringLiteral("part"));
  EXPECT_EQ(Engine().TekStranica, 1);

  // Ticket 2 taken by an earlier run: only ticket 1 is offered.
  TheTest().BiletyVzyaty[1] = 1;
  PageClicker::Click(QStringLiteral("pusk1"));
  EXPECT_EQ(Engine().EgeRegim, 1);
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"bile1", "part"}));
  EXPECT_FALSE(PageClicker::Has(PageViews::Main(), QStringLiteral("bile2")));
  PageClicker::Click(QStringLiteral("bile1"));
  PageClicker::Click(QStringLiteral("uche"));
  EXPECT_EQ(Engine().TekRegim, 1);
  EXPECT_EQ(engine.calls.filter(QStringLiteral("ShowTestWindow")).size(), 1);

  // The run: positions 1 and 2 over questions 1 and 3; the first is answered.
  Engine().RegimProgi = 1;
  Engine().KolZadannyh = 2;
  Engine().SpisokVoprosov = {0, 1, 3};
  TheTest().Vopros(1).OtvetDan = 1;
  VyborVoprosaM::ShowVyborVoprosa();
  EXPECT_TRUE(PageViews::Active().LastHtml().contains(QStringLiteral("<a class='KnopkaGreen' href='http://www.selv1'>")));
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Active()), (QStringList{"selv1", "selv2", "wopr"}));
  engine.calls.clear();
  PageClicker::Click(QStringLiteral("selv2"));
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
  EXPECT_EQ(engine.calls.last(), QStringLiteral("ShowVopros"));

  // The question's extra information and back; the comment page's next step; the end.
  Engine().TekVopros = 3;
  ShowTextM::ShowText(52, Txt().frmForma.lblHelp);
  EXPECT_TRUE(PageViews::Active().LastHtml().contains(QStringLiteral("Вспомните правило.")));
  PageClicker::Click(QStringLiteral("wopr"));
  EXPECT_EQ(engine.calls.last(), QStringLiteral("ShowVopros"));
  ShowTextM::ShowText(55, QString());
  PageClicker::Click(QStringLiteral("newh"));
  EXPECT_EQ(engine.calls.last(), QStringLiteral("NextMove 1"));
  ShowTextM::ShowText(54, QString());
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Active()), QStringList{"rezu"});
  PageClicker::Click(QStringLiteral("rezu"));
  EXPECT_EQ(engine.calls.last(), QStringLiteral("EndTest"));
  // The main window's pages stayed where the run left them.
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"test", "uche", "izuc", "part"}));
}

TEST(Walk, OpeningATestFileShowsItsStartPage) {
  SetUpPages(1);
  RecordingWindows windows;
  RecordingTargets engine;
  ASSERT_EQ(OpenTestM::OpenTest(Fixture(QStringLiteral("model/training_letters.brv"))), 0);
  EXPECT_EQ(Engine().TekStranica, 1);
  EXPECT_TRUE(PageViews::Main().LastHtml().contains(QStringLiteral("<b>") + TheTest().NameTest + QStringLiteral("</b>")));
  EXPECT_EQ(PageClicker::PseudoLinks(PageViews::Main()), (QStringList{"pusk0", "pusk1"}));
  engine.calls.clear();
  PageClicker::Click(QStringLiteral("pusk1"));
  EXPECT_EQ(engine.calls, QStringList{QStringLiteral("NextPressed")});
  EXPECT_EQ(Engine().EgeRegim, 1);
}
