// A teacher at the real program's dialogs: text boxes filled, the caption lists' pages
// brought forward, a name typed in the save dialog; the class's test opened for editing,
// questions fast-loaded, the class's results opened in the viewer.
#include "TeacherSteps.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "ClassTests.h"
#include "PupilRun.h"

namespace TeacherSteps {

// Only the exact reply "ok" counts as success; an empty or any other reply gives false, so a
// caller can turn it into its own failure message.
bool Ok(Classroom &room, const QString &command) { return room.Drive(command) == u"ok"; }

::testing::AssertionResult Told(Classroom &room, const QString &words) {
  // Every run of blanks is removed from both the message and the expected words, so a line break
  // or double space in the box does not matter: "Закрыть\nпрограмму?" matches "Закрыть
  // программу?".
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  // Only the beginning has to match, so a caller may give the first words of a long message.
  const auto shown = [&](const QString &m) { return QString(m).remove(blanks).startsWith(QString(words).remove(blanks)); };
  if (auto wait = room.WaitState(QStringLiteral("message"), shown); !wait) return wait;
  // The click's reply is not looked at; the wait below decides whether the message went away.
  room.Drive(QStringLiteral("click Закрыть"));
  // Passes once the message no longer begins with these words, so a different message following at
  // once also counts as closed.
  return room.WaitState(QStringLiteral("message"), [&](const QString &m) { return !shown(m); });
}

::testing::AssertionResult Focused(Classroom &room, const QString &name) {
  return room.WaitState(QStringLiteral("focus"), [&](const QString &f) { return f == name; });
}

void Clear(Classroom &room) {
  // Backspace deletes what stands before the cursor, so the cursor has to be at the end first.
  room.Drive(QStringLiteral("key End"));
  // The length is read once, before the first deletion: "сова" takes four Backspaces, an empty box
  // none.
  for (qsizetype n = room.State(QStringLiteral("text")).size(); n > 0; --n) room.Drive(QStringLiteral("key Backspace"));
}

::testing::AssertionResult SetBox(Classroom &room, const QString &name, const QString &text) {
  if (!Ok(room, QStringLiteral("click ") + name)) return ::testing::AssertionFailure() << "no box " << name.toStdString();
  if (auto focused = Focused(room, name); !focused)
    return ::testing::AssertionFailure() << name.toStdString() << " takes no focus: " << focused.message();
  Clear(room);
  // An empty text leaves the box cleared and sends no type command.
  if (!text.isEmpty()) room.Drive(QStringLiteral("type ") + text);
  // Only the length is compared, because a password box reports asterisks: "сова" comes back as
  // "****", 4 characters for 4. A character the box refuses leaves the text short and the wait
  // fails.
  if (auto typed = room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t.size() == text.size(); }); !typed)
    return ::testing::AssertionFailure() << name.toStdString() << ": " << typed.message();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GoTo(Classroom &room, const QString &caption, const QString &control) {
  if (!Ok(room, QStringLiteral("row ") + caption)) return ::testing::AssertionFailure() << "no caption " << caption.toStdString();
  room.Drive(QStringLiteral("key Return"));
  // Focus on the page's control is the proof that Return brought the page forward; the key's own
  // reply is not checked.
  if (auto focused = Focused(room, control); !focused)
    return ::testing::AssertionFailure() << caption.toStdString() << " does not focus " << control.toStdString() << ": "
                                         << focused.message();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SaveDialog(Classroom &room, const QString &name, QString *proposed) {
  if (auto dialog = room.WaitModal(QStringLiteral("OpenSaveDialog")); !dialog)
    return ::testing::AssertionFailure() << "no save dialog: " << dialog.message();
  if (auto focused = Focused(room, QStringLiteral("fileNameEdit")); !focused)
    return ::testing::AssertionFailure() << "the save dialog's name box: " << focused.message();
  // The proposed name must be read after the name box has focus and before Clear wipes it. A
  // caller that does not need it passes null.
  if (proposed) *proposed = room.State(QStringLiteral("text"));
  Clear(room);
  room.Drive(QStringLiteral("type ") + name);
  // The name is compared in full here, unlike in SetBox, so a mistyped name is caught before
  // Return.
  if (auto typed = room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == name; }); !typed)
    return ::testing::AssertionFailure() << "the save dialog's name: " << typed.message();
  auto closed = room.Wait(
      [&] {
        // The dialog is checked before each Return, so no further key is sent once it has gone.
        // Another modal window in its place also counts as closed.
        if (room.State(QStringLiteral("modal")) != u"OpenSaveDialog") return true;
        room.Drive(QStringLiteral("key Return"));
        return false;
      },
      20);
  if (!closed) return ::testing::AssertionFailure() << "the save dialog stays: " << closed.message();
  return closed;
}

