// A teacher at the real program's dialogs: text boxes filled, the caption lists' pages
// brought forward, a name typed in the save dialog.
#pragma once
#include <QString>
#include <gtest/gtest.h>

#include "Classroom.h"

namespace TeacherSteps {
bool Ok(Classroom &room, const QString &command);
// Whether the widget `name` comes to have the focus.
bool Focused(Classroom &room, const QString &name);
// Empties the focused text box.
void Clear(Classroom &room);
// Clicks the text box `name`, empties it and types `text`; the box then shows as many
// characters.
::testing::AssertionResult SetBox(Classroom &room, const QString &name, const QString &text);
// Enter on `caption` of a dialog's caption list: its page comes forward, `control` focused.
::testing::AssertionResult GoTo(Classroom &room, const QString &caption, const QString &control);
// In the open save dialog: the proposed name replaced by `name`, then Enter until the
// dialog has closed. `proposed`, when given, receives the name the dialog offered.
::testing::AssertionResult SaveDialog(Classroom &room, const QString &name, QString *proposed = nullptr);
// A picture of the shown window `window` as `name`.png, for looking at: in the folder
// BRIVEL_SHOTS names (which keeps it), else in the program folder.
void Picture(Classroom &room, const QString &window, const QString &name);
}
