// What a test run calls in page builders, results and the main window that have not
// landed yet, behind one interface; the default shows nothing.
#include "engine/RunNeighbours.h"

#include "engine/PoiskPlayeraM.h"
#include "engine/ShowTextM.h"
#include "engine/VyborBiletaHTMLm.h"
#include "engine/VyborVoprosaM.h"
#include "model/ModelState.h"

namespace {
RunNeighbours g_default;
RunNeighbours *g_current = &g_default;
}  // namespace

void RunNeighbours::ShowText(int pageId, const QString &text) { ShowTextM::ShowText(pageId, text); }
void RunNeighbours::ShowVyborBileta() { VyborBiletaHTMLm::ShowVyborBileta(); }
void RunNeighbours::ShowVyborVoprosa() { VyborVoprosaM::ShowVyborVoprosa(); }
QString RunNeighbours::LetterCoding(const QString &text) { return text; }
QString RunNeighbours::MediaPlayers(const QString &text, const QString &autoStart) {
  return PoiskPlayeraM::ExpandMediaTags(text, TheTest().TestFolder, autoStart);
}
QString RunNeighbours::ShowItogTesta() { return QString(); }
QString RunNeighbours::AutoSaveRez() { return QString(); }
void RunNeighbours::SelectEditQuestion() {}
void RunNeighbours::SetMainWindowEnabled(bool) {}
void RunNeighbours::SetMainNavButton(int, bool) {}
void RunNeighbours::SetMainListButtonVisible(bool) {}

RunNeighbours &Neighbours() { return *g_current; }
void SetNeighbours(RunNeighbours *n) { g_current = n ? n : &g_default; }
