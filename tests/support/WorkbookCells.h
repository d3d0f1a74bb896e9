// The cells of a written workbook as an independent reader (openpyxl) sees them.
#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The cells of the first sheet of the workbook at `path` that hold a value, by address
// ("B4"); empty, with a test failure, when the reader fails.
QJsonObject ReadWorkbook(const QString &path);
// Cells from pairs of address and text: {"A1", "x", "B2", "y"}.
QJsonObject Cells(const QStringList &pairs);
