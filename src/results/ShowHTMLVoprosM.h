// One question of the open test with all its answers, the correct ones marked on
// request: the body of the one-question page and of the whole-test page.
#pragma once
#include <QString>

namespace ShowHTMLVoprosM {
// The block of question `n`; `mark` marks the correct answers. During a run it also sets
// Back and Next for the position shown and makes its question current.
QString HTMLVopros(int n, bool mark);
}
