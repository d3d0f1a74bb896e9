// The refresh: rebuilds the page on screen from its page id in the current language and
// text size.
#include "engine/ShowWebM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"
#include "engine/UchregdeniyaM.h"
#include "engine/VyborBiletaHTMLm.h"
#include "engine/VyborVoprosaM.h"

namespace ShowWebM {

void ShowWeb() {
  if (!PageViews::Main().IsVisible()) return;
  LinkTargets &targets = Port<LinkTargets>::Get();
  const LanguageTexts &t = Txt();
  switch (const int id = Engine().TekStranica) {
    case PageId::EndOfRun: targets.RefreshEndPage(); break;
    case PageId::Parameters: ParametryTestaM::ShowParametryTesta(); break;
    case PageId::Question: targets.ShowVopros(); break;
    case PageId::QuestionChoice: VyborVoprosaM::ShowVyborVoprosa(); break;
    case PageId::TicketChoice: VyborBiletaHTMLm::ShowVyborBileta(); break;
    case PageId::OneQuestion: targets.Show1WoprosSOtv(); break;
    case PageId::ExamSheet: targets.ShowAllQuestionsPage(); break;
    case PageId::Home: ShowZastavkaM::ShowZastavka(); break;
    case PageId::Institutions: UchregdeniyaM::ShowUchregdeniya(); break;
    case PageId::ExtraInfo: ShowTextM::ShowText(id, t.frmForma.lblHelp); break;
    case PageId::ModeChoice: ShowTextM::ShowText(id, t.TxtVyborSposoba); break;
    case PageId::Completed: ShowTextM::ShowText(id, QString()); break;
    case PageId::CollectionNotReady: ShowTextM::ShowText(id, t.TxtTestSbornikaNeGotov); break;
    case PageId::NotReady: ShowTextM::ShowText(id, t.TxtTestNeGotov); break;
    default: break;
  }
}

}  // namespace ShowWebM
