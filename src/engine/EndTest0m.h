// Ends a run: puts the testing window into its end state, stops the run's timers,
// builds the end page with the result or the outcome, and saves the answer sheet and
// the result when the test demands it.
#pragma once
#include <QString>

namespace EndTest0m {
void EndTest();
// The pixel size of the page text for the text-size setting: 32, 43, 64, 100, else 23.
int TextSize(int fontSize);
}
