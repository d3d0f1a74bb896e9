// Texts of the shell's own windows that the language tables do not hold.
#include "shell/ShellTexts.h"

#include "shell/ShellState.h"

namespace ShellTexts {
QString NameProgi() { return Shell().NmJazik == 0 ? QStringLiteral("Бривель") : QStringLiteral("Brivel"); }
}
