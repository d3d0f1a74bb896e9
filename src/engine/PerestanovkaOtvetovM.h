// Prepares one question for a run: clears the pupil's traces, gives the answers a new
// display order and writes the expected answer of ordering and matching questions.
#pragma once

namespace PerestanovkaOtvetovM {
// Question `number` of the open test.
void ShuffleAnswers(int number);
// The time of day as the number hhmmss, from which every shuffle reseeds.
int TimeNumber();
}
