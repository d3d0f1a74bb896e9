// The step after an answer: restores the indicator, and either shows the same question
// again (learning mode, answer not fully right) or moves on.
#pragma once

namespace NewHodM {
// reset 1 restores the indicator label first.
void NextMove(int reset);
}
