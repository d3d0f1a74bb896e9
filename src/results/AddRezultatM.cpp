// Records the pupil's result in the results file chosen before the test: the row is
// built here and written locally or, for a file in the shared program folder, sent to
// the results server.
#include "results/AddRezultatM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "engine/AddDataM.h"
#include "platform/NumberText.h"
#include "results/FoundFIOm.h"
#include "results/OpenRezultatM.h"
#include "results/ResultsClient.h"
#include "results/SaveRezultatM.h"

namespace {
// A run that ended without a result (the window closed, new parameters) records "-".
bool Aborted() { return Results().ProcentText == u"-"; }

// The safe writer puts a new file in place of the old one: the folder must take it.
bool FolderWritable(const QString &path) {
  return ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) == 0;
}

void ShowOtherGrading() {
  MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Сохранить результат не возможно - не совпадает тип оценок")
                                    : QStringLiteral("Save the result is impossible - does not match type assessments"),
               1);
}
}  // namespace

namespace AddRezultatM {

QString ResultRow(bool checkLink) {
  const ResultsState &s = Results();
  const QString cell = ResultRows::Cell();
  const QString when = AddDataM::AddData() + QStringLiteral(" / ") + s.VremyaText;
  if (TestType::IsPsychological(s.RezTypTesta)) return s.FIOUchenika + cell + s.ProcentText + cell + when;

  const bool points = s.RezTipOcenok == GradeType::Points;
  QString result;
  if (points) result = Aborted() ? QStringLiteral("-") : NumberText::Single(s.ProcentUspeha, NumberText::RegionalSeparator());
  else result = s.OcenkaText;
  if (!Aborted() && s.RezTestSdan > 0)
    result += u' ' + (static_cast<double>(s.ProcentUspeha) >= s.RezTestSdan ? Txt().TxtTestSdan : Txt().TxtTestNeSdan);
  if (checkLink && !Aborted())
    result += ResultRows::CheckLink(
        s.FIOUchenika, Shell().NmJazik == 0 ? QStringLiteral("Проверить ответ(ы)") : QStringLiteral("Check the answer(s)"));
  QString row = s.FIOUchenika + cell + result;
  if (!points) row += cell + s.ProcentText;
  return row + cell + when;
}

QString ServerPath(const QString &file) {
  const QString root = QFileInfo(Shell().AppPath).canonicalFilePath();
  const QString path = QFileInfo(file).canonicalFilePath();
  if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + u'/')) return QString();
  return QDir(root).relativeFilePath(path);
}

bool ThroughServer(const QString &file) { return Shell().NetworkRun != 0 && !ServerPath(file).isEmpty(); }

bool RoomFor(const QStringList &rows, const QString &surname) {
  if (rows.size() < ResultsFile::kMaxRows) return true;
  return std::any_of(rows.begin(), rows.end(), [&](const QString &row) {
    return ResultRows::IsPlaceholder(row) && (surname.isEmpty() || ResultRows::HasSurname(row, surname));
  });
}

Refusal CheckFile(const QString &path, const QString &surname, ResultsFileContent &content, int *err) {
  ResultsReadReport report;
  *err = ResultsFile::Read(path, ResultsFile::kModeOpen, content, &report);
  if (*err != 0) return Refusal::Unreadable;
  // A damaged file is not rewritten for a pupil: what could not be read would be lost.
  if (report.Damaged) return Refusal::Damaged;
  if ((content.RezTipOcenok == GradeType::Points) != (TheTest().TipOcenok == GradeType::Points)) return Refusal::OtherGrading;
  if (!RoomFor(content.Rows, surname)) return Refusal::Full;
  if (!ThroughServer(path) && !FolderWritable(path)) return Refusal::Locked;
  return Refusal::None;
}

void ShowRefusal(Refusal why, const QString &path, int err) {
  switch (why) {
    case Refusal::None: return;
    case Refusal::Unreadable: OpenRezultatM::ShowReadFailure(path, err); return;
    case Refusal::Damaged: ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezNoRowDamaged"), path); return;
    case Refusal::OtherGrading: ShowOtherGrading(); return;
    case Refusal::Full: ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezNoRowFull"), path); return;
    case Refusal::Locked: ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezNoRowLocked"), path); return;
  }
}

namespace {
bool RecordRow() {
  ResultsState &s = Results();
  ResultsFileContent content;
  int err = 0;
  const Refusal why = CheckFile(s.NameFileSaveRez, s.FIOUchenika, content, &err);
  s.PutFileContent(std::move(content));
  // The table holds this read of the file alone, which a damaged file never passes.
  s.DamagedFiles.clear();
  if (why != Refusal::None) {
    ShowRefusal(why, s.NameFileSaveRez, err);
    return false;
  }
  if (FoundFIOm::FoundFIO(s.FIOUchenika, 1) != -1) return false;

  if (ThroughServer(s.NameFileSaveRez)) {
    // Only the row travels: typed answers to mark stay behind, so the row has no link.
    s.SendBuffer = ServerPath(s.NameFileSaveRez) + u'|' + ResultRow(false);
    Shell().FormMode = ClientMode::Recording;
    ResultsClient client(Shell().ServerIP, s.SendBuffer);
    client.Open();
    const bool recorded = client.Exec() == ResultsClient::Outcome::Recorded;
    s.lstAlfavit.clear();
    if (recorded) s.RecordedFIO = s.FIOUchenika;
    return recorded;
  }

  const bool typed = !Aborted() && s.ProvTextOtveta.KolVoprosov > 0;
  s.SendBuffer = ResultRow(typed);
  if (typed) {
    clsProvTextOtveta block = s.ProvTextOtveta;
    block.xFIOUchenika = s.FIOUchenika;
    s.RezProvText.push_back(block);
  }
  ResultRows::Insert(s.lstAlfavit, s.SendBuffer);
  if (SaveRezultatM::SaveRezultat(s.NameFileSaveRez) != 0) return false;
  // Written with this row; later saves of these results write it as one of theirs.
  if (typed) s.ProvTextOtveta.KolVoprosov = 0;
  s.RecordedFIO = s.FIOUchenika;
  return true;
}
}  // namespace

bool AddRezultat() {
  if (RecordRow()) return true;
  // A finished run's result stays on its end page, whose recording link tries again.
  if (!Aborted()) ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezNotRecorded"), QString());
  return false;
}

}  // namespace AddRezultatM
