// Texts of the run that the language tables do not hold, picked by the interface
// language.
#include "engine/RunTexts.h"

#include "shell/ShellState.h"

namespace RunTexts {

QString Pick(const char *ru, const char *en) { return QString::fromUtf8(Shell().NmJazik == 1 ? en : ru); }

}  // namespace RunTexts
