// Opens a results file into the results state in one of the reader's modes and tells the
// user why when it cannot.
#include "results/OpenRezultatM.h"

#include "platform/FileError.h"
#include "results/ResultsFile.h"
#include "results/ResultsState.h"
#include "shell/MsgBox.h"
#include "shell/ShellState.h"
#include "shell/ShowMsgBoxM.h"

namespace OpenRezultatM {

int OpenRezultat(const QString &path, int mode) {
  ResultsState &s = Results();
  ResultsFileContent content = s.TakeFileContent();
  ResultsReadReport report;
  const int err = ResultsFile::Read(path, mode, content, &report);
  s.PutFileContent(std::move(content));
  if (err != 0) {
    ShowMsgBoxM::ShowMsgBox(err == ResultsFile::kBadHeader ? QStringLiteral("FileNoProgram") : FileError::ReadKey(err), path);
    return 1;
  }
  if (mode == ResultsFile::kModeVerify && !report.ChangedSurnames.isEmpty()) {
    QString text = Shell().NmJazik == 0 ? QStringLiteral("Результат был изменен ученика по фамилии:")
                                        : QStringLiteral("The result was changed of the schoolboy on a surname:");
    for (const QString &surname : report.ChangedSurnames) text += QStringLiteral("\r\n") + surname;
    MsgBox::Show(text, 1);
  }
  return 0;
}

}  // namespace OpenRezultatM
