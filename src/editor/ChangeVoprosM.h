// Stores the editor's answer rows into the shown question: the filled rows closed up in
// order, their correct flags or points, and the counts that the test file keeps.
#pragma once

namespace ChangeVoprosM {
constexpr int TextsAndMarkers = 1;
constexpr int MarkersOnly = 2;
// Stores Editor().Otvety into question NomerVoprosa and marks the test as changed.
void ApplyEditedAnswers(int mode);
}
