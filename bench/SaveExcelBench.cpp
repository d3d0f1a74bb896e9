// Exporting a results table of 10,000 rows to a workbook through the spreadsheet export,
// beside libxlsxwriter writing the same cells straight to a file.
#include <QFile>
#include <xlsxwriter.h>

#include "BenchSupport.h"
#include "ResultsBenchFile.h"
#include "app/ResultsState.h"
#include "results/SaveExcelM.h"

namespace {
// Each benchmark here first puts a generated class without check links into the shared results
// state, then times one stage of the export over it. The whole export and the cell building read
// that state on every pass, while the two writers get cells computed before their loops, so their
// times hold no cell building. The row count comes from the benchmark's argument and also feeds
// the per-row counter.
void OpenTable(int rows) { Results().PutFileContent(ResultsBench::ClassOf(rows, false)); }

void BM_SaveExcel(benchmark::State &state) {
  OpenTable(static_cast<int>(state.range(0)));
  const QString path = BenchSupport::FileIn(QStringLiteral("export.xlsx"));
  for (auto _ : state)
    if (SaveExcelM::SaveExcel(path) != 0) {
      state.SkipWithError("the export failed");
      return;
    }
  ResultsBench::PerRow(state);
}

// The two halves of the export: the cells from the rows, and the workbook written safely.
void BM_ExcelCells(benchmark::State &state) {
  OpenTable(static_cast<int>(state.range(0)));
  // The cells are built anew on each pass, and DoNotOptimize keeps the otherwise unused result
  // from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(SaveExcelM::ExcelCells());
  ResultsBench::PerRow(state);
}

void BM_WorkbookWrite(benchmark::State &state) {
  OpenTable(static_cast<int>(state.range(0)));
  const std::vector<Workbook::Cell> cells = SaveExcelM::ExcelCells();
  const QString path = BenchSupport::FileIn(QStringLiteral("export.xlsx"));
  for (auto _ : state)
    if (Workbook::Write(path, cells) != 0) {
      state.SkipWithError("the write failed");
      return;
    }
  ResultsBench::PerRow(state);
}

// The same cells, computed once, written by libxlsxwriter alone.
void BM_Baseline_Libxlsxwriter(benchmark::State &state) {
  OpenTable(static_cast<int>(state.range(0)));
  const std::vector<Workbook::Cell> cells = SaveExcelM::ExcelCells();
  std::vector<std::tuple<lxw_row_t, lxw_col_t, QByteArray>> utf8;
  // Text is converted to UTF-8 before timing, since the library takes C strings; the byte arrays
  // stay alive through the loop, so the pointers passed below remain valid.
  for (const Workbook::Cell &c : cells)
    utf8.emplace_back(static_cast<lxw_row_t>(c.row), static_cast<lxw_col_t>(c.column), c.text.toUtf8());
  const QByteArray path = QFile::encodeName(BenchSupport::FileIn(QStringLiteral("direct.xlsx")));
  for (auto _ : state) {
    lxw_workbook *book = workbook_new(path.constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    for (const auto &[row, column, text] : utf8) worksheet_write_string(sheet, row, column, text.constData(), nullptr);
    // The close must stay inside the timed loop: it assembles and writes the file and frees the
    // workbook, whereas the calls above mostly collect cells.
    if (workbook_close(book) != LXW_NO_ERROR) {
      state.SkipWithError("libxlsxwriter failed");
      return;
    }
  }
  ResultsBench::PerRow(state);
}

// Wall-clock time is used because processor time would leave out waiting for the disk.
BENCHMARK(BM_SaveExcel)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExcelCells)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkbookWrite)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_Libxlsxwriter)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char **argv) { return BenchSupport::CoreMain(argc, argv); }
