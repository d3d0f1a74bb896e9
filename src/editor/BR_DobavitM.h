// Turns the line breaks of the question text box into the "<br>" markup that the test
// stores, dropping the breaks at the end of the text.
#pragma once
#include <QString>

namespace BR_DobavitM {
// CR LF, a lone LF and a lone CR each become "<br>"; trailing "<br>" are removed.
QString AddBr(const QString &text);
}
