// A pupil at a classroom computer: the class's test and results file, and the steps of a
// run taken by clicks and keys; each step answers an empty text or what went wrong.
#include "PupilRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "ClassTests.h"
#include "PageClicker.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "model/OpenTestM.h"

namespace PupilRun {

::testing::AssertionResult Shown(Classroom &room, const QString &window) {
  // The list is split at its commas and whole names are compared, so a window whose name merely
  // contains the wanted one does not count.
  return room.WaitState(QStringLiteral("windows"), [&](const QString &w) { return w.split(u',').contains(window); });
}

// Opens the drop-down of `title` on the active window's bar and picks `item` in it.
::testing::AssertionResult Choose(Classroom &room, const QString &title, const QString &item) {
  // The program answers "ok" or a text saying what went wrong, which becomes the failure message.
  const QString opened = room.Drive(QStringLiteral("menu ") + title);
  if (opened != u"ok") return ::testing::AssertionFailure() << opened.toStdString();
  if (auto shown = Shown(room, QStringLiteral("frmMenu")); !shown)
    return ::testing::AssertionFailure() << "no drop-down under " << title.toStdString() << ": " << shown.message();
  // Rows can be picked once the drop-down has taken the focus.
  QString picked;
  // The pick is repeated until it is answered with "ok" and then stops, so the item is picked
  // once. On a timeout the last answer is reported.
  return WaitUntil([&] { return (picked = room.Drive(QStringLiteral("pick ") + item)) == u"ok"; }, 10, [&] { return picked; });
}

::testing::AssertionResult OpenForEditing(Classroom &room, const QString &password) {
  if (auto chosen = Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")); !chosen) return chosen;
  if (auto dialog = room.WaitModal(QStringLiteral("frmVvod")); !dialog)
    return ::testing::AssertionFailure() << "no password dialog: " << dialog.message();
  if (room.Drive(QStringLiteral("type ") + password) != u"ok" || room.Drive(QStringLiteral("key Return")) != u"ok")
    return ::testing::AssertionFailure() << "the password was not typed";
  // The focus in Txt0 shows that the password was accepted and the editor is ready for keys.
  if (auto focused = room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }); !focused)
    return ::testing::AssertionFailure() << "the editor's question box has no focus: " << focused.message();
  return ::testing::AssertionSuccess();
}

// False stands both for a file that cannot be opened and for one the reader rejects; the reader
// gives 0 for success.
bool ReadBack(const QString &path, OpenTest &test) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return OpenTestM::ReadTestFile(f.readAll(), path, test, nullptr) == 0;
}

// PasswordAndNotice waits for exactly four stars, one for each letter here. A password of another
// length needs that wait changed with it.
QString Password() { return QStringLiteral("ключ"); }
QString Surname() { return QStringLiteral("Иванова"); }
QString ResultsPassword() { return QStringLiteral("учитель7"); }
QString TestFile(const Classroom &room) { return room.File(QStringLiteral("7а/Проверочная.brv")); }
QString ClassFile(const Classroom &room) { return room.File(QStringLiteral("7а/7а.rez")); }

// Writes the test and a results file to which no rows are added, before the program is started.
// The caller's change runs after the defaults and before saving, so it can override them, and the
// results file takes the test's name as changed.
bool PrepareClass(Classroom &room, const std::function<void(OpenTest &)> &change) {
  OpenTest t = ClassTests::Mixed();
  // Pupil's steps count on the password dialog and the notice of obligatory saving, so both are
  // set for every class unless the change undoes them.
  t.ParolDostupa = Password();
  t.ObSaveRez = 1;
  if (change) change(t);
  QDir().mkpath(room.File(QStringLiteral("7а")));
  if (ClassTests::Save(t, TestFile(room)) != 0) return false;
  ResultsFileContent c;
  c.RezNameTest = t.NameTest;
  c.RezNameKlassa = QStringLiteral("7а");
  c.RezFioUchitelya = QStringLiteral("Учитель");
  c.RezParol = ResultsPassword();
  return ResultsFile::Write(ClassFile(room), c) == 0;
}

// An unreadable file gives an empty list, the same as a file without rows, so a caller that polls
// simply tries again.
QStringList RowsOnDisk(const Classroom &room) {
  ResultsFileContent c;
  if (ResultsFile::Read(ClassFile(room), 0, c) != 0) return {};
  return c.Rows;
}

bool HasRowOf(const QStringList &rows, const QString &surname) {
  for (const QString &r : rows)
    if (ResultRows::HasSurname(r, surname)) return true;
  return false;
}

bool EndPage(const QString &page) { return page.contains(QStringLiteral("sova_end.png")); }
bool QuestionPage(const QString &page) { return page.contains(QStringLiteral("class=\"vopros\"")); }

}  // namespace PupilRun

