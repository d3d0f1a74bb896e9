// The question choice page of a run: one numbered button per position of the run, green
// when answered, blue when not; answered ones are left out when they may not be revisited.
#include "engine/VyborVoprosaM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "engine/ChoiceButtons.h"

namespace VyborVoprosaM {

clsTest &QuestionAtPosition(int position) {
  const std::vector<int> &list = Engine().SpisokVoprosov;
  const int number = position >= 0 && static_cast<size_t>(position) < list.size() ? list[static_cast<size_t>(position)] : 0;
  return TheTest().Vopros(number);
}

void ShowVyborVoprosa() {
  Engine().TekStranica = PageId::QuestionChoice;
  const OpenTest &test = TheTest();
  QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
                 QStringLiteral("'><style type='text/css'> ") + Txt().CssNazad + ChoiceButtons::BlueRule() +
                 ChoiceButtons::GreenRule() +
                 QStringLiteral(
                     " html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'><table "
                     "style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
                     "style='color:#FFFFFF; font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>") +
                 Txt().frmForma.usrVyborVoprosa + QStringLiteral("</center></td></table><center><table><td align='center'>");
  for (int i = 1; i <= test.KolVoprosovZadat; ++i) {
    const int answered = QuestionAtPosition(i).OtvetDan;
    if (answered == 1 && test.PrinyatPervyjOtvetRun == 1) continue;
    page += ChoiceButtons::Button(answered != 0 ? QStringLiteral("KnopkaGreen") : QStringLiteral("KnopkaBlue"),
                                  QStringLiteral("selv"), i);
  }
  LinkTargets &targets = Port<LinkTargets>::Get();
  targets.SetNavButtonEnabled(0, false);
  targets.SetNavButtonEnabled(1, false);
  targets.SetQuestionChoiceButtonVisible(false);
  targets.HideKeyPanel();
  page += QStringLiteral("</td></table>") + QStringLiteral("<a class='Nazad' href='http://www.wopr'></a>") +
          QStringLiteral("</center></body></html>");
  PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page);
}

}  // namespace VyborVoprosaM
