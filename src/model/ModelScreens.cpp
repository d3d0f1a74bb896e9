// How the test-file commands reach the main window, its pages and the editor without
// depending on them: the windows install the real steps, tests install recorders.
#include "model/ModelScreens.h"

#include "model/MorzeLoadM.h"
#include "model/NewTestM.h"
#include "model/SemaforLoadM.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
ModelScreens g_none;
ModelScreens *g_current = &g_none;
}  // namespace

void ModelScreens::Yield() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void ModelScreens::NewTest(int mode) { NewTestM::NewTest(mode); }

void ModelScreens::LoadLetterTables(int kodirovkaTexta) {
  if (kodirovkaTexta == 1) MorzeLoadM::MorzeLoad();
  else if (kodirovkaTexta == 2) SemaforLoadM::SemaforLoad();
}
void ModelScreens::ShowTextPage(int page, const QString &text) { ShowTextM::ShowText(page, text); }
void ModelScreens::ShowHomePage() { ShowZastavkaM::ShowZastavka(); }
void ModelScreens::ShowStartPage() { ParametryTestaM::ShowParametryTesta(); }

ModelScreens &Screens() { return *g_current; }
void SetScreens(ModelScreens *screens) { g_current = screens ? screens : &g_none; }
