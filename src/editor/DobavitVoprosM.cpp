// Adds an empty question at the end of the open test and shows it in the editor; a test
// split into tickets is no longer split.
#include "editor/DobavitVoprosM.h"

#include "app/EditorWindow.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"

namespace DobavitVoprosM {

void AddQuestion() {
  OpenTest &t = TheTest();
  t.EnlargeQuestions(t.KolVoprosov + 1);
  ++t.KolVoprosov;
  // A question left past a lowered total is not the new one.
  t.Vopros(t.KolVoprosov) = clsTest();
  t.NomerVoprosa = t.KolVoprosov;
  if (t.KWpr < 0) t.KWpr = 0;
  Model().TestModified = true;
  Port<EditorWindow>::Get().ShowQuestionChooser(t.KolVoprosov >= 2);
  Port<ModelScreens>::Get().ShowSelBiletWpr();
}

}  // namespace DobavitVoprosM
