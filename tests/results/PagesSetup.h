// Shared set-up of the page tests of the results: a run room whose pages name the skin
// folder "/s/" and the test folder "/t/", questions in a fixed display order, and the
// comparison with golden pages.
#pragma once
#include <QList>
#include <QString>

#include "RunRoom.h"

class clsTest;

// The folders "/s/" and "/t/" at text size `fontSize`, in the room's language.
void FixedFolders(int fontSize = 0);
// Puts the answers of q at display positions 0, 1, ... in the order `answers`; `right`
// the right-hand column of a matching question (positions 10, 11, ...).
void ShowInOrder(clsTest &q, const QList<int> &answers, const QList<int> &right = {});
// Makes `questions` the run positions 1, 2, ... of a run.
void RunOf(const QList<int> &questions);
// Compares `page` with the golden file of that name, in which "{prologue}", "{head}" and
// "{date}" stand for the page prologue, the question-page head and today's date. A
// differing page is left in the temporary folder for inspection.
void ExpectGolden(const QString &page, const QString &name);
