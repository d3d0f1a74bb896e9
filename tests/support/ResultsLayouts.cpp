// Results files as the tests build them: the layout the results server of earlier classes
// left, a typed-answer record to mark, and a file read back that must be whole.
#include "ResultsLayouts.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "common/ResultRows.h"

QByteArray WithoutLastLines(QByteArray bytes, int n) {
  for (int i = 0; i < n; ++i) {
    bytes.chop(2);
    bytes.truncate(bytes.lastIndexOf("\r\n") + 2);
  }
  return bytes;
}

QByteArray ServerLayout(const QByteArray &fullLayout) { return WithoutLastLines(fullLayout, 2); }

clsProvTextOtveta OneTypedAnswer(const QString &surname, const QString &question) {
  clsProvTextOtveta b;
  b.xFIOUchenika = surname;
  b.KolVoprosov = 1;
  b.xKolOcenok = -1;
  b.Start();
  b.AddVopros(1, question);
  return b;
}

ResultsFileContent ReadIntact(const QString &path) {
  ResultsFileContent c;
  ResultsReadReport report;
  EXPECT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, c, &report), 0) << path.toStdString();
  EXPECT_FALSE(report.Damaged) << path.toStdString();
  return c;
}

QStringList ManyResultRows(qsizetype count) {
  const QString cells = ResultRows::Cell() + QStringLiteral(" 4") + ResultRows::Cell() + QStringLiteral("80") +
                        ResultRows::Cell() + QStringLiteral("01.12.2026 / 10:00:00");
  QStringList rows;
  rows.reserve(count);
  for (qsizetype i = 1; i <= count; ++i) rows << QStringLiteral("Ученик %1").arg(i, 5, 10, QLatin1Char('0')) + cells;
  std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
  return rows;
}
