// The ticket choice page: one numbered button per ticket that has not been taken yet,
// and the way back to the start page.
#include "engine/VyborBiletaHTMLm.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "engine/ChoiceButtons.h"

namespace VyborBiletaHTMLm {

void ShowVyborBileta() {
  Engine().TekStranica = PageId::TicketChoice;
  const OpenTest &test = TheTest();
  QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
                 QStringLiteral("'><style type='text/css'> ") + ChoiceButtons::BlueRule() + Txt().CssNazad +
                 QStringLiteral(
                     " html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'><table "
                     "style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
                     "style='color:#FFFFFF; font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>") +
                 Txt().TxtVyborBiletaUchashchimsya + QStringLiteral("</center></td></table><center><table><td>");
  for (int t = 1; t <= -test.KWpr; ++t) {
    const size_t entry = static_cast<size_t>(t - 1);
    const bool taken = entry < test.BiletyVzyaty.size() && test.BiletyVzyaty[entry] != 0;
    if (!taken) page += ChoiceButtons::Button(QStringLiteral("KnopkaBlue"), QStringLiteral("bile"), t);
  }
  page += QStringLiteral("</td></table><br><a class='Nazad' href='http://www.part'></a></center></body></html>");
  PageViews::Main().LoadHtml(page);
}

}  // namespace VyborBiletaHTMLm
