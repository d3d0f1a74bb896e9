// The question choice page of a run and the editor's ticket and question selectors.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "RecordingEditor.h"
#include "RecordingTargets.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "engine/ShowSelBiletWprM.h"
#include "engine/VyborVoprosaM.h"

namespace {

// A run of four positions over questions 5, 2, 7, 1 of a test of eight; the questions
// at positions 2 and 3 are answered.
void SetUpRun() {
  OpenTest &test = TheTest();
  test.KolVoprosov = 8;
  test.ResizeQuestions(8);
  test.KolVoprosovZadat = 4;
  Engine().SpisokVoprosov = {0, 5, 2, 7, 1};
  test.Vopros(2).OtvetDan = 1;
  test.Vopros(7).OtvetDan = 1;
}

QString Button(const char *cls, int i) {
  return QString("<a class='") + cls + "' href='http://www.selv" + QString::number(i) + "'><center>" + QString::number(i) +
         "</center></a>";
}

QString Expected(int lang, const QString &buttons) {
  return Prologue() + "<base href='file:///s/'><style type='text/css'> " + Txt().CssNazad +
         ".KnopkaBlue{background-image:url(KnopkaBlue.png); padding:0px; width:64px; height:34px; border:solid 3px "
         "white; color:white; text-decoration:none; font-size:28px; font-family:Times New Roman;}" +
         ".KnopkaGreen{background-image:url(KnopkaGreen.png); padding:0px; width:64px; height:34px; border:solid 3px "
         "white; color:white; text-decoration:none; font-size:28px; font-family:Times New Roman;}" +
         " html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'><table "
         "style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
         "style='color:#FFFFFF; font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>" +
         (lang ? QStringLiteral("Selection question") : QStringLiteral("Выбор вопроса")) +
         "</center></td></table><center><table><td align='center'>" + buttons + "</td></table>" +
         "<a class='Nazad' href='http://www.wopr'></a>" + "</center></body></html>";
}

}  // namespace

TEST(QuestionChoice, MarksAnsweredPositionsGreen) {
  for (int lang : {0, 1}) {
    SetUpPages(lang);
    SetUpRun();
    RecordingTargets targets;
    TheTest().PrinyatPervyjOtvetRun = 0;
    VyborVoprosaM::ShowVyborVoprosa();
    EXPECT_EQ(Engine().TekStranica, 3);
    EXPECT_EQ(
        PageViews::Of(QStringLiteral("frmTest")).LastHtml(),
        Expected(lang, Button("KnopkaBlue", 1) + Button("KnopkaGreen", 2) + Button("KnopkaGreen", 3) + Button("KnopkaBlue", 4)));
    EXPECT_EQ(targets.calls,
              (QStringList{QStringLiteral("SetNavButtonEnabled 0 false"), QStringLiteral("SetNavButtonEnabled 1 false"),
                           QStringLiteral("SetQuestionChoiceButtonVisible false"), QStringLiteral("HideKeyPanel")}));
  }
}

TEST(QuestionChoice, LeavesOutAnsweredPositionsWhenOnlyTheFirstAnswerCounts) {
  SetUpPages(0);
  SetUpRun();
  TheTest().PrinyatPervyjOtvetRun = 1;
  VyborVoprosaM::ShowVyborVoprosa();
  EXPECT_EQ(PageViews::Of(QStringLiteral("frmTest")).LastHtml(), Expected(0, Button("KnopkaBlue", 1) + Button("KnopkaBlue", 4)));
  // Positions past a short list of the run show empty questions, never read past it.
  TheTest().KolVoprosovZadat = 6;
  VyborVoprosaM::ShowVyborVoprosa();
  EXPECT_TRUE(PageViews::Of(QStringLiteral("frmTest")).LastHtml().contains(Button("KnopkaBlue", 6)));
}

TEST(QuestionChoice, SelectorsWithoutTickets) {
  RecordingSelectors s;
  TheTest().KWpr = 0;
  TheTest().KolVoprosov = 5;
  TheTest().NomerVoprosa = 3;
  ShowSelBiletWprM::ShowSelBiletWpr();
  EXPECT_EQ(s.items[EditorSelectors::Question], (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(s.selected[EditorSelectors::Question], 2);
  EXPECT_FALSE(s.labelShown[EditorSelectors::Ticket]);
  EXPECT_FALSE(s.listShown[EditorSelectors::Ticket]);
  EXPECT_EQ(s.labelLeft[EditorSelectors::Question], 8);
  EXPECT_EQ(s.listLeft[EditorSelectors::Question], 68);
  EXPECT_TRUE(s.labelShown[EditorSelectors::Question]);
}

TEST(QuestionChoice, SelectorsWithTickets) {
  RecordingSelectors s;
  Engine().NomerBileta = 2;
  TheTest().KWpr = -3;
  TheTest().KolVoprosov = 10;
  TheTest().NomerVoprosa = 7;
  ShowSelBiletWprM::ShowSelBiletWpr();
  EXPECT_EQ(s.items[EditorSelectors::Question], (QStringList{"1", "2", "3"}));
  EXPECT_EQ(s.items[EditorSelectors::Ticket], (QStringList{"1", "2", "3"}));
  EXPECT_EQ(s.selected[EditorSelectors::Ticket], 0);
  EXPECT_EQ(s.selected[EditorSelectors::Question], 0);
  EXPECT_EQ(Engine().NomerBileta, 0);
  // Ticket label at 8 (50 wide): its list at 58, the question label at 131, its list at 191.
  EXPECT_EQ(s.listLeft[EditorSelectors::Ticket], 58);
  EXPECT_EQ(s.labelLeft[EditorSelectors::Question], 131);
  EXPECT_EQ(s.listLeft[EditorSelectors::Question], 191);
}
