// A spreadsheet workbook of one worksheet whose cells hold texts, written as an .xlsx
// file safely: into a temporary file beside the target, then renamed over it.
#include "platform/Workbook.h"

#include <QList>
#include <cerrno>
#include <xlsxwriter.h>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"

namespace Workbook {

const Cell *TooLong(const std::vector<Cell> &cells) {
  for (const Cell &c : cells) {
    // Characters, not UTF-16 units: a character outside the basic plane counts once.
    if (c.text.size() <= kMaxCellChars) continue;
    if (c.text.toUcs4().size() > kMaxCellChars) return &c;
  }
  return nullptr;
}

int Write(const QString &path, const std::vector<Cell> &cells) {
  return AtomicFile::WriteByName(path, [&](const QByteArray &temporary) {
    errno = 0;
    lxw_workbook *book = workbook_new(temporary.constData());
    if (!book) return errno ? FileError::FromErrno(errno) : FileError::Other;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    bool written = sheet != nullptr;
    QByteArray text;
    for (const Cell &c : cells) {
      if (!written) break;
      text = c.text.toUtf8();
      written = worksheet_write_string(sheet, static_cast<lxw_row_t>(c.row), static_cast<lxw_col_t>(c.column), text.constData(),
                                       nullptr) == LXW_NO_ERROR;
    }
    errno = 0;
    const lxw_error closed = workbook_close(book);
    if (!written) return FileError::Other;
    if (closed != LXW_NO_ERROR) return errno ? FileError::FromErrno(errno) : FileError::Other;
    return 0;
  });
}

}  // namespace Workbook
