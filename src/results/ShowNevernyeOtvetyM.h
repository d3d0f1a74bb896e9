// The wrong-answer block of a run position: the question, the pupil's answer with right
// and wrong marks, and the correct answer.
#pragma once
#include <QString>

namespace ShowNevernyeOtvetyM {
// The block of run position `n`.
QString VoprosSOtvetamiHTML(int n);
}
