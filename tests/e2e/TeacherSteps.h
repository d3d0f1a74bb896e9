// A teacher at the real program's dialogs: text boxes filled, the caption lists' pages
// brought forward, a name typed in the save dialog; the class's test opened for editing,
// questions fast-loaded, the class's results opened in the viewer.
#pragma once
#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "app/ModelState.h"

namespace TeacherSteps {
// The edit password that the cases changing the class's test give it.
inline const QString kEditPassword = QStringLiteral("правка");

bool Ok(Classroom &room, const QString &command);
// Waits for the message box that begins with `words` and closes it. The box breaks its
// lines anywhere, so blanks do not count.
::testing::AssertionResult Told(Classroom &room, const QString &words);
// Whether the widget `name` comes to have the focus.
::testing::AssertionResult Focused(Classroom &room, const QString &name);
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
// The class prepared (PupilRun::PrepareClass) and its test written again with the edit
// password `password`, the program started on it and the test opened for editing, up to
// the editor's question box. `test` receives the test as written, `written` the file's
// time of change then.
::testing::AssertionResult StartEditing(Classroom &room, const QString &password, OpenTest &test, QDateTime &written);
// In the editor: the fast-load window from the Test menu, the driver's clipboard set to
// `clipboard` (as its clipboard command takes it) and pasted, Accept, up to the editor
// active again.
::testing::AssertionResult FastLoad(Classroom &room, const QString &clipboard);
// From the main window: File > Open result, the class's folder and then its results file
// chosen in the file browser.
::testing::AssertionResult ChooseClassResults(Classroom &room);
// The same, up to the results viewer active.
::testing::AssertionResult OpenClassResults(Classroom &room);
}
