// Saves the page of the results viewer or of the passed-tests browser as an HTML file.
#pragma once
#include <QString>

namespace SaveInHTMLM {
// The name the save dialog proposes for the window named by ActiveFormName.
QString ProposedName();
// Asks for the file (".html" added to a name without extension, the replace question for
// an existing one) and writes the page of the window named by ActiveFormName there.
void SaveInHTML();
}
