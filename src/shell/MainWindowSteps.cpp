// What the second start-up phase, the test-file commands and the page links ask of the
// main window: skin check, view and note, caption, wait cursor and the start page's view.
#include "shell/MainWindowSteps.h"

#include <QStringBuilder>

#include "app/LanguageTexts.h"
#include "app/WebLinks.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "editor/frmFormaEditor.h"
#include "engine/VyborOtvetaM.h"
#include "shell/ProverkaKnopokM.h"
#include "shell/frmForma.h"

MainWindowSteps::MainWindowSteps(frmForma &form) : startup_(form), screens_(form), targets_(form) {
  WebLinks::SetDispatcher(VyborOtvetaM::DispatchLink);
}

MainWindowSteps::~MainWindowSteps() { WebLinks::SetDispatcher(nullptr); }

void MainWindowSteps::Startup::ProverkaKnopok() { ProverkaKnopokM::ProverkaKnopok(); }
void MainWindowSteps::Startup::ShowMainView() { form_.Web()->show(); }
void MainWindowSteps::Startup::HideStartNote() { form_.Info()->hide(); }

void MainWindowSteps::Screens::LeaveEditor() {
  form_.Editor()->LeaveEditor();
  form_.Web()->show();
  form_.Menu()->SetItemEnabled(1, false);
  form_.Menu()->SetItemEnabled(2, false);
  for (int i = 3; i <= 8; ++i) form_.SetToolButtonEnabled(i, false);
  form_.Rezultat()->hide();
}

void MainWindowSteps::Screens::ShowCaption(const QString &captionTest) {
  form_.NewCaption(QString(captionTest % Txt().NameProgi));
}

void MainWindowSteps::Screens::ShowResultsButton(bool visible) { form_.Rezultat()->setVisible(visible); }

void MainWindowSteps::Screens::ShowTestOpened(const QString &timeLimit, bool learning) {
  frmFormaEditor *editor = form_.Editor();
  if (!timeLimit.isEmpty()) editor->DrawTimerText(timeLimit);
  editor->ShowTimerPicture(!timeLimit.isEmpty());
  editor->ShowLearningPicture(learning);
}

void MainWindowSteps::Screens::QuestionsAppended(int firstNew, bool ticketsDropped) {
  form_.Editor()->QuestionsAppended(firstNew, ticketsDropped);
}

void MainWindowSteps::Screens::SetWaitCursor(bool on) {
  if (on) form_.setCursor(Qt::WaitCursor);
  else form_.unsetCursor();
}

void MainWindowSteps::Targets::PlaceMainViewForStartPage() {
  form_.Web()->setGeometry(8, 87, form_.width() - 16, form_.height() - 95);
}
