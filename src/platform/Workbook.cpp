// A spreadsheet workbook of one worksheet whose cells hold texts, written as an .xlsx
// file safely: built aside, then put in place of the target in one rename.
#include "platform/Workbook.h"

#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <xlsxwriter.h>

namespace Workbook {

int Write(const QString &path, const std::vector<Cell> &cells) {
  // The library writes by name only: the workbook is built in a folder of its own and
  // then written to the target as any file is.
  QTemporaryDir aside;
  if (!aside.isValid()) return FileError::Other;
  const QByteArray staging = QFile::encodeName(aside.filePath(QStringLiteral("book.xlsx")));
  errno = 0;
  lxw_workbook *book = workbook_new(staging.constData());
  if (!book) return errno ? FileError::FromErrno(errno) : FileError::Other;
  lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
  bool written = sheet != nullptr;
  for (const Cell &c : cells) {
    if (!written) break;
    const QByteArray text = c.text.toUtf8();
    written = worksheet_write_string(sheet, static_cast<lxw_row_t>(c.row), static_cast<lxw_col_t>(c.column),
                                     text.constData(), nullptr) == LXW_NO_ERROR;
  }
  errno = 0;
  const lxw_error closed = workbook_close(book);
  if (!written) return FileError::Other;
  if (closed != LXW_NO_ERROR) return errno ? FileError::FromErrno(errno) : FileError::Other;
  QByteArray bytes;
  if (const int err = TextFile::Read(QFile::decodeName(staging), &bytes)) return err == FileError::NotFound ? FileError::Other : err;
  return AtomicFile::Write(path, bytes);
}

}  // namespace Workbook
