// The result of a finished training run: score, percent and grade, the typed answers the
// teacher still has to mark, the wrongly answered questions, and the end page's result area.
#pragma once
#include <QString>

namespace EndTest1M {
// Scores the run just finished into the results state: ProcentUspeha, ProcentText,
// OcenkaText, VremyaText, NevernyeOtvety, ProvTextOtveta and the counts and verdicts
// that the end page shows.
void ScoreRun();
// The result area of the end page, from the outcome that ScoreRun stored; it closes the
// table the page opened before it.
QString ResultArea();
// ScoreRun, then ResultArea.
QString ShowItogTesta();
// The percent as the row shows it: regional separator, cut two places after a ",".
QString PercentText(float percent);
// The grade of a result by the open test's grade table: " 4" for digits, " B" for
// letters, empty below every threshold or without a table.
QString GradeFromPercent(float result);
}
