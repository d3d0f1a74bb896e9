// Copies the shown question's answer numbers (right flags or points) into every other
// question of the open test after asking, and recounts the targets' right answers.
#include "editor/KopirovatBallyVoVseVoprosyM.h"

#include "editor/KopirovatOtvetyVoVseVoprosyM.h"

namespace KopirovatBallyVoVseVoprosyM {

void CopyScoresToAll() { KopirovatOtvetyVoVseVoprosyM::CopyToAll(19, false); }

}  // namespace KopirovatBallyVoVseVoprosyM
