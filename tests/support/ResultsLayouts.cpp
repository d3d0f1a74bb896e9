// Results files as the tests build them: the layout the results server of earlier classes
// left, a typed-answer record to mark, a file read back that must be whole, and a file's
// rows decoded by its lines alone.
#include "ResultsLayouts.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/ResultRows.h"
#include "platform/Cp1251.h"

// Builds and checks results files at the level of bytes and lines. ServerLayout cuts a full file
// down, ReadIntact goes through the program's reader, and ResultsByLines decodes the same layout
// independently, so that the two readings can be compared. The row helpers rely on ResultRows for
// cell borders and order.
QByteArray WithoutLastLines(QByteArray bytes, int n) {
  for (int i = 0; i < n; ++i) {
    // Drops the final CR LF, then cuts just after the one before it: "a\r\nb\r\n" becomes "a\r\nb"
    // and then "a\r\n". The bytes must hold more than n lines.
    bytes.chop(2);
    bytes.truncate(bytes.lastIndexOf("\r\n") + 2);
  }
  return bytes;
}

QByteArray ServerLayout(const QByteArray &fullLayout) { return WithoutLastLines(fullLayout, 2); }

QString CheckLinkRu(const QString &surname) {
  return QStringLiteral(" <a class='lnk' href='http://www.prov") + ResultRows::LinkCodes(surname) +
         QStringLiteral("'>Проверить ответ(ы)</a>");
}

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
  // These checks do not stop the test: after a failure the caller still gets whatever the reader
  // put into c.
  EXPECT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, c, &report), 0) << path.toStdString();
  EXPECT_FALSE(report.Damaged) << path.toStdString();
  return c;
}

QStringList ManyResultRows(qsizetype count) {
  const QString cells = ResultRows::Cell() + QStringLiteral(" 4") + ResultRows::Cell() + QStringLiteral("80") +
                        ResultRows::Cell() + QStringLiteral("01.12.2026 / 10:00:00");
  QStringList rows;
  rows.reserve(count);
  // Zero padding to five digits makes the text order of the names follow their numbers.
  for (qsizetype i = 1; i <= count; ++i) rows << QStringLiteral("Ученик %1").arg(i, 5, 10, QLatin1Char('0')) + cells;
  std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
  return rows;
}

ResultsLines ResultsByLines(const QString &path) {
  ResultsLines out;
  const QByteArray bytes = ReadBytes(path);
  if (!bytes.endsWith("\r\n")) {
    out.fault = QStringLiteral("no CR LF at the end");
    return out;
  }
  // Leaves out the last LF so that split() gives no empty line at the end: "a\r\nb\r\n" yields
  // "a\r" and "b\r", each still with the CR that is checked below.
  const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
  QList<QByteArray> plain;
  for (const QByteArray &line : lines) {
    if (!line.endsWith('\r')) {
      out.fault = QStringLiteral("a line without CR");
      return out;
    }
    plain << line.left(line.size() - 1);
  }
  // 1 header, 2 test type, 3-6 names, 7 test name, 8 password, 9 rows minus one, then a
  // row and its sum for each row, then BezOcenok, NoShowRez, TipOcenok.
  if (plain.size() < 9 || (plain[0] != "[brivel_rezultat3]" && plain[0] != "[brivel_rezultat4]")) {
    out.fault = QStringLiteral("no header");
    return out;
  }
  out.typTesta = plain[1].trimmed().toInt();
  // The file stores the index of the last row: "5" means six rows and "-1" means none.
  const int n = plain[8].trimmed().toInt() + 1;
  // Six rows need at least 9 + 12 + 3 = 24 lines. More are accepted, since other content may
  // follow.
  if (n < 0 || plain.size() < 9 + 2 * n + 3) {
    out.fault = QStringLiteral("fewer lines than rows");
    return out;
  }
  // The table is built from the test name line as raw bytes, before any decoding.
  const TextScrambler table = ResultsFile::MakeScrambleTable(plain[6]);
  for (int i = 0; i < n; ++i) {
    const QByteArray row = table.Unscramble(plain[9 + 2 * i]);
    qint64 sum = 0;
    // Bytes above 127, such as Cyrillic letters in Cp1251, would count as negative where char is
    // signed. The sum is taken over the bytes, so it comes before the decoding.
    for (char c : row) sum += static_cast<unsigned char>(c);
    // A wrong sum is noted but does not end the loop, so the rows stay complete for comparison.
    if (plain[10 + 2 * i].trimmed().toLongLong() != sum) out.fault = QStringLiteral("a row's sum differs");
    out.rows << Cp1251::Decode(row);
  }
  out.tipOcenok = plain[9 + 2 * n + 2].trimmed().toInt();
  return out;
}

QStringList ShownCells(const QString &row) {
  static const QRegularExpression between(QStringLiteral("</td>\\s*<td[^>]*>"));
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  // Split while the tags are still there: once the markup is removed, nothing marks the borders
  // between cells.
  QStringList cells = row.split(between);
  for (QString &cell : cells) cell.remove(markup);
  return cells;
}
