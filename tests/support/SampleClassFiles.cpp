// Class results files of the tests as plain data: a graded class with a password and a
// class graded by points, each with pupils who wait with typed answers.
#include "SampleClassFiles.h"

#include <algorithm>

#include "ResultsLayouts.h"
#include "common/ResultRows.h"

namespace SampleClassFiles {
namespace {
using ClassFiles::AnswerBlock;
using ClassFiles::ClassFile;
using ClassFiles::TypedAnswer;

// Puts together two class files as plain data, one with grades and percentages and one with
// points. Row builds the result lines and Block the typed answers that wait for marking. The two
// are tied by surname: a pupil with a block also has a row with the check link, and tests count on
// that pairing. This fixed time goes into every row, so equal arguments give equal rows.
const QString kWhen = QStringLiteral("14.12.2026 / 10:11:12");

AnswerBlock Block(const QString &surname, int answers, const QList<int> &thresholds, float percent, bool points) {
  AnswerBlock b;
  b.surname = surname;
  b.testSdan = 50;
  b.questions = 10;
  b.percent = percent;
  b.right = 6;
  b.thresholds = thresholds;
  // Answers are numbered from 1. With points they carry 3, 5, 7 and so on from 2 * i + 1, so a
  // mix-up between answers shows; without points they carry 0.
  for (int i = 1; i <= answers; ++i)
    b.answers << TypedAnswer{QStringLiteral("Вопрос %1 (%2)").arg(i).arg(surname), QStringLiteral("ответ %1").arg(i),
                             QStringLiteral("%1: мой ответ %2").arg(surname).arg(i), points ? 2 * i + 1 : 0};
  return b;
}

// Uses the program's own comparison, as the rows of a file are kept in that order and not in plain
// text order.
void Sort(QStringList &rows) {
  std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) { return ResultRows::Compare(a, b) < 0; });
}
}  // namespace

QString Row(const QString &surname, const QString &result, const QString &percent, bool link) {
  QString row = surname + ResultRows::Cell() + result + (link ? CheckLinkRu(surname) : QString());
  // An empty percent leaves out the whole cell, so rows of the points class have three cells where
  // graded ones have four.
  if (!percent.isEmpty()) row += ResultRows::Cell() + percent;
  return row + ResultRows::Cell() + kWhen;
}

ClassFile Graded(int rows) {
  ClassFile f;
  f.school = QStringLiteral("Школа №5");
  f.classNumber = QStringLiteral("7");
  f.classKind = QStringLiteral("класс");
  f.teacher = QStringLiteral("Петрова А.И.");
  f.testName = QStringLiteral("Физика");
  f.password = QStringLiteral("учитель7");
  // The three rows with a link belong to the pupils who get a block below. A surname changed here
  // must be changed there too.
  f.rows = {Row(QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("70")),
            Row(QStringLiteral("Борисова"), QStringLiteral(" 3"), QStringLiteral("62,5"), true),
            Row(QStringLiteral("Ветров"), QStringLiteral(" 5"), QStringLiteral("100")),
            Row(QStringLiteral("Григорьев"), QStringLiteral(" 3"), QStringLiteral("62,5"), true),
            Row(QStringLiteral("Дмитриева"), QStringLiteral(" 2"), QStringLiteral("20")),
            Row(QStringLiteral("Егоров"), QStringLiteral(" 3"), QStringLiteral("62,5"), true)};
  // Adds pupils only when more than the six above are asked for; a smaller number still gives six.
  // With rows = 8 the additions are "Ученик 06" with grade 4 and 26 percent, and "Ученик 07" with
  // grade 5 and 27.
  for (int i = static_cast<int>(f.rows.size()); i < rows; ++i)
    f.rows << Row(QStringLiteral("Ученик %1").arg(i, 2, 10, QChar(u'0')), QStringLiteral(" %1").arg(2 + i % 4),
                  QString::number(20 + i));
  Sort(f.rows);
  // The thresholds differ in number, five for two pupils and three for the other, so a reader
  // cannot assume one length for all blocks.
  f.blocks = {Block(QStringLiteral("Борисова"), 2, {0, 30, 50, 70, 90}, 62.5f, false),
              Block(QStringLiteral("Григорьев"), 3, {0, 40, 80}, 62.5f, false),
              Block(QStringLiteral("Егоров"), 2, {0, 30, 50, 70, 90}, 62.5f, false)};
  f.protection = 1;
  f.passMark = 50;
  return f;
}

ClassFile Points(int rows) {
  ClassFile f;
  f.school = QStringLiteral("Лицей 2");
  f.classNumber = QStringLiteral("10");
  f.classKind = QStringLiteral("группа");
  f.teacher = QStringLiteral("Сомов П.П.");
  f.testName = QStringLiteral("Химия 10");
  f.tipOcenok = 2;
  // Shared by the rows and the blocks so that the names cannot drift apart. Digits inside the
  // surnames test code that might take them for numbers.
  const QString owners[] = {QStringLiteral("Борисов 2"), QStringLiteral("Гусева"), QStringLiteral("7Б Жуков")};
  f.rows = {Row(QStringLiteral("Абрамов"), QStringLiteral("12"), QString()),
            Row(owners[0], QStringLiteral("7,5"), QString(), true),
            Row(owners[1], QStringLiteral("9"), QString(), true),
            Row(QStringLiteral("Иванов 3"), QStringLiteral("50"), QString()),
            Row(owners[2], QStringLiteral("3"), QString(), true),
            Row(QStringLiteral("Яковлева"), QStringLiteral("100"), QString())};
  // The points run from 0 to 12 and start again: pupil 12 gets 12 and pupil 13 gets 0.
  for (int i = static_cast<int>(f.rows.size()); i < rows; ++i)
    f.rows << Row(QStringLiteral("Ученик %1").arg(i, 2, 10, QChar(u'0')), QString::number(i % 13), QString());
  Sort(f.rows);
  // In this class the percent field holds the points shown in the row, so 7.5f goes with "7,5".
  // The last block has no thresholds at all.
  f.blocks = {Block(owners[0], 3, {0, 10}, 7.5f, true), Block(owners[1], 2, {0, 5, 12}, 9, true),
              Block(owners[2], 3, {}, 3, true)};
  // What pupils typed may look like the file's own lines: numbers, and a result row.
  f.blocks[0].answers[0].given = QStringLiteral("62,5");
  f.blocks[0].answers[1].given = QStringLiteral("50");
  f.blocks[1].answers[0].expected = QStringLiteral("7");
  // A complete row of a pupil who is not in the class, so a reader that takes it for a real row
  // ends up with one too many.
  f.blocks[1].answers[1].given = Row(QStringLiteral("Сидоров"), QStringLiteral("11"), QString());
  // The same bytes as the row of "Абрамов" above, time included, so searching the file for that
  // row's text finds it twice.
  f.blocks[2].answers[2].given = Row(QStringLiteral("Абрамов"), QStringLiteral("12"), QString());
  f.protection = 0;
  f.passMark = 60;
  return f;
}

// The names come in the order of the blocks, which Sort does not touch, and not in the order of
// the rows.
QStringList Waiting(const ClassFile &file) {
  QStringList names;
  for (const AnswerBlock &b : file.blocks) names << b.surname;
  return names;
}

}  // namespace SampleClassFiles
