// Results files as the tests build them: the layout the results server of earlier classes
// left, a typed-answer record to mark, and a file read back that must be whole.
#include "ResultsLayouts.h"

#include <gtest/gtest.h>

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
