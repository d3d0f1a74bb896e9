// Page 5: one question of the open test with its answers, the study page of a run, the
// help after a wrong answer and the preview of the question being edited.
#pragma once

namespace Show1WoprosSOtvM {
// Builds page 5 for the current position of a run, or else for the current question,
// into the testing window while it receives pages, else into the main window.
void Show1WoprosSOtv();
}
