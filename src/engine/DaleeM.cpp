// The Next command: at the start page it leads through the password, the results file
// and surname, the ticket and mode pages and the randomness index to the testing window;
// during a run and in the editor it moves to the next question.
#include "engine/DaleeM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/RunNeighbours.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "engine/NazadDalee.h"
#include "engine/RunResults.h"
#include "engine/RunTexts.h"
#include "engine/ShowTextM.h"
#include "engine/TestingWindow.h"
#include "engine/VyborBiletaHTMLm.h"

namespace DaleeM {

void OpenTestingWindow() {
  Engine().PupilAdmitted = false;
  Port<RunNeighbours>::Get().SetMainWindowEnabled(false);
  TestingWindow::Open();
}

namespace {
bool TakePasswordAndSurname() {
  const OpenTest &t = TheTest();
  EngineState &e = Engine();
  ShellState &shell = Shell();
  if (!t.ParolDostupa.isEmpty() && !(t.ParolDostupa == e.ParolVveden && t.PeresdachaTesta != 1)) {
    shell.FormMode = InputDialogMode::AccessPassword;
    Port<ModalWindows>::Get().InputDialog();
    if (shell.FormMode == InputDialogMode::AccessPassword) return false;
    e.ParolVveden = t.ParolDostupa;
  }

  if (t.ObSaveRez == 1) {
    MsgBox::Show(RunTexts::Pick("Откройте файл с результатами (*.rez) и введите свою фамилию. Если вы не пройдете тест до "
                                "конца, то в таблице результатов вам будет поставлен прочерк.",
                                "Open a file with results (*.rez) and enter the surname. If you do not walk to the end of "
                                "the test, the results in table you will be dash."),
                 1);
    Results().FIOUchenika.clear();
    if (!Port<RunResults>::Get().VvodFIO()) {
      Results().lstAlfavit.clear();
      return false;
    }
  }
  e.PupilAdmitted = true;
  return true;
}

void StartFromStartPage() {
  if (!TakePasswordAndSurname()) return;
  const OpenTest &t = TheTest();
  EngineState &e = Engine();
  ShellState &shell = Shell();
  e.TekRegim = t.RegimObuchenia;
  if (t.KWpr < 0 && t.VyborBileta > 0) {
    VyborBiletaHTMLm::ShowVyborBileta();
    return;
  }
  if (t.RegimObuchenia == 2) {
    ShowTextM::ShowText(53, Txt().TxtVyborSposoba);
    return;
  }
  if (t.VoprosyNaugad == 0 && t.ChIndex == 1) {
    shell.FormMode = InputDialogMode::RandomnessIndex;
    Port<ModalWindows>::Get().InputDialog();
    if (shell.FormMode == InputDialogMode::RandomnessIndex) return;
    e.IndexSluchainosti = shell.FormMode == 0 ? RandomSequence::Draw(1, 999999) : shell.FormMode;
  }
  OpenTestingWindow();
}
}  // namespace

bool AdmitPupil() { return Engine().PupilAdmitted || TakePasswordAndSurname(); }

void NextPressed() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  switch (e.RegimProgi) {
    case ProgramState::StartPage: StartFromStartPage(); break;
    case ProgramState::Testing: NazadDalee::MoveToQuestion(1, 0); break;
    case ProgramState::Editor:
      if (t.NomerVoprosa != t.KolVoprosov) {
        ++t.NomerVoprosa;
        Port<ModelScreens>::Get().SelectEditQuestion();
      }
      break;
    default: break;
  }
}

}  // namespace DaleeM