namespace {
// For a failure found without a wait: the program's state at that moment is added. The overload
// below adds the message of the wait that ran out.
QString Failed(Classroom &room, const QString &what) {
  return what + QStringLiteral(" (") + room.Drive(QStringLiteral("state")) + u')';
}
QString Failed(const QString &what, const ::testing::AssertionResult &wait) {
  return what + QStringLiteral(" (") + QString::fromStdString(wait.message()) + u')';
}
}  // namespace

// Goes from the start page to the first page of the run: link, password, notice, results file,
// surname. Only with pusk1 is any page that is not empty accepted as the first one.
QString Pupil::Begin(const QString &start) {
  if (QString error = ToTheFileBrowser(start); !error.isEmpty()) return error;
  if (QString error = ChooseFileAndSurname({QStringLiteral("End"), QStringLiteral("Return")}); !error.isEmpty()) return error;
  // The exam sheet's run opens on a page of its own.
  const bool sheet = start == u"pusk1";
  if (auto wait = room.WaitPage(true, [&](const QString &p) { return sheet ? !p.isEmpty() : PupilRun::QuestionPage(p); }); !wait)
    return Failed(QStringLiteral("no first page"), wait);
  return QString();
}

// For a pupil whose link has been clicked already. With false no password dialog is awaited and
// the notice must come first. It returns after the surname is entered, without waiting for a
// question.
QString Pupil::Admit(bool password) {
  if (QString error = PasswordAndNotice(password); !error.isEmpty()) return error;
  return ChooseFileAndSurname({QStringLiteral("End"), QStringLiteral("Return")});
}

QString Pupil::ToTheFileBrowser(const QString &start) {
  if (!room.Click(false, start)) return QStringLiteral("no start link ") + start;
  return PasswordAndNotice(true);
}

QString Pupil::PasswordAndNotice(bool password) {
  if (password) {
    if (auto wait = room.WaitModal(QStringLiteral("frmVvod")); !wait) return Failed(QStringLiteral("no password dialog"), wait);
    room.Drive(QStringLiteral("type ") + PupilRun::Password());
    // Return is pressed only when all four letters have arrived, otherwise a part of the password
    // could be sent.
    if (auto wait = room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"****"; }); !wait)
      return Failed(QStringLiteral("the password does not show as stars"), wait);
    room.Drive(QStringLiteral("key Return"));
  }
  // The notice of obligatory saving, then the results file and the surname.
  if (auto wait = room.WaitModal(QStringLiteral("frmMsgBox")); !wait) return Failed(QStringLiteral("no notice"), wait);
  if (!room.State(QStringLiteral("message")).startsWith(QStringLiteral("Откройте файл с результатами")))
    return Failed(room, QStringLiteral("another notice"));
  room.Drive(QStringLiteral("click Закрыть"));
  if (auto wait = room.WaitModal(QStringLiteral("frmOpen")); !wait) return Failed(QStringLiteral("no file browser"), wait);
  return QString();
}

// The keys are sent without checking each one; a wrong choice in the browser shows up as the
// missing surname dialog.
QString Pupil::ChooseFileAndSurname(const QStringList &keys) {
  for (const QString &key : keys) room.Drive(QStringLiteral("key ") + key);
  if (auto wait = room.WaitModal(QStringLiteral("frmVvod")); !wait) return Failed(QStringLiteral("no surname dialog"), wait);
  // Under a window manager the focus can reach the new box after the first keys: they
  // are typed again until the box holds them.
  bool typed = false;
  // Accept waits for an edit: a surname already there (from the run) is typed over.
  bool over = !room.State(QStringLiteral("text")).isEmpty();
  // A box still holding Антонова is typed over on the first try. Later tries type only into an
  // empty box, so a surname that is partly there is never typed a second time.
  for (int attempt = 0; attempt < 3 && !typed; ++attempt) {
    if (over || room.State(QStringLiteral("text")).isEmpty()) room.Drive(QStringLiteral("type ") + surname);
    over = false;
    typed = static_cast<bool>(WaitUntil([&] { return room.State(QStringLiteral("text")) == surname; }, 5));
  }
  if (!typed) return Failed(room, QStringLiteral("the surname is not in its box"));
  room.Drive(QStringLiteral("key Return"));
  return QString();
}

