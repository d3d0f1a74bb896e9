// The Save and Save as commands: Save writes to the test's own file, Save as asks for a
// name (the title proposed) and adds ".brv" to a name without an extension.
#pragma once
#include <QString>

namespace SaveTestDialogM {
void Save();
void SaveAs();
// The name Save as proposes: the file part of NameFileTest, else the title unless it
// holds a character that file names may not hold.
QString ProposedName();
// The filter of the test dialogs: "Tests (*.brv)", the character of code 0, "*.brv".
QString TestFilter();
// `path` with ".brv" added when its file part has no extension.
QString WithTestExtension(const QString &path);
}
