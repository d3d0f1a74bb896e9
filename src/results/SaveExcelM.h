// The spreadsheet export of the open results table: the header, one line per row split
// into its cells and the teacher's line, as a workbook of text cells.
#pragma once
#include <QString>
#include <vector>

#include "platform/Workbook.h"

namespace SaveExcelM {
// The cells of the workbook for the open results.
std::vector<Workbook::Cell> ExcelCells();
// Refuses while a row waits for its typed answers to be marked, asks for the file
// (".xlsx" added to a name without extension, the replace question for an existing one)
// and exports there.
void SaveExcelDialog();
// Writes the workbook to `path`; returns 0, or the error number after its keyed message.
int SaveExcel(const QString &path);
}
