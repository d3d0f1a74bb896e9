// One tick of the countdown of a run with a time limit; the run ends when no time is
// left.
#pragma once

namespace NewTimeM {
void NewTime();
}
