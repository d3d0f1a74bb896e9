// Turns the "<br>" markup of a stored text into CR LF line breaks for a text box.
#pragma once
#include <QString>

namespace BR_UdalitM {
// Every "<br>" in any letter case becomes CR LF; "<br/>" and other forms stay.
QString RemoveBr(const QString &text);
}
