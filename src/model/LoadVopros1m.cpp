// The fast-load import of a training test: questions of the three kinds as marked-up
// text from the fast-load window, from its chosen question number on.
#include "model/LoadVopros1m.h"

#include "model/EditorWindow.h"
#include "model/FastLoadImport.h"
#include "model/ModelScreens.h"

namespace LoadVopros1m {

void LoadVopros1() {
  const FastLoadFields fields = Editor().FastLoadWindowFields();
  Editor().CloseFastLoadWindow();
  Screens().Yield();
  FastLoadImport::Import(fields.txtText, fields.SelNomer, FastLoadImport::Grammar{});
  FastLoadImport::Finish(true);
}

}  // namespace LoadVopros1m
