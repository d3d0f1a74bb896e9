// Judges the stored answer of one question against its key: counts the items answered
// right, marks them, records the count and leaves the verdict in FormMode.
#pragma once
#include <QString>

// The verdict of an answer check, left in FormMode.
namespace CheckResult {
constexpr int Right = 0;
constexpr int PartlyRight = 1;
constexpr int Wrong = 2;
}  // namespace CheckResult

namespace ProverkaOtvetovM {
// Question n of the open test, its verdict (CheckResult) left in FormMode.
// A ticked answer that is not correct cancels one ticked correct answer. With
// `lastAnswerCounts` (the exam sheet) the count of every check is recorded, in learning
// mode too.
void CheckAnswer(int n, bool lastAnswerCounts = false);
// The typed answer matches the stored spelling: same length, letter case ignored, "е"
// and "ё" interchangeable, nothing else folded.
bool TypedMatches(const QString &answer, const QString &spelling);
}
