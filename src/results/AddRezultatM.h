// Records the pupil's result in the results file chosen before the test: the row is
// built here and written locally or, for a file in the shared program folder, sent to
// the results server.
#pragma once
#include <QString>

namespace AddRezultatM {
// The pupil's row (ResultRow) for the open results file; `checkLink` adds the link to
// the typed answers that wait for the teacher's mark.
QString ResultRow(bool checkLink);
// The path the results server is given for `file`: relative to the program folder, with
// "/"; empty when the file lies outside the program folder.
QString ServerPath(const QString &file);
// Whether a result for `file` goes to the results server (network mode and a file in the
// program folder): then only the row travels, and no typed answers reach the file.
bool ThroughServer(const QString &file);
// Reads NameFileSaveRez again, refuses another grading kind and a pupil who already has a
// result (a placeholder of that pupil is replaced), and records the row. True when the
// result is recorded; every refusal and failure has been shown.
bool AddRezultat();
}
