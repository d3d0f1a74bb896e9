// Where Up and Down in the answer box take the editor: the row above or below, the help
// row or the question text, by the test's type and the rows that have text.
#include "editor/EditorRowKeys.h"

#include "app/EditorState.h"
#include "app/ModelState.h"

namespace {
bool Filled(int row) { return !Editor().Otvety[static_cast<size_t>(row)].Text.isEmpty(); }
}  // namespace

namespace EditorRowKeys {

int RowAfterKey(int current, bool up) {
  const OpenTest &t = TheTest();
  const bool letters = t.TypTesta == TestType::PsychologicalLetters;
  const int outcomes = qBound(1, t.KolRezultatov, 10);
  if (up) {
    if (current == EditedRow::Help) {
      if (letters) return outcomes - 1;
      if (!Filled(0)) return 0;
      for (int k = 9; k >= 1; --k)
        if (Filled(k - 1) && !Filled(k)) return k;
      return 9;
    }
    return current <= 0 ? EditedRow::Question : current - 1;
  }
  if (current == EditedRow::Help) return EditedRow::Question;
  if (current + 1 == 10) return EditedRow::Help;
  if (letters) return current + 1 == outcomes ? EditedRow::Help : current + 1;
  bool laterText = false;
  for (int k = current + 1; k < 10; ++k) laterText = laterText || Filled(k);
  if (!Filled(current) && !laterText) return EditedRow::Help;
  return current + 1;
}

}  // namespace EditorRowKeys
