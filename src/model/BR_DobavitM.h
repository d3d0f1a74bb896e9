// Turns the line breaks of a text box into the "<br>" markup that the test stores,
// dropping the breaks at the end of the text.
#pragma once
#include <QString>

namespace BR_DobavitM {
// Every CR LF, lone LF or lone CR becomes "<br>"; trailing "<br>" are then removed while
// the text is at least 4 characters long.
QString AddBr(const QString &text);
}
