// How a question takes its answer, judged from its fields: the kind number that test files
// store in PerestanovkaOtvetov, the count of its answers and the count of right ones.
#pragma once
#include "app/clsTest.h"

// The kind numbers of PerestanovkaOtvetov.
namespace KindNumber {
constexpr int Choice = 0;    // answers to tick, or to type when there is one or all are right
constexpr int Ordering = 1;  // the answers put in order
constexpr int Matching = 2;  // the answers matched in pairs
}  // namespace KindNumber

enum class QuestionKind {
  SingleChoice,    // one answer to tick
  MultipleChoice,  // several answers to tick
  Typed,           // one answer, typed
  Alternatives,    // several answers, all right: any of them typed
  Ordering,
  Matching,
  Unknown,  // a kind number that no reader or import stores
};

// The kind of question `q` of a test of type `typTesta`. A choice question with a single
// answer (CountOtvetov 0 or less) is typed, and so is one whose answers are all right
// (CountOtvetov = CountVerOtvetov - 1); the choices of a psychological test take one tick.
QuestionKind KindOf(const clsTest &q, int typTesta);
// The same, judged with `lastAnswer` in place of q.CountOtvetov: the question page and the
// acceptance judge with the count bounded to the ten answers a question holds.
QuestionKind KindOf(const clsTest &q, int typTesta, int lastAnswer);

constexpr bool IsChoice(QuestionKind kind) { return kind == QuestionKind::SingleChoice || kind == QuestionKind::MultipleChoice; }

// Gives `q` what a test file of type `typTesta` gives it besides its texts: the count of
// right answers (a training question with a single answer has that one, an ordering or
// matching question all of its answers, a choice question those with a value above 0;
// other types of test count none) and, for a single answer, the answer to type.
void RecountAsRead(clsTest &q, int typTesta);

// Whether the pupil writes the answer in the letters of the answers (ordering "abc...",
// matching "1a2b..."), as for every kind number above choice.
inline bool TakesLetterAnswer(const clsTest &q) { return q.PerestanovkaOtvetov > KindNumber::Choice; }
