// Results files a class could have: with grades and a typed answer to mark, with points
// per question, and the rows they hold.
#pragma once
#include <QStringList>

#include "common/ResultRows.h"
#include "common/ResultsFile.h"

// The character between the cells of a result row.
inline const QString kCell = ResultRows::Cell();

namespace Samples {
// Rows of a training test: a graded pupil, a listed pupil without a result, and two more.
QStringList Rows();
// A file of a test with grades, a password, one typed-answer block and the last numbers.
ResultsFileContent GradedFile();
// A file graded by points, one block to mark with points and one already marked.
ResultsFileContent PointsFile();
// The same content, field by field, as a readable text for comparisons.
QString Describe(const ResultsFileContent &c);
}
