// What the tests of the test model share: sample tests of every type, and a comparison
// of everything a test file holds; the recorder of the window steps beside them.
#pragma once
#include <QString>
#include <QStringList>

#include "RecordingScreens.h"
#include "TestSupport.h"
#include "app/ModelState.h"

// A sample of type `typTesta` (0 training with every question kind, 1 point sums, 2
// collection of the members "a.brv" and "b.brv", 3 letters), graded by points when
// `points` (training only).
OpenTest SampleTest(int typTesta, bool points = false);
// Makes `test` the open test, as a teacher who built it in the editor.
void MakeOpen(const OpenTest &test);
// Every value of `expected` that a test file holds equals that of `actual`.
void ExpectSameFileValues(const OpenTest &expected, const OpenTest &actual);
// A training test of `count` questions "Q<n>" with two answers each.
OpenTest NumberedTest(int count, const QString &title = QStringLiteral("Numbers"));
// Fixes the clock and the generator so the next save draws a known key.
void FixKey(float seconds = 1000.25f);
// Makes the open test a test of that type with `count` questions "old 1" ..., each with
// the help "help n" and one answer "ans n".
void MakeTest(int count, int typTesta = 0);
