// The program's own implementations of the ports through which lower floors reach the
// run, the pages, the results and the shell, and the one call that installs them all.
#include "shell/ProgramPorts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

#include "app/EditorState.h"
#include "app/ShellState.h"
#include "editor/OpenFileM.h"
#include "editor/ProgramEditorCommands.h"
#include "editor/SelEditVoprosM.h"
#include "engine/DaleeM.h"
#include "engine/EGEShowM.h"
#include "engine/EndTest0m.h"
#include "engine/NazadDalee.h"
#include "engine/NazadDaleeEnabledM.h"
#include "engine/NewHodM.h"
#include "engine/NewWebKodM.h"
#include "engine/ParametryTestaM.h"
#include "engine/PrinyatOtvetM.h"
#include "engine/ShowSelBiletWprM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowWebM.h"
#include "engine/ShowZastavkaM.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"
#include "model/AddTestM.h"
#include "model/MorzeLoadM.h"
#include "model/NewTestM.h"
#include "model/ReplaceParamsM.h"
#include "model/SemaforLoadM.h"
#include "model/TextTagM.h"
#include "params/ParamSbornik1.h"
#include "params/frmEditRez.h"
#include "params/frmSbornik.h"
#include "platform/OpURL.h"
#include "results/AddRezultatM.h"
#include "results/AutoSaveRezM.h"
#include "results/EndTest1M.h"
#include "results/EndTestShowWoprOtvM.h"
#include "results/PoiskOtvetaUchenikaM.h"
#include "results/ProverkaOtvetaUchenikaM.h"
#include "results/Show1WoprosSOtvM.h"
#include "results/VvodFIOm.h"
#include "results/frmChangeRezultat.h"
#include "results/frmRezultat.h"
#include "shell/MyMenuPressM.h"
#include "shell/SaveFileUrlm.h"
#include "shell/frmOprog.h"
#include "shell/frmOptions.h"

void ProgramLinks::NextMove(int step) { NewHodM::NextMove(step); }
void ProgramLinks::NextPressed() { DaleeM::NextPressed(); }
void ProgramLinks::SetCurrentQuestion() { NazadDalee::SetCurrentQuestion(); }
void ProgramLinks::SetNavButtonEnabled(int button, bool enabled) { NazadDaleeEnabledM::SetNavButtonEnabled(button, enabled); }
void ProgramLinks::AcceptAnswer() { PrinyatOtvetM::AcceptAnswer(); }
void ProgramLinks::EndTest() { EndTest0m::EndTest(); }
void ProgramLinks::RefreshEndPage() { EndTest0m::EndTest(); }
void ProgramLinks::ShowVopros() { WOPROSM::ShowVopros(); }
void ProgramLinks::ShowAllQuestionsPage() { EGEShowM::ShowAllQuestionsPage(); }
void ProgramLinks::ShowTestWindow() { DaleeM::OpenTestingWindow(); }
void ProgramLinks::SetQuestionChoiceButtonVisible(bool visible) {
  if (TestingWindow *w = TestingWindow::Current()) w->kVyborVoprosaVisible = visible;
}
void ProgramLinks::ShowResultButton() {
  if (TestingWindow *w = TestingWindow::Current()) w->kRezultatVisible = true;
}
void ProgramLinks::HideKeyPanel() {
  if (TestingWindow *w = TestingWindow::Current()) w->KeyPanelVisible = false;
}
void ProgramLinks::Show1WoprosSOtv() { Show1WoprosSOtvM::Show1WoprosSOtv(); }
bool ProgramLinks::VvodFIO() { return VvodFIOm::VvodFIO(); }
void ProgramLinks::AddRezultat() { AddRezultatM::AddRezultat(); }
void ProgramLinks::FindAnswersToCheck(const QString &link) { PoiskOtvetaUchenikaM::FindAnswersToCheck(link); }
void ProgramLinks::MarkAnswer(bool correct) { ProverkaOtvetaUchenikaM::MarkAnswer(correct); }
void ProgramLinks::ShowTablicaRez() { PoiskOtvetaUchenikaM::BackToTable(); }
void ProgramLinks::ShowResultsViewer(const QString &ownerForm) { frmRezultat::Open(ownerForm); }
void ProgramLinks::OpenTestDialog() { OpenFileM::OpenTestDialog(); }
void ProgramLinks::OpenOutside(const QString &address) {
  // Web addresses through the redirect page, mail addresses directly.
  if (address.startsWith(QLatin1String("http"))) SaveFileUrlm::SaveFileUrl(address);
  else OpURL::OpURL(address);
}

