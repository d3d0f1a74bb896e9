// The question choice page of a run: one numbered button per position of the run, green
// when answered, blue when not; answered ones are left out when they may not be revisited.
#pragma once
#include "app/clsTest.h"

namespace VyborVoprosaM {
// Builds page 3 into the testing window's view and disables Back and Next there.
void ShowVyborVoprosa();
// The question at position `position` of the run (created empty when missing).
clsTest &QuestionAtPosition(int position);
}
