// The wrong answers page and its blocks: per run position the question, the pupil's
// answer with right and wrong marks, and the correct answer.
#pragma once
#include <QString>

namespace ShowNevernyeOtvetyM {
// The block of run position `n`.
QString VoprosSOtvetamiHTML(int n);
// The page of run position `n` (n >= 1), or of every listed wrong answer (n <= 0).
QString WrongAnswersHtml(int n);
// Shows WrongAnswersHtml(n) in the results viewer.
void ShowWrongAnswersPage(int n);
}
