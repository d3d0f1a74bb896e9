// Writes a test to a test file: header, parameters, questions or collection members with
// their scrambled texts, grades or outcomes, help texts and points, one value a line.
#pragma once
#include <QByteArray>
#include <QString>

#include "app/ModelState.h"

namespace SaveTestM {
// Draws a new key and builds the writer's table from it; returns the key.
int MakeScrambleTable();
// `text` in Windows-1251 through the writer's table.
QByteArray ScrambleString(const QString &text);
// The whole file of `test` under a new key. A ticket file writes its ticket-choice line
// as the bare text "0".
QByteArray TestFileContent(const OpenTest &test, bool ticketFile = false);
// The grade-comments switch as a file holds it: on only with comments to show.
inline int CommentsShown(const OpenTest &test) { return test.ShowCommentOcenki == 1 && test.KolKomment >= 0 ? 1 : 0; }
// Writes `content` to `path` safely; on failure shows "FileZashita" (75) or "FileNoSave"
// with the path and returns the error number, leaving any old file as it was.
int WriteTestFile(const QString &path, const QByteArray &content);
// Writes the open test to `path`, asking "FileEstZam" first when `path` is another
// existing file. Returns 0, -1 when the teacher keeps that file, or the error number.
// On success the open test takes the file's name, folder and caption.
int SaveTest(const QString &path);
}
