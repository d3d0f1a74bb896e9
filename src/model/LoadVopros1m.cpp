// The fast-load import of a training test: questions of the three kinds as marked-up
// text from the fast-load window, from its chosen question number on.
#include "model/LoadVopros1m.h"

#include "app/EditorWindow.h"
#include "app/ModelScreens.h"
#include "model/FastLoadImport.h"

namespace LoadVopros1m {

void LoadVopros1() {
  const FastLoadFields fields = Port<EditorWindow>::Get().FastLoadWindowFields();
  Port<EditorWindow>::Get().CloseFastLoadWindow();
  Port<ModelScreens>::Get().Yield();
  const int last = FastLoadImport::Import(fields.txtText, fields.SelNomer, FastLoadImport::Grammar{});
  if (fields.wholeTest) FastLoadImport::EndAt(last);
  FastLoadImport::Finish(true);
}

}  // namespace LoadVopros1m
