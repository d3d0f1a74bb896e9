// A pupil at a classroom computer: the class's test and results file, and the steps of a
// run taken by clicks and keys; each step answers an empty text or what went wrong.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "app/ModelState.h"

namespace PupilRun {
QString Password();
QString Surname();
QString ResultsPassword();
// The test file and the class results file beside it.
QString TestFile(const Classroom &room);
QString ClassFile(const Classroom &room);
// The class's test, with an access password and obligatory saving and what `change` does
// to it, and the class's empty results file; false when either could not be written.
bool PrepareClass(Classroom &room, const std::function<void(OpenTest &)> &change = {});
// The rows of the class results file as it stands on disk.
QStringList RowsOnDisk(const Classroom &room);
bool HasRowOf(const QStringList &rows, const QString &surname);
bool EndPage(const QString &page);
bool QuestionPage(const QString &page);
// Whether the top-level window `window` comes to be shown.
::testing::AssertionResult Shown(Classroom &room, const QString &window);
// Opens the drop-down of `title` on the active window's bar and picks `item` in it.
::testing::AssertionResult Choose(Classroom &room, const QString &title, const QString &item);
// File > Change with the edit password `password`, up to the editor's question box.
::testing::AssertionResult OpenForEditing(Classroom &room, const QString &password);
// The test file at `path` as the program reads it; false when it cannot be read.
bool ReadBack(const QString &path, OpenTest &test);
}

struct Pupil {
  Classroom &room;
  // Called at the sights of a run ("question1" ... "feedback1" ... "end"), for pictures.
  std::function<void(const QString &)> sight = [](const QString &) {};

  // The surname the pupil enters.
  QString surname = PupilRun::Surname();

  // From the start page's link (`start`: "pusk0", or "pusk1" for the exam sheet) through
  // the password, the notice of obligatory saving, the results file and the surname to
  // the first question (the first page of the exam sheet's run).
  QString Begin(const QString &start = QStringLiteral("pusk0"));
  // After a click that starts a run or continues its start: the password when it is
  // asked, the notice of obligatory saving, the class results file and the surname.
  QString Admit(bool password = true);
  // The first part of Begin: from the start link up to the file browser.
  QString ToTheFileBrowser(const QString &start = QStringLiteral("pusk0"));
  // The password when it is asked and the notice of obligatory saving, up to the file browser.
  QString PasswordAndNotice(bool password);
  // The browser's file chosen by `keys` (as "End", "Return"), then the surname dialog: the
  // pupil's surname given, unless it is there already.
  QString ChooseFileAndSurname(const QStringList &keys);
  // Clicks the answer that shows `text` and waits for the page to be built again.
  QString ClickAnswer(const QString &text);
  // Answers the question on the testing window's page rightly and accepts it.
  QString AnswerRightly();
  // Begin, then every question answered rightly, with its feedback, to the end page.
  QString TakeTheTest();
};