// The page is kept from before the click, because a changed page is the sign that the click was
// taken. Links are looked up anew on each call, as the page may have been rebuilt since the last
// answer.
QString Pupil::ClickAnswer(const QString &text) {
  const QString page = room.TestPage();
  const QString link = PageClicker::AnswerLinks(page).value(text);
  if (link.isEmpty()) return QStringLiteral("no answer ") + text;
  if (!room.Click(true, link)) return QStringLiteral("no click on ") + text;
  if (auto wait = room.WaitPage(true, [&](const QString &p) { return !p.isEmpty() && p != page; }); !wait)
    return Failed(QStringLiteral("the page stays after ") + text, wait);
  return QString();
}

// Tells the question by a phrase in its text, so the order of the questions does not matter. It
// returns once the answer is handed in, without waiting for the feedback.
QString Pupil::AnswerRightly() {
  const QString page = room.TestPage();
  if (page.contains(QStringLiteral("Кто говорит"))) {
    // The typed answer goes into the key panel, which has the focus.
    if (auto wait = room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QLineEdit"; }); !wait)
      return Failed(QStringLiteral("the key panel has no focus"), wait);
    room.Drive(QStringLiteral("type ") + ClassTests::Answers::Typed());
    if (auto wait = room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == ClassTests::Answers::Typed(); });
        !wait)
      return Failed(QStringLiteral("the typed answer is not in the key panel"), wait);
    // Called before the button is clicked, while the panel still holds the answer.
    sight(QStringLiteral("keypanel"));
    return room.Drive(QStringLiteral("click Принять")) == u"ok" ? QString() : Failed(room, QStringLiteral("no accept button"));
  }
  if (page.contains(QStringLiteral("Сопоставьте"))) {
    // The left-hand items come one at a time, shuffled: the last one shown waits for its
    // partner until none is left to pick.
    static const QRegularExpression left(QStringLiteral("(\\d+)\\) ([123])<br>"));
    // Three pairs, one click each; ClickAnswer waits for the page to change, so the next pass
    // reads the new waiting item.
    for (int picked = 0; picked < 3; ++picked) {
      QString item;
      // The loop keeps the last match: with "1) 3<br>" followed by "2) 1<br>" the item is 1, and
      // its partner is entry 0 of Pairs().
      for (const QRegularExpressionMatch &m : left.globalMatch(room.TestPage())) item = m.captured(2);
      if (item.isEmpty()) return QStringLiteral("no left-hand item waits");
      if (QString error = ClickAnswer(ClassTests::Answers::Pairs().value(item.toInt() - 1)); !error.isEmpty()) return error;
    }
  } else {
    // The answers are clicked in list order, which matters for the question about order. Each
    // click must change the page.
    QStringList answers;
    if (page.contains(QStringLiteral("Столица Франции"))) answers = {ClassTests::Answers::Single()};
    else if (page.contains(QStringLiteral("чётные"))) answers = ClassTests::Answers::Multiple();
    else if (page.contains(QStringLiteral("по порядку"))) answers = ClassTests::Answers::Order();
    if (answers.isEmpty()) return QStringLiteral("an unknown page");
    for (const QString &a : answers)
      if (QString error = ClickAnswer(a); !error.isEmpty()) return error;
  }
  // The choice, order and matching questions share this link; the typed answer has returned above
  // through its own button.
  return room.Click(true, QStringLiteral("prio")) ? QString() : QStringLiteral("no accept link");
}

QString Pupil::TakeTheTest() {
  if (QString error = Begin(); !error.isEmpty()) return error;
  // Five questions, as many as the kinds AnswerRightly knows: typed, matching, single, multiple
  // and order. A test set to ask another number does not suit this loop.
  for (int asked = 1; asked <= 5; ++asked) {
    const QString n = QString::number(asked);
    if (auto wait = room.WaitPage(true, PupilRun::QuestionPage); !wait) return Failed(QStringLiteral("no question ") + n, wait);
    sight(QStringLiteral("question") + n);
    if (QString error = AnswerRightly(); !error.isEmpty()) return QStringLiteral("question ") + n + QStringLiteral(": ") + error;
    // The feedback must be seen before its going is awaited: the question page lacks the word too,
    // so the second wait alone would pass at once. A wrong answer also stops the run here.
    if (auto wait = room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("МОЛОДЕЦ")); }); !wait)
      return Failed(QStringLiteral("no feedback of a right answer to question ") + n, wait);
    sight(QStringLiteral("feedback") + n);
    // Two seconds later the next question, or after the last one the end page.
    if (auto wait = room.WaitPage(true, [](const QString &p) { return !p.contains(QStringLiteral("МОЛОДЕЦ")); }); !wait)
      return Failed(QStringLiteral("the feedback stays after question ") + n, wait);
  }
  if (auto wait = room.WaitPage(true, PupilRun::EndPage); !wait) return Failed(QStringLiteral("no end page"), wait);
  sight(QStringLiteral("end"));
  return QString();
}
