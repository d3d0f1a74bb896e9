// Records the pupil's result in the results file chosen before the test: the row is
// built here and written locally or, for a file in the shared program folder, sent to
// the results server.
#include "results/AddRezultatM.h"

#include <QDir>
#include <QFileInfo>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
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
    result += QStringLiteral(" <a class='lnk' href='http://www.prov") + ResultRows::LinkCodes(s.FIOUchenika) +
              QStringLiteral("'>") +
              (Shell().NmJazik == 0 ? QStringLiteral("Проверить ответ(ы)") : QStringLiteral("Check the answer(s)")) +
              QStringLiteral("</a>");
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

bool AddRezultat() {
  ResultsState &s = Results();
  // A damaged file is not rewritten for a pupil: what could not be read would be lost.
  bool damaged = false;
  if (OpenRezultatM::OpenRezultat(s.NameFileSaveRez, 0, &damaged) != 0 || damaged) return false;
  if ((s.RezTipOcenok == GradeType::Points) != (TheTest().TipOcenok == GradeType::Points)) {
    MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Сохранить результат не возможно - не совпадает тип оценок")
                                      : QStringLiteral("Save the result is impossible - does not match type assessments"),
                 1);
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

}  // namespace AddRezultatM
