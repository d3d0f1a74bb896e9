// The cells of a written workbook as an independent reader (openpyxl) sees them.
#include "WorkbookCells.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

QJsonObject ReadWorkbook(const QString &path) {
  QProcess p;
  // The system's interpreter, into which the distribution's openpyxl is installed.
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import json,sys,openpyxl\n"
                          "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                          "print(json.dumps({c.coordinate:c.value for r in ws.iter_rows() for c in r if c.value is not None}))"),
           path});
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject Cells(const QStringList &pairs) {
  QJsonObject o;
  for (int i = 0; i + 1 < pairs.size(); i += 2) o[pairs[i]] = pairs[i + 1];
  return o;
}
