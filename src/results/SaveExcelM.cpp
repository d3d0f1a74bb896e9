// The spreadsheet export of the open results table: the header, one line per row split
// into its cells and the teacher's line, as a workbook of text cells.
#include "results/SaveExcelM.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "model/PoiskTochkiM.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "results/PoiskOtvetaUchenikaM.h"

namespace {
// A field's label as a message names it: without the colon that ends some labels.
QString FieldName(QString label) {
  label = label.trimmed();
  if (label.endsWith(u':')) label.chop(1);
  return label;
}

// The field that makes a cell above or below the rows too long: the first cell holds the
// class's number and kind, of which the longer is named.
QString HeaderField(const Workbook::Cell &c) {
  const ResultsState &r = Results();
  const LanguageTexts &t = Txt();
  if (c.row == 0) {
    if (r.RezNameKlassa.size() <= r.RezNomerKlassa.size()) return t.TxtNomerKlassaKursa;
    return Russian() ? QStringLiteral("Вид класса, курса и т.п.") : QStringLiteral("Kind of class, course etc.");
  }
  return c.row == 1 ? t.TxtNazvanieTesta : t.TxtPrepodavatel;
}

// The heading of a row's cell: what the third line of the sheet holds in its column.
QString Heading(const std::vector<Workbook::Cell> &cells, int column) {
  for (const Workbook::Cell &c : cells)
    if (c.row == 2 && c.column == column) return c.text;
  return QString();
}
}  // namespace

namespace SaveExcelM {

std::vector<Workbook::Cell> ExcelCells() {
  const ResultsState &r = Results();
  const LanguageTexts &t = Txt();
  const bool training = !TestType::IsPsychological(r.RezTypTesta);
  const bool percent = training && r.RezTipOcenok != GradeType::Points;
  // B surname, C result, D percent when there is one, then date and time.
  const int cellColumns = percent ? 3 : 2;
  const int dateColumn = 1 + cellColumns;
  std::vector<Workbook::Cell> cells;
  auto put = [&](int row, int column, const QString &text) { cells.push_back({row, column, text}); };
  // The results page shows the texts of the file as markup: a character that the file's
  // code page lacks stands there as its reference, which the cell holds as the character.
  auto shown = [&](int row, int column, const QString &text) { put(row, column, Cp1251::ResolveReferences(text)); };
  shown(0, 0, t.TxtRezultatyTestirovaniya + u' ' + r.RezNomerKlassa + u' ' + r.RezNameKlassa);
  put(1, 0, t.TxtNazvanieTesta);
  shown(1, 1, r.RezNameTest);
  put(2, 0, QStringLiteral("№"));
  put(2, 1, t.TxtFamiliyaTestiruemogo);
  put(2, 2, training ? (r.RezBezOcenok != 0 ? t.frmForma.kRezultat : t.TxtOcenka) : t.frmForma.lblBally);
  if (percent) put(2, 3, QStringLiteral("%"));
  put(2, dateColumn, t.TxtData);
  put(2, dateColumn + 1, t.frmForma.picTimer);

  const QString cell = ResultRows::Cell();
  const qsizetype n = r.lstAlfavit.size();
  for (qsizetype i = 0; i < n; ++i) {
    const int row = static_cast<int>(3 + i);
    // A row that the page shows escaped shows its references as they stand.
    const bool markup = ResultRows::HasRowForm(r.lstAlfavit[i]);
    auto cellText = [&](int column, const QString &text) { markup ? shown(row, column, text) : put(row, column, text); };
    // A check link left whose typed answers are lost: the row as recorded.
    const QString item = ResultRows::WithoutCheckLink(r.lstAlfavit[i]);
    put(row, 0, QString::number(i + 1));
    if (ResultRows::IsPlaceholder(item)) {
      // A listed pupil without a result: the surname and a dash in every other column.
      cellText(1, ResultRows::Surname(item));
      for (int c = 2; c <= dateColumn + 1; ++c) put(row, c, QStringLiteral("-"));
      continue;
    }
    QString rest = item;
    for (int c = 1; c <= cellColumns; ++c) {
      const qsizetype end = rest.indexOf(u'<');
      cellText(c, end < 0 ? rest : rest.left(end));
      rest = end < 0 ? QString() : rest.mid(end).startsWith(cell) ? rest.mid(end + cell.size()) : rest.mid(end);
    }
    const qsizetype split = rest.indexOf(QLatin1String(" / "));
    cellText(dateColumn, split < 0 ? rest : rest.left(split));
    cellText(dateColumn + 1, split < 0 ? QString() : rest.mid(split + 3));
  }
  put(static_cast<int>(3 + n), 0, t.TxtPrepodavatel);
  shown(static_cast<int>(3 + n), 1, r.RezFioUchitelya);
  return cells;
}

void SaveExcelDialog() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const ResultsState &r = Results();
  // Typed answers wait for the teacher's mark; a check link whose answers the file lost
  // waits for nothing.
  for (const QString &row : r.lstAlfavit) {
    const QString codes = ResultRows::CheckLinkCodes(row);
    if (codes.isEmpty() || PoiskOtvetaUchenikaM::RecordToCheck(codes) == 0) continue;
    MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Необходимо проверить ответ(ы).")
                                      : QStringLiteral("It is necessary to check the answer(s)."),
                 1);
    return;
  }
  QString proposed = r.NameFileRez.mid(r.NameFileRez.lastIndexOf(Shell().PathSep) + 1);
  proposed = proposed.left(proposed.indexOf(u'.'));
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(1, proposed,
                                                          QStringLiteral("Excel (*.xlsx)") + QChar(0) + QStringLiteral("*.xlsx"));
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".xlsx");
  if (QFileInfo::exists(path) && ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), path) != 6) return;
  SaveExcel(path);
}

int SaveExcel(const QString &path) {
  const std::vector<Workbook::Cell> cells = ExcelCells();
  // The rows of the table start in the fourth line of the sheet; the header's fields
  // stand above them and the teacher below.
  if (const Workbook::Cell *c = Workbook::TooLong(cells)) {
    const qsizetype rows = Results().lstAlfavit.size();
    const QString address = QChar(u'A' + c->column) + QString::number(c->row + 1);
    const QString text = c->row >= 3 && c->row < 3 + rows
                             ? ShowMsgBoxM::KeyedText(QStringLiteral("CellTooLong"), QString::number(c->row - 2),
                                                      {FieldName(Heading(cells, c->column)), address})
                             : ShowMsgBoxM::KeyedText(QStringLiteral("FieldTooLong"), FieldName(HeaderField(*c)), {address});
    MsgBox::Show(text, 1);
    return FileError::Other;
  }
  const int err = Workbook::Write(path, cells);
  if (err != 0) ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
  return err;
}

}  // namespace SaveExcelM
