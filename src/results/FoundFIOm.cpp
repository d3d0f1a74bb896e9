// Looks for a pupil's row in the rows of the open results file, for surname entry, for
// recording and as a plain search; surnames are compared whole, case ignored.
#include "results/FoundFIOm.h"

#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"

namespace FoundFIOm {

namespace {
struct Match {
  qsizetype first = -1, result = -1, placeholder = -1;
};

// The rows of `name`; stops at the first row when `firstOnly`, else at the first result.
Match Find(const QString &name, bool firstOnly) {
  const QStringList &rows = Results().lstAlfavit;
  Match m;
  for (qsizetype i = 0; i < rows.size() && m.result < 0; ++i) {
    if (!ResultRows::HasSurname(rows[i], name)) continue;
    if (m.first < 0) m.first = i;
    if (ResultRows::IsPlaceholder(rows[i])) {
      if (m.placeholder < 0) m.placeholder = i;
    } else {
      m.result = i;
    }
    if (firstOnly) break;
  }
  return m;
}
}  // namespace

int FoundFIO(const QString &name, int mode) {
  // A pupil can have a placeholder and a result after a merge; the result counts.
  const Match m = Find(name, mode == 2);
  if (mode == 2) return static_cast<int>(m.first);
  if (m.result < 0) {
    if (mode == 1 && m.placeholder >= 0) Results().lstAlfavit.removeAt(m.placeholder);
    return -1;
  }
  ShowSurnameFound(true);
  return static_cast<int>(m.result);
}

int ResultRowOf(const QString &name) { return static_cast<int>(Find(name, false).result); }

void ShowSurnameFound(bool notSaved) {
  const bool ru = Shell().NmJazik == 0;
  QString text =
      ru ? QStringLiteral("Ваша фамилия найдена в базе данных.") : QStringLiteral("Your surname is found in a database.");
  if (notSaved)
    text += ru ? QStringLiteral("\r\nРезультаты теста сохранены не будут.")
               : QStringLiteral("\r\nThe Results of the test will not be save.");
  MsgBox::Show(text, 1);
}

}  // namespace FoundFIOm
