// The rows of a results table as both programs keep them: one sort order (Russian
// collation, case folded), whole-surname matching and the placeholder of a listed pupil.
#pragma once
#include <QString>
#include <QStringList>

namespace ResultRows {
// The error number with which the results server refuses a row that is not whole.
constexpr int kNotWhole = 62;
// The error number with which it refuses a row for a file that holds the most rows a
// results table holds (ResultsFile::kMaxRows).
constexpr int kFull = 63;
// The separator that introduces every cell after the surname.
QString Cell();

// The surname: the text before the first "<".
QString Surname(const QString &row);
// A placeholder row (a listed pupil without a result) ends in "-".
bool IsPlaceholder(const QString &row);
// True when the row's surname is `name`, case ignored and surrounding blanks ignored.
bool HasSurname(const QString &row, const QString &name);
// The key under which a surname is the same pupil: case folded, surrounding blanks dropped.
QString SurnameKey(const QString &name);
// Negative, 0 or positive as `a` sorts before, with or after `b`: Russian collation
// without regard to case.
int Compare(const QString &a, const QString &b);
// Inserts `row` at its sorted place, after the rows that sort equal to it; returns its index.
qsizetype Insert(QStringList &rows, const QString &row);
// The parameter of a pupil's check link: the Windows-1251 code of each character of the
// surname in three digits ("Ab" gives "065098").
QString LinkCodes(const QString &surname);
// The surname that `codes` spell; empty unless every group of three digits is a code.
QString SurnameFromCodes(const QString &codes);
// The check link of `surname`'s row, as the result cell ends in it: a blank, then the link
// to the pupil's typed answers with `caption`.
QString CheckLink(const QString &surname, const QString &caption);
// Where the parameter of the row's check link stands: from `*start` to the "'" at `*end`;
// false when the row has none.
bool CheckLinkCodesAt(const QString &row, qsizetype *start, qsizetype *end);
// The parameter of the row's check link; empty when the row has none.
QString CheckLinkCodes(const QString &row);
// The row without its check link (from the blank before it to its end), as recorded.
QString WithoutCheckLink(const QString &row);
// Whether a row of a results file of that kind carries a percent cell: a training test or
// collection (type 0 or 2) graded by digits or letters has the result, percent and date
// columns; under point grading (grade type 2) and for a psychological test it has the
// result and date columns only.
bool HasPercentCell(int rezTypTesta, int rezTipOcenok);
// The placeholder row of `surname` in a file of that kind: a dash cell in the place of each
// of its rows' cells, so that the table keeps its columns.
QString Placeholder(const QString &surname, int rezTypTesta, int rezTipOcenok);
// Whether `row` is of the results grammar: a surname, then a placeholder's dashes or plain
// cells, of which the result cell may end in the check link.
bool HasRowForm(const QString &row);
// Whether `row` begins as a row of the results grammar does, also when it was cut short:
// a surname that is not blank, then the beginning of a cell's or a placeholder's markup.
bool HasRowBeginning(const QString &row);
// The row as a page shows it: a row of the results grammar (plain cells, the check link,
// the placeholder's dashes) as it is, any other escaped, so that no markup from outside
// becomes part of the page.
QString ShownRow(const QString &row);
// Whether `row` is a whole row as a pupil's computer sends it: a surname, then a
// placeholder's dashes, or two or three plain cells of which the last is the date and
// time ("dd.mm.yyyy / hh:mm:ss"); no control characters anywhere.
bool IsWholeRow(const QString &row);
}
