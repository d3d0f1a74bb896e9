// Copies the shown question's answer texts into every other question of the open test
// after asking, and recounts the answers and right answers of the targets.
#include "editor/KopirovatOtvetyVoVseVoprosyM.h"

#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"

namespace KopirovatOtvetyVoVseVoprosyM {

void Recount(clsTest &q) {
  int last = 0;
  for (int k = 0; k < 10; ++k)
    if (!q.ListOtvety(k).isEmpty()) last = k;
  q.CountOtvetov = last;
  if (q.PerestanovkaOtvetov != KindNumber::Choice) {
    q.CountVerOtvetov = last + 1;
    return;
  }
  q.CountVerOtvetov = 0;
  for (int k = 0; k <= last; ++k)
    if (q.ListNomeraOtvetov(k) > 0) ++q.CountVerOtvetov;
}

void CopyToAll(int item, bool texts) {
  if (MsgBox::Show(Shell().MenuBar[1].Caption[static_cast<size_t>(item)] + u'?', 2) == 7) return;
  OpenTest &t = TheTest();
  const clsTest source = t.Vopros(t.NomerVoprosa);
  for (int i = 1; i <= t.KolVoprosov; ++i) {
    if (i == t.NomerVoprosa) continue;
    clsTest &q = t.Vopros(i);
    for (int k = 0; k < 10; ++k) {
      if (texts) q.AddOtvety(k, source.ListOtvety(k));
      else q.AddNomeraOtvetov(k, source.ListNomeraOtvetov(k));
    }
    Recount(q);
  }
  Model().TestModified = true;
}

void CopyAnswersToAll() { CopyToAll(18, true); }

}  // namespace KopirovatOtvetyVoVseVoprosyM
