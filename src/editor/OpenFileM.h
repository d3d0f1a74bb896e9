// The open commands: open a test, append another test to the open one, open a results
// file in the results viewer; tests through the standard dialog or the program's browser.
#pragma once
#include <QString>

namespace OpenFileM {
// Opens a test chosen by the user, after the unsaved-changes question.
void OpenTestDialog();
// Appends a test chosen by the user to the open one.
void AddTestDialog();
// Reads a results file chosen in the browser, asks its password when it is guarded, and
// opens the results viewer on it.
void OpenResultDialog();
}
