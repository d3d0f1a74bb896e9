// Program-wide state of the testing engine: what the program is doing with the open
// test, which page is on screen and which question is shown.
#include "app/EngineState.h"

EngineState &Engine() {
  static EngineState state;
  return state;
}
