// Tests a teacher could have written, built in memory and saved through the program's own
// test-file writer: one question of every kind, a time limit, grades and help texts.
#pragma once
#include <QString>

#include "app/ModelState.h"

namespace ClassTests {
// Five questions: one right answer of four, two right answers of four, a typed answer,
// an ordering of three and a matching of three pairs; 5 minutes, digit grades, indicator
// on, only the first answer accepted, help on the single-choice question.
OpenTest Mixed();
// The texts by which a pupil finds the right answers on the pages.
struct Answers {
  static QString Single() { return QStringLiteral("Париж"); }
  static QStringList Multiple() { return {QStringLiteral("двойка"), QStringLiteral("четвёрка")}; }
  static QString Typed() { return QStringLiteral("кот"); }
  static QStringList Order() { return {QStringLiteral("утро"), QStringLiteral("день"), QStringLiteral("вечер")}; }
  // The right-hand partners of the left-hand items "1", "2" and "3".
  static QStringList Pairs() { return {QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три")}; }
};
// Writes `test` as a test file to `path`; returns 0 or the writer's error number.
int Save(const OpenTest &test, const QString &path);
}
