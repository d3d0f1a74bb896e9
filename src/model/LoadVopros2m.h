// The fast-load import of a psychological test: questions with answers and, for a test
// of point sums, their scores; with markers or as blocks of a fixed number of answers.
#pragma once

namespace LoadVopros2m {
void LoadVopros2();
}
