// Copies the shown question's answer numbers (right flags or points) into every other
// question of the open test after asking, and recounts the targets' right answers.
#pragma once

namespace KopirovatBallyVoVseVoprosyM {
void CopyScoresToAll();
}
