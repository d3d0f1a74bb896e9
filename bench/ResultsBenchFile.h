// The class results file of the results benchmarks, and their per-row counter.
#pragma once
#include "BenchSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"

namespace ResultsBench {
// A graded class of `rows` pupils; with `links` every tenth row waits for its check.
inline ResultsFileContent ClassOf(int rows, bool links) {
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("Школа №5");
  c.RezNomerKlassa = QStringLiteral("7");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Петрова А.И.");
  c.RezNameTest = QStringLiteral("Страны и столицы");
  const QString cell = ResultRows::Cell();
  for (int i = 0; i < rows; ++i) {
    const QString surname = QStringLiteral("Иванов%1 Пётр").arg(i);
    QString grade = QStringLiteral(" %1").arg(2 + i % 4);
    if (links && i % 10 == 0)
      grade += QStringLiteral(" <a class='lnk' href='http://www.prov") + ResultRows::LinkCodes(surname) +
               QStringLiteral("'>Проверить ответ(ы)</a>");
    c.Rows << surname + cell + grade + cell + QString::number(40 + i % 60) + QStringLiteral(",5") + cell +
                  QStringLiteral("14.12.2026 / 10:11:12");
  }
  return c;
}

// Time per row of the benchmark's argument.
inline void PerRow(benchmark::State &state) { BenchSupport::PerItem(state, "per_row"); }
}  // namespace ResultsBench