void Picture(Classroom &room, const QString &window, const QString &name) {
  // Without the variable the pictures go into the classroom's own folder.
  const QString folder = qEnvironmentVariableIsSet("BRIVEL_SHOTS") ? qEnvironmentVariable("BRIVEL_SHOTS") : room.File(QString());
  const QString path = folder + u'/' + name + QStringLiteral(".png");
  EXPECT_EQ(room.Drive(QStringLiteral("grab ") + window + u' ' + path), QStringLiteral("ok"));
  // The size is 0 for a missing file as well as for an empty one, so this catches both.
  EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
}

::testing::AssertionResult StartEditing(Classroom &room, const QString &password, OpenTest &test, QDateTime &written) {
  if (!PupilRun::PrepareClass(room)) return ::testing::AssertionFailure() << "the class was not prepared";
  // This test replaces the one PrepareClass left at the same path.
  test = ClassTests::Mixed();
  test.ParolDostupa = PupilRun::Password();
  test.ObSaveRez = 1;
  // The same password is given to OpenForEditing below; the two have to agree.
  test.Parol = password;
  const QString path = PupilRun::TestFile(room);
  if (ClassTests::Save(test, path) != 0) return ::testing::AssertionFailure() << "the test was not written";
  // Taken after the save and before the program starts, so a caller can tell a later write by the
  // program from this one.
  written = QFileInfo(path).lastModified();
  if (!room.StartBrivel({path})) return ::testing::AssertionFailure() << "the program did not start";
  return PupilRun::OpenForEditing(room, password);
}

::testing::AssertionResult FastLoad(Classroom &room, const QString &clipboard) {
  const QString window = QStringLiteral("frmLoadVopros");
  const auto listed = [&](bool shown) {
    // The list is split at its commas so that only a whole window name matches, not a longer name
    // containing it.
    return room.WaitState(QStringLiteral("windows"), [&](const QString &w) { return w.split(u',').contains(window) == shown; });
  };
  const auto active = [&](const QString &name) {
    return room.WaitState(QStringLiteral("active"), [&](const QString &a) { return a == name; });
  };
  if (!Ok(room, QStringLiteral("clipboard ") + clipboard)) return ::testing::AssertionFailure() << "the clipboard was not set";
  const QString item = QStringLiteral("Быстрая загрузка вопросов и ответов");
  if (auto chosen = PupilRun::Choose(room, QStringLiteral("Тест"), item); !chosen) return chosen;
  if (auto shown = listed(true); !shown) return ::testing::AssertionFailure() << "no fast-load window: " << shown.message();
  // Being listed is not enough: the window must be active before the paste is chosen.
  if (auto up = active(window); !up)
    return ::testing::AssertionFailure() << "the fast-load window is not active: " << up.message();
  if (auto chosen = PupilRun::Choose(room, QStringLiteral("Правка"), QStringLiteral("Вставить")); !chosen) return chosen;
  if (!Ok(room, QStringLiteral("click Принять"))) return ::testing::AssertionFailure() << "no Accept button";
  if (auto gone = listed(false); !gone) return ::testing::AssertionFailure() << "the fast-load window stays: " << gone.message();
  if (auto back = active(QStringLiteral("frmForma")); !back)
    return ::testing::AssertionFailure() << "the editor is not back: " << back.message();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ChooseClassResults(Classroom &room) {
  if (auto chosen = PupilRun::Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть результат")); !chosen) return chosen;
  if (auto browser = room.WaitModal(QStringLiteral("frmOpen")); !browser)
    return ::testing::AssertionFailure() << "no file browser: " << browser.message();
  room.Drive(QStringLiteral("key Down"));
  // This first Return must leave the browser open, which the next wait checks before the last
  // entry is taken.
  room.Drive(QStringLiteral("key Return"));
  if (auto stays = room.WaitModal(QStringLiteral("frmOpen")); !stays)
    return ::testing::AssertionFailure() << "the file browser left the class's folder: " << stays.message();
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  // Success means only that the keys were sent; what opens afterwards is for the caller to wait
  // for, as OpenClassResults does.
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpenClassResults(Classroom &room) {
  if (auto chosen = ChooseClassResults(room); !chosen) return chosen;
  if (auto viewer = room.WaitState(QStringLiteral("active"), [](const QString &v) { return v == u"frmRezultat"; }); !viewer)
    return ::testing::AssertionFailure() << "no results viewer: " << viewer.message();
  return ::testing::AssertionSuccess();
}

}  // namespace TeacherSteps
