// Texts of the shell's own windows that the language tables do not hold.
#pragma once
#include <QString>

namespace ShellTexts {
// The program's display name in the current language, the caption of every window.
QString NameProgi();
}
