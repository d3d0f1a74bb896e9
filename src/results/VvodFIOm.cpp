// Asks, before a result is recorded, for the results file that receives it and for the
// pupil's surname: typed, or picked from the pupils listed in that file.
#include "results/VvodFIOm.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "results/AddRezultatM.h"
#include "results/FoundFIOm.h"
#include "results/OpenRezultatM.h"

namespace VvodFIOm {

namespace {
// True while VvodFIO asks for the surname under which a result is to be recorded.
bool g_forRecording = false;

struct RecordingEntry {
  RecordingEntry() { g_forRecording = true; }
  ~RecordingEntry() { g_forRecording = false; }
};
}  // namespace

namespace {
// Asks for the surname in the file just read: picked from its listed pupils, or typed.
bool AskSurname() {
  ShellState &sh = Shell();
  const QStringList &rows = Results().lstAlfavit;
  if (std::any_of(rows.begin(), rows.end(), ResultRows::IsPlaceholder)) {
    sh.FormMode = FioListMode::Shown;
    Port<ModalWindows>::Get().FIOList();
    return sh.FormMode != FioListMode::Shown;
  }
  sh.FormMode = InputDialogMode::Surname;
  Port<ModalWindows>::Get().InputDialog();
  return sh.FormMode != InputDialogMode::Surname;
}
}  // namespace

bool VvodFIO() {
  const RecordingEntry entry;
  ShellState &sh = Shell();
  // A file that cannot take this pupil's row is refused before the run: the pupil
  // chooses another one or cancels the choice.
  for (;;) {
    sh.FormMode = FileBrowserMode::ResultsForRun;
    Port<ModalWindows>::Get().FileBrowser();
    if (sh.FormMode == FileBrowserMode::ResultsForRun) return false;
    const QString path = Results().NameFileSaveRez;
    ResultsFileContent whole;
    int err = 0;
    if (const AddRezultatM::Refusal why = AddRezultatM::CheckFile(path, QString(), whole, &err);
        why != AddRezultatM::Refusal::None) {
      AddRezultatM::ShowRefusal(why, path, err);
      continue;
    }
    if (OpenRezultatM::OpenRezultat(path, ResultsFile::kModeHeaderAndRows) != 0) continue;
    if (!AskSurname()) return false;
    if (AddRezultatM::RoomFor(Results().lstAlfavit, Results().FIOUchenika)) return true;
    AddRezultatM::ShowRefusal(AddRezultatM::Refusal::Full, path, 0);
  }
}

QStringList PlaceholderSurnames() {
  QStringList names;
  for (const QString &row : Results().lstAlfavit)
    if (ResultRows::IsPlaceholder(row)) names.append(ResultRows::Surname(row));
  return names;
}

SurnameCheck AcceptSurname(const QString &text, int *badPos) {
  for (QChar bad : {QChar(u'<'), QChar(u'>')}) {
    const qsizetype at = text.indexOf(bad);
    if (at >= 0) {
      if (badPos) *badPos = static_cast<int>(at);
      return SurnameCheck::BadCharacter;
    }
  }
  if (text.trimmed().isEmpty()) return SurnameCheck::Empty;
  if (g_forRecording || Engine().RegimProgi != ProgramState::Finished) {
    if (FoundFIOm::FoundFIO(text, 0) != -1) return SurnameCheck::Recorded;
  } else {
    // The answer sheet after the run saves nothing: the surname of this run's own row is
    // the pupil's, the row of another pupil is not.
    const QString &own = Results().RecordedFIO;
    const bool mine = !own.isEmpty() && ResultRows::SurnameKey(text) == ResultRows::SurnameKey(own);
    if (!mine && FoundFIOm::ResultRowOf(text) >= 0) {
      FoundFIOm::ShowSurnameFound(false);
      return SurnameCheck::Recorded;
    }
  }
  Results().FIOUchenika = text;
  return SurnameCheck::Accepted;
}

}  // namespace VvodFIOm
