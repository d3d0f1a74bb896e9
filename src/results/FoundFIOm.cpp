// Looks for a pupil's row in the rows of the open results file, for surname entry, for
// recording and as a plain search; surnames are compared whole, case ignored.
#include "results/FoundFIOm.h"

#include "common/ResultRows.h"
#include "app/ResultsState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"

namespace FoundFIOm {

int FoundFIO(const QString &name, int mode) {
  QStringList &rows = Results().lstAlfavit;
  // A pupil can have a placeholder and a result after a merge; the result counts.
  qsizetype first = -1, result = -1, placeholder = -1;
  for (qsizetype i = 0; i < rows.size() && result < 0; ++i) {
    if (!ResultRows::HasSurname(rows[i], name)) continue;
    if (first < 0) first = i;
    if (ResultRows::IsPlaceholder(rows[i])) {
      if (placeholder < 0) placeholder = i;
    } else {
      result = i;
    }
    if (mode == 2) break;
  }
  if (mode == 2) return static_cast<int>(first);
  if (result < 0) {
    if (mode == 1 && placeholder >= 0) rows.removeAt(placeholder);
    return -1;
  }
  MsgBox::Show(Shell().NmJazik == 0
                   ? QStringLiteral("Ваша фамилия найдена в базе данных.\r\nРезультаты теста сохранены не будут.")
                   : QStringLiteral("Your surname is found in a database.\r\nThe Results of the test will not be save."),
               1);
  return static_cast<int>(result);
}

}  // namespace FoundFIOm
