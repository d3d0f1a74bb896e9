// Checks that the open test can be taken: question texts, answers, correct marks, pairs,
// outcomes and points; leaves the fault in KodOshibki and leads the teacher to it.
#pragma once
#include <QString>

namespace ProverkaTestaM {
// Mode 0 silent (opening), 1 the editor's search for the unfinished question, 2 the
// change of an opened test whose check failed. Sets KodOshibki (0 none, 11 no question
// at all) and, for codes 1 to 7 and 10, NomerVoprosa.
void ProverkaTesta(int mode);
// The message of `code` in the current language (question NomerVoprosa for 1 to 7).
QString OshibkaText(int code);
// Shows that message with one "Close" button.
void ShowOshibka(int code);
}
