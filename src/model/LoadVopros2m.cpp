// The fast-load import of a psychological test: questions with answers and, for a test
// of point sums, their scores; with markers or as blocks of a fixed number of answers.
#include "model/LoadVopros2m.h"

#include "app/EditorWindow.h"
#include "app/ModelState.h"
#include "model/FastLoadImport.h"

namespace LoadVopros2m {

void LoadVopros2() {
  const FastLoadFields fields = Port<EditorWindow>::Get().FastLoadWindowFields();
  Port<EditorWindow>::Get().CloseFastLoadWindow();
  const FastLoadImport::Grammar g = FastLoadImport::GrammarOf(TheTest(), fields.chBezReshotki, fields.selKolOtv);
  const int last = FastLoadImport::Import(fields.txtText, fields.SelNomer, g);
  if (fields.wholeTest) FastLoadImport::EndAt(last);
  FastLoadImport::Finish(false);
}

}  // namespace LoadVopros2m
