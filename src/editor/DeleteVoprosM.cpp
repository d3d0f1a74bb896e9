// Deletes the shown question of the open test after asking: the later questions move up
// whole, a test split into tickets loses the split, and the editor shows the question now there.
#include "editor/DeleteVoprosM.h"

#include "app/EditorWindow.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"

namespace {
// The counts that must stay within the questions left: the questions asked per run and a
// number of questions drawn at random.
void KeepCountsWithin(OpenTest &test) {
  if (test.KolVoprosovZadat > test.KolVoprosov) test.KolVoprosovZadat = test.KolVoprosov;
  if (test.KWpr > test.KolVoprosov) test.KWpr = test.KolVoprosov;
}
}  // namespace

namespace DeleteVoprosM {

void RemoveQuestion(OpenTest &test, int n) {
  if (n < 1 || n > test.KolVoprosov) return;
  if (static_cast<int>(test.Voprosy.size()) > n) test.Voprosy.erase(test.Voprosy.begin() + n);
  --test.KolVoprosov;
  test.ResizeQuestions(test.KolVoprosov);
  KeepCountsWithin(test);
}

void RemoveQuestions(OpenTest &test, const std::vector<bool> &marked) {
  const int count = test.KolVoprosov;
  int target = 1;
  for (int source = 1; source <= count; ++source) {
    if (static_cast<size_t>(source) < marked.size() && marked[static_cast<size_t>(source)]) continue;
    if (target != source) test.Vopros(target) = std::move(test.Vopros(source));
    ++target;
  }
  test.KolVoprosov = target - 1;
  test.ResizeQuestions(test.KolVoprosov);
  KeepCountsWithin(test);
}

void DeleteQuestion() {
  OpenTest &t = TheTest();
  if (t.KolVoprosov < 2) return;
  if (MsgBox::Show(Shell().MenuBar[1].Caption[5] + u'?', 2) == 7) return;
  RemoveQuestion(t, t.NomerVoprosa);
  t.NomerVoprosa = qBound(1, t.NomerVoprosa, t.KolVoprosov);
  if (t.KWpr < 0) t.KWpr = 0;
  Model().TestModified = true;
  Port<EditorWindow>::Get().ShowQuestionChooser(t.KolVoprosov >= 2);
  Port<ModelScreens>::Get().ShowSelBiletWpr();
}

}  // namespace DeleteVoprosM
