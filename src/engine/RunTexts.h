// Texts of the run that the language tables do not hold, picked by the interface
// language.
#pragma once
#include <QString>

namespace RunTexts {
// Russian or English by NmJazik.
QString Pick(const char *ru, const char *en);
}
