// Moves between the positions of a run: Back, the step to the next or previous
// position (skipping answered ones when only the first answer counts) and making a
// position's question current.
#pragma once

namespace NazadDalee {
// The Back button of the testing window and of the editor.
void BackPressed();
// step +1 or -1; toEnd 1 goes past the last position when all are answered.
void MoveToQuestion(int step, int toEnd);
// Makes position NomerVoprosa current: its question, ticks and answer text.
void SetCurrentQuestion();
}
