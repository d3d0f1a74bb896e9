// Results files as the tests build them: the layout the results server of earlier classes
// left, a typed-answer record to mark, a file read back that must be whole, and a file's
// rows decoded by its lines alone.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/ResultsFile.h"

// The bytes without their last `n` lines (each ended by CR LF).
QByteArray WithoutLastLines(QByteArray bytes, int n);
// A results file's bytes in the layout that ends right after the blocks: version 3 as the
// writer chose it, without the two numbers that end the full layout.
QByteArray ServerLayout(const QByteArray &fullLayout);
// The check link that a recording in Russian puts after `surname`'s result, as the rows
// hold it.
QString CheckLinkRu(const QString &surname);
// A pupil's typed-answer record with one question to mark and no grade thresholds.
clsProvTextOtveta OneTypedAnswer(const QString &surname, const QString &question);
// The results file at `path` read in the open mode; a failure when it cannot be read or
// is damaged.
ResultsFileContent ReadIntact(const QString &path);
// `count` result rows of pupils "Ученик 00001", "Ученик 00002" … in sorted order: with
// ResultsFile::kMaxRows of them a file is full.
QStringList ManyResultRows(qsizetype count);

// A results file as its lines hold it, decoded by its layout alone, without the program's
// reader: the kinds of its header and its rows, each checked against the sum of its codes.
struct ResultsLines {
  int typTesta = -1;
  int tipOcenok = -1;
  QStringList rows;
  QString fault;  // empty when the lines are as the layout has them
};
ResultsLines ResultsByLines(const QString &path);
// The cells of `row` as a table line shows them: the surname, then the text of each cell
// with its markup gone (a placeholder's "-").
QStringList ShownCells(const QString &row);
