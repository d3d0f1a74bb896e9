// Puts the main window into editor state for the open test: clears what a run left in the
// questions, sets the file state of a new test and lays the editor out for the test's type.
#pragma once
#include "app/EditorWindow.h"

namespace NewTestM {
// 0 a new, untitled test; 1 the opened test at question 1; 2 the opened test at the
// question NomerVoprosa that the check left.
void NewTest(int mode);
// The editor layout of the open test.
EditorLayout Layout();
}
