// Ends a run: puts the testing window into its end state, stops the run's timers,
// builds the end page with the result or the outcome, and saves the answer sheet and
// the result when the test demands it.
#pragma once

namespace EndTest0m {
void EndTest();
}
