// Adds an empty question at the end of the open test and shows it in the editor; a test
// split into tickets is no longer split.
#pragma once

namespace DobavitVoprosM {
void AddQuestion();
}
