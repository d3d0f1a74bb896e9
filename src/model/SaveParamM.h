// Makes the parameters of a confirmed test the defaults for new tests and stores them in
// the settings; ends the parameters dialog's OK.
#pragma once

namespace SaveParamM {
void SaveParam();
}
