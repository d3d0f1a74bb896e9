// Copies the shown question's answer texts into every other question of the open test
// after asking, and recounts the answers and right answers of the targets.
#pragma once

class clsTest;

namespace KopirovatOtvetyVoVseVoprosyM {
// CountOtvetov := the last filled answer (0 for none or one); CountVerOtvetov := the
// answers with a number above 0 for a choice question, the answer count otherwise.
void Recount(clsTest &q);
// Asks with item `item` of the Test menu, then gives every other question the answer
// texts (`texts`) or the answer numbers of the shown one.
void CopyToAll(int item, bool texts);
void CopyAnswersToAll();
}
