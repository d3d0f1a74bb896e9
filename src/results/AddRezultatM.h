// Records the pupil's result in the results file chosen before the test: the row is
// built here and written locally or, for a file in the shared program folder, sent to
// the results server.
#pragma once
#include <QString>
#include <QStringList>

#include "common/ResultsFile.h"

namespace AddRezultatM {
// Why a results file cannot take a pupil's row.
enum class Refusal { None, Unreadable, Damaged, OtherGrading, Full, Locked };
// Reads `path` whole into `content`, showing nothing, and tells why it cannot take the row
// of `surname` (empty: a pupil not named yet, who may still take a listed pupil's place);
// `err` receives the read error of an unreadable file. A file the results server writes
// is not judged by what this computer may write.
Refusal CheckFile(const QString &path, const QString &surname, ResultsFileContent &content, int *err);
// Tells the pupil why `path` cannot take the row; `err` is the read error of an unreadable file.
void ShowRefusal(Refusal why, const QString &path, int err);
// Whether `rows` leave room for the row of `surname`: fewer than kMaxRows, or a listed
// pupil's place that the row takes (any one when `surname` is empty).
bool RoomFor(const QStringList &rows, const QString &surname);
// The pupil's row (ResultRow) for the open results file; `checkLink` adds the link to
// the typed answers that wait for the teacher's mark.
QString ResultRow(bool checkLink);
// The path the results server is given for `file`: relative to the program folder, with
// "/"; empty when the file lies outside the program folder.
QString ServerPath(const QString &file);
// Whether a result for `file` goes to the results server (network mode and a file in the
// program folder): then only the row travels, and no typed answers reach the file.
bool ThroughServer(const QString &file);
// Reads NameFileSaveRez again, refuses a file that cannot take the row (CheckFile) and a
// pupil who already has a result (a placeholder of that pupil is replaced), and records
// the row. True when the result is recorded; every refusal and failure has been shown, and
// a finished run's row that was not recorded is told as such, with the end page's way to
// record it again.
bool AddRezultat();
}
