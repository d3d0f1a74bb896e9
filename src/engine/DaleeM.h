// The Next command: at the start page it leads through the password, the results file
// and surname, the ticket and mode pages and the randomness index to the testing window;
// during a run and in the editor it moves to the next question.
#pragma once

namespace DaleeM {
void NextPressed();
// Disables the main window and opens the testing window, whose start timer then starts
// the run.
void OpenTestingWindow();
// The ticket and mode pages continue a start that has taken the pupil's password and
// surname; shown again after a run, they take them first. False when the pupil cancelled.
bool AdmitPupil();
}