void ProgramScreens::Yield() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
void ProgramScreens::ShowTextPage(int page, const QString &text) { ShowTextM::ShowText(page, text); }
void ProgramScreens::ShowHomePage() { ShowZastavkaM::ShowZastavka(); }
void ProgramScreens::ShowStartPage() { ParametryTestaM::ShowParametryTesta(); }
void ProgramScreens::LoadLetterTables(int kodirovkaTexta) {
  if (kodirovkaTexta == 1) MorzeLoadM::MorzeLoad();
  else if (kodirovkaTexta == 2) SemaforLoadM::SemaforLoad();
}
void ProgramScreens::NewTest(int mode) { NewTestM::NewTest(mode); }
void ProgramScreens::SelectEditQuestion() { SelEditVoprosM::SelectEditQuestion(); }
void ProgramScreens::OpenOutcomeEditor() { frmEditRez::Open(); }
void ProgramScreens::NewWebKod() { NewWebKodM::NewWebKod(); }
void ProgramScreens::ShowSelBiletWpr() { ShowSelBiletWprM::ShowSelBiletWpr(); }
void ProgramScreens::ShowWeb() { ShowWebM::ShowWeb(); }
void ProgramScreens::SetNavButtonEnabled(int index, bool enabled) { NazadDaleeEnabledM::SetNavButtonEnabled(index, enabled); }

bool ProgramRunResults::VvodFIO() { return VvodFIOm::VvodFIO(); }
QString ProgramRunResults::ShowItogTesta() { return EndTest1M::ShowItogTesta(); }
void ProgramRunResults::SaveAnswerSheet() { AutoSaveRezM::AutoSaveRez(EndTestShowWoprOtvM::ShowWoprOtv()); }
void ProgramRunResults::AddRezultat() { AddRezultatM::AddRezultat(); }

void ProgramStartup::EndProgram() { QCoreApplication::exit(0); }
void ProgramStartup::ResetWindowState() { Editor().CurOtvet = EditedRow::None; }
QString ProgramStartup::CommandLine() const { return QCoreApplication::arguments().mid(1).join(u' '); }

QString ProgramVvod::SelectedPupil() {
  frmChangeRezultat *d = frmChangeRezultat::Current();
  return d ? d->SelectedPupil() : QString();
}
void ProgramVvod::ZamenaFIO(const QString &surname) {
  if (frmChangeRezultat *d = frmChangeRezultat::Current()) d->ZamenaFIO(surname);
}
void ProgramVvod::TextTag(const QString &text) { TextTagM::TextTag(text); }
QString ProgramVvod::TextToEncode() { return ProgramEditorCommands::TextToEncode(); }

void ProgramVvod::SetFirstParamPage() { Shell().StranicaParam = 0; }

void ProgramBrowserSteps::AddTest(const QString &path) { AddTestM::AddTest(path); }
bool ProgramBrowserSteps::ReplaceParameters(const QString &path) {
  return ReplaceParamsM::ReplaceParamsInFile(path) == ReplaceParamsM::kRewritten;
}
QString ProgramBrowserSteps::CollectionCaption() {
  return Shell().NmJazik == 0 ? QStringLiteral("Выбор папки") : QStringLiteral("Selecting a folder");
}
void ProgramBrowserSteps::NewPapka() {
  if (frmSbornik *d = frmSbornik::Current()) d->ParamSbornik11()->NewPapka();
}
void ProgramBrowserSteps::AddFile(const QString &name) {
  if (frmSbornik *d = frmSbornik::Current()) d->ParamSbornik11()->AddFile(name);
}

void ProgramShellDialogs::OptionsDialog() {
  frmOptions dialog;
  dialog.ShowModal();
}
void ProgramShellDialogs::AboutBox() {
  frmOprog dialog;
  dialog.ShowModal();
}

namespace ProgramPorts {

void Install() {
  static ProgramLinks::BeforeWindow links;
  static ProgramScreens::BeforeWindow screens;
  static ProgramRunResults runResults;
  static ProgramStartup::BeforeWindow startup;
  static ProgramVvod vvod;
  static ProgramBrowserSteps browserSteps;
  static ProgramMenuCommands menuCommands;
  static ProgramEditorCommands editorCommands;
  static ProgramShellDialogs shellDialogs;
  Port<LinkTargets>::Install(&links);
  Port<ModelScreens>::Install(&screens);
  Port<RunResults>::Install(&runResults);
  Port<StartupSteps>::Install(&startup);
  Port<VvodSteps>::Install(&vvod);
  Port<FileBrowserSteps>::Install(&browserSteps);
  Port<MenuCommands>::Install(&menuCommands);
  Port<EditorCommands>::Install(&editorCommands);
  Port<ShellDialogs>::Install(&shellDialogs);
  frmRezultat::Install();
  frmEditRez::Install();
}

}  // namespace ProgramPorts
