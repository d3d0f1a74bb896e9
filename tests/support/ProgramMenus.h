// The menus as the running program has them: records, captions in Russian and the flags
// of start-up, and those of a test put into the editor.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

namespace ProgramMenus {
// Records and captions after start-up, every item of menus 1 to 9 enabled.
void AfterStartUp();
// A list of texts as one line, for failure messages.
std::string Lines(const QStringList &texts);
}
