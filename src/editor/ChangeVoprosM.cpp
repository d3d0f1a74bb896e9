// Stores the editor's answer rows into the shown question: the filled rows closed up in
// order, their correct flags or points, and the counts that the test file keeps.
#include "editor/ChangeVoprosM.h"

#include "app/EditorState.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"

namespace ChangeVoprosM {

void ApplyEditedAnswers(int mode) {
  OpenTest &t = TheTest();
  clsTest &q = t.Vopros(t.NomerVoprosa);
  const auto &rows = Editor().Otvety;
  if (mode == TextsAndMarkers) {
    q.CountOtvetov = -1;
    int s = 0;
    for (int i = 0; i < 10; ++i) {
      if (rows[static_cast<size_t>(i)].Text.isEmpty()) {
        ++s;
        continue;
      }
      q.AddOtvety(i - s, rows[static_cast<size_t>(i)].Text);
      ++q.CountOtvetov;
    }
    if (q.CountOtvetov == -1) q.CountOtvetov = 0;
    for (int i = 10 - s; i < 10; ++i) q.AddOtvety(i, QString());
  }
  Model().TestModified = true;
  if (q.PerestanovkaOtvetov != KindNumber::Choice) {
    q.CountVerOtvetov = q.CountOtvetov + 1;
    return;
  }
  q.CountVerOtvetov = 0;
  int s = 0;
  for (int i = 0; i < 10; ++i) {
    const EditorRow &r = rows[static_cast<size_t>(i)];
    if (r.Text.isEmpty()) {
      ++s;
      continue;
    }
    q.AddNomeraOtvetov(i - s, r.Verno);
    if (r.Verno > 0) ++q.CountVerOtvetov;
  }
  for (int i = 10 - s; i < 10; ++i) q.AddNomeraOtvetov(i, 0);
}

}  // namespace ChangeVoprosM
