// Opens a results file into the results state in one of the reader's modes and tells the
// user why when it cannot.
#include "results/OpenRezultatM.h"

#include "app/LanguageTexts.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "platform/FileError.h"

namespace OpenRezultatM {

int OpenRezultat(const QString &path, int mode, bool *damaged) {
  ResultsState &s = Results();
  // Only the append mode reads into what is held: any other open leaves nothing of the
  // file held before, also when this one cannot be read.
  ResultsFileContent content = s.TakeFileContent();
  if (mode != ResultsFile::kModeAppend) {
    content = ResultsFileContent();
    s.DamagedFiles.clear();
  }
  const int result = ReadRezultat(path, mode, content, damaged);
  s.PutFileContent(std::move(content));
  return result;
}

void ShowReadFailure(const QString &path, int err) {
  ShowMsgBoxM::ShowMsgBox(err == ResultsFile::kBadHeader ? QStringLiteral("FileNoProgram") : FileError::ReadKey(err), path);
}

int ReadRezultat(const QString &path, int mode, ResultsFileContent &content, bool *damaged) {
  ResultsReadReport report;
  const int err = ResultsFile::Read(path, mode, content, &report);
  if (damaged) *damaged = err == 0 && report.Damaged;
  if (err != 0) {
    ShowReadFailure(path, err);
    return 1;
  }
  // Once per read, whatever is wrong with it. A file of which nothing could be read is
  // left as it is: there is nothing to show or to save.
  if (report.NothingStands) {
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezFileUnreadable"), path);
    return 1;
  }
  if (report.Damaged) {
    NoteDamagedFile(path);
    // Saving needs the password read, which the teacher's may not be.
    const bool locked = report.PasswordInDoubt && mode == ResultsFile::kModeOpen && !content.RezParol.isEmpty();
    QString text =
        ShowMsgBoxM::KeyedText(locked ? QStringLiteral("RezFileDamagedPassword") : QStringLiteral("RezFileDamaged"), path);
    // What was lost, and no more: a file whose every row and block was read lost none.
    const auto add = [&text](const char *key) { text += u' ' + ShowMsgBoxM::KeyedText(QString::fromLatin1(key), QString()); };
    if (report.ResultsLost) add("RezResultsLost");
    if (report.HeaderLost) add("RezHeaderLost");
    if (report.PassMarkLost && mode != ResultsFile::kModeHeaderAndRows) add("RezPassMarkLost");
    // Rows kept without their sum are the damage's: the teacher sees whose they are.
    if (!report.UncheckedSurnames.isEmpty()) {
      add("RezRowsUnchecked");
      for (const QString &surname : report.UncheckedSurnames) text += QStringLiteral("\r\n") + surname;
    }
    MsgBox::Show(text, 1);
  }
  // Rows whose stored sum is a number that differs from their text were changed by hand or
  // cut short: each is named.
  if (!report.ChangedSurnames.isEmpty()) {
    QString text = Txt().TxtRezultatBylIzmenen;
    for (const QString &surname : report.ChangedSurnames) text += QStringLiteral("\r\n") + surname;
    MsgBox::Show(text, 1);
  }
  return 0;
}

}  // namespace OpenRezultatM
