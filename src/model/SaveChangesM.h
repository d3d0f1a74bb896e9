// The question asked before the open test is replaced or the program closes while the
// test holds unsaved changes: save them, discard them, or go back.
#pragma once
#include <QString>

namespace SaveChangesM {
// The question's text in the interface language, naming the test's title.
QString Question();
// Asks when the open test is modified: Yes saves (and answers false when the save failed
// or was cancelled), No discards, Cancel or a box closed without a choice answers false.
// Answers true at once when nothing is unsaved. True: the caller may go on.
bool AskSaveChanges();
}
