// Turns the "<br>" markup of a stored question text into CR LF line breaks for the text
// box, noting whether there was any.
#pragma once
#include <QString>

namespace BR_UdalitM {
// Every "<br>" in any letter case becomes CR LF; Editor().BrFound tells whether one did.
QString RemoveBr(const QString &text);
}
