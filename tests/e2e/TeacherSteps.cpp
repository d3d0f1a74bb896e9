// A teacher at the real program's dialogs: text boxes filled, the caption lists' pages
// brought forward, a name typed in the save dialog.
#include "TeacherSteps.h"

#include <QFileInfo>

namespace TeacherSteps {

bool Ok(Classroom &room, const QString &command) { return room.Drive(command) == u"ok"; }

bool Focused(Classroom &room, const QString &name) {
  return room.WaitState(QStringLiteral("focus"), [&](const QString &f) { return f == name; });
}

void Clear(Classroom &room) {
  room.Drive(QStringLiteral("key End"));
  for (qsizetype n = room.State(QStringLiteral("text")).size(); n > 0; --n) room.Drive(QStringLiteral("key Backspace"));
}

::testing::AssertionResult SetBox(Classroom &room, const QString &name, const QString &text) {
  if (!Ok(room, QStringLiteral("click ") + name)) return ::testing::AssertionFailure() << "no box " << name.toStdString();
  if (!Focused(room, name)) return ::testing::AssertionFailure() << name.toStdString() << " takes no focus";
  Clear(room);
  if (!text.isEmpty()) room.Drive(QStringLiteral("type ") + text);
  if (!room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t.size() == text.size(); }))
    return ::testing::AssertionFailure() << name.toStdString() << " shows " << room.State(QStringLiteral("text")).toStdString();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GoTo(Classroom &room, const QString &caption, const QString &control) {
  if (!Ok(room, QStringLiteral("row ") + caption)) return ::testing::AssertionFailure() << "no caption " << caption.toStdString();
  room.Drive(QStringLiteral("key Return"));
  if (!Focused(room, control)) return ::testing::AssertionFailure() << caption.toStdString() << " does not focus " << control.toStdString();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SaveDialog(Classroom &room, const QString &name, QString *proposed) {
  if (!room.WaitModal(QStringLiteral("OpenSaveDialog")) || !Focused(room, QStringLiteral("fileNameEdit")))
    return ::testing::AssertionFailure() << "no save dialog: " << room.Drive(QStringLiteral("state")).toStdString();
  if (proposed) *proposed = room.State(QStringLiteral("text"));
  Clear(room);
  room.Drive(QStringLiteral("type ") + name);
  if (!room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == name; }))
    return ::testing::AssertionFailure() << "the dialog shows " << room.State(QStringLiteral("text")).toStdString();
  const bool closed = WaitUntil([&] {
    if (room.State(QStringLiteral("modal")) != u"OpenSaveDialog") return true;
    room.Drive(QStringLiteral("key Return"));
    return false;
  }, 20);
  return closed ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the save dialog stays";
}

void Picture(Classroom &room, const QString &window, const QString &name) {
  const QString folder = qEnvironmentVariableIsSet("BRIVEL_SHOTS") ? qEnvironmentVariable("BRIVEL_SHOTS") : room.File(QString());
  const QString path = folder + u'/' + name + QStringLiteral(".png");
  EXPECT_EQ(room.Drive(QStringLiteral("grab ") + window + u' ' + path), QStringLiteral("ok"));
  EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
}

}  // namespace TeacherSteps
