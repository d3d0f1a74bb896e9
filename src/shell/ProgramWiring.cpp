// Puts the running program together: the start-up's second phase, the pages' links to the
// dispatcher, and the testing window and network client window in their places.
#include "shell/ProgramWiring.h"

#include "engine/VyborOtvetaM.h"
#include "engine/frmTest.h"
#include "model/MainM.h"
#include "model/StartupSteps.h"
#include "results/frmClient.h"
#include "shell/ProverkaKnopokM.h"
#include "shell/SurfaceWidget.h"
#include "shell/WebLinks.h"
#include "shell/frmForma.h"
#include "shell/usrWeb.h"

namespace {

frmForma *g_form = nullptr;

class MainWindowStartup : public StartupSteps {
 public:
  void ProverkaKnopok() override { ProverkaKnopokM::ProverkaKnopok(); }
  void ShowMainView() override {
    if (g_form) g_form->Web()->show();
  }
  void HideStartNote() override {
    if (g_form) g_form->Info()->hide();
  }
};

}  // namespace

namespace ProgramWiring {

void Install(frmForma &form) {
  static MainWindowStartup startup;
  g_form = &form;
  SetStartup(&startup);
  frmForma::SetSecondPhase(&MainM::Main);
  WebLinks::SetDispatcher([](const QString &address) { VyborOtvetaM::LinkClicked(address); });
  frmTest::Install();
  frmClient::Install();
}

}  // namespace ProgramWiring
