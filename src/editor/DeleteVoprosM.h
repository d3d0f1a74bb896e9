// Deletes the shown question of the open test after asking: the later questions move up
// whole, a test split into tickets loses the split, and the editor shows the question now there.
#pragma once
#include <vector>

struct OpenTest;

namespace DeleteVoprosM {
// Removes question `n` (1 to KolVoprosov): every later question moves up one place with
// all its fields; KolVoprosovZadat and a positive KWpr stay within the count.
void RemoveQuestion(OpenTest &test, int n);
// Removes the questions whose `marked` element (index = question number) is true, in one
// pass: the others close up whole, in their order; KolVoprosovZadat and a positive KWpr
// stay within the count.
void RemoveQuestions(OpenTest &test, const std::vector<bool> &marked);
// Asks with the Test menu's caption; No leaves the test as it was.
void DeleteQuestion();
}
