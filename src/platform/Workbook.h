// A spreadsheet workbook of one worksheet whose cells hold texts, written as an .xlsx
// file safely: into a temporary file beside the target, then renamed over it.
#pragma once
#include <QString>
#include <vector>

namespace Workbook {
struct Cell {
  int row;     // from 0
  int column;  // from 0: A
  QString text;
};
// The most characters a cell holds.
constexpr qsizetype kMaxCellChars = 32767;
// The first cell longer than kMaxCellChars, or null.
const Cell *TooLong(const std::vector<Cell> &cells);
// Writes the cells to `path`; returns 0, or the error number of FileError (the old file
// is then unchanged).
int Write(const QString &path, const std::vector<Cell> &cells);
}
