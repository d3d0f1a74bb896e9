// Class results files of the tests as plain data: a graded class with a password and a
// class graded by points, each with pupils who wait with typed answers.
#pragma once
#include <QString>

#include "ClassFiles.h"

namespace SampleClassFiles {
// A result row; without a percent cell when `percent` is empty, and with the check link of
// the Russian interface when `link`.
QString Row(const QString &surname, const QString &result, const QString &percent, bool link = false);
// `rows` pupils (at least six) graded by digits, three of whom wait with typed answers (two,
// three and two of them, grade thresholds in each block); the password "учитель7",
// protection 1, pass mark 50.
ClassFiles::ClassFile Graded(int rows = 6);
// `rows` pupils (at least six) graded by points, surnames with digits among them, three of
// whom wait with typed answers (three, two and three, each with its points; the last block
// without thresholds); typed answers shaped like numbers and like result rows; no password,
// protection 0, pass mark 60.
ClassFiles::ClassFile Points(int rows = 6);
// The pupils who wait with typed answers, in block order.
QStringList Waiting(const ClassFiles::ClassFile &file);
}  // namespace SampleClassFiles
