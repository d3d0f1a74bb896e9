// The teacher's marking, its second step: a mark for the answer shown, and after the
// last one the pupil's result, pass word, grade and row computed again.
#pragma once

namespace ProverkaOtvetaUchenikaM {
// The answer shown marked right ("rez1") or wrong ("rez2"): the next answer's page, or
// after the last the new row in the table and the record marked.
void MarkAnswer(bool right);
}
