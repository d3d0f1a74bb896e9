// Writes questions of the open test as fast-load text, the form the fast-load import reads,
// and names what that form cannot carry back unchanged.
#pragma once
#include <QList>
#include <QString>

namespace CopyVoprosM {
// Question n (from 1) as fast-load text: every line ended by CR LF, a blank line last. A
// missing question is created empty on the way.
QString QuestionToText(int n);
// Questions 1 to KolVoprosov one after the other.
QString AllQuestionsText();

// What writing a question and importing the text again would change.
enum class Loss {
  Marker,      // an answer or a line of the question text begins with a marker or is "/"
  BlankLine,   // an empty answer or an empty line in the question text
  Blanks,      // blanks at the start or end of a text, which the import trims
  TooMany,     // more lines or answers than the import takes for one question
  PointsStay,  // the text moved a question, but points per question stay with the number
};
struct Uncarried {
  int question;
  Loss loss;
};
// The questions of the open test that the text form cannot carry unchanged, in question
// order; `text` is the whole test edited as text, loaded from question 1, against which
// points per question are checked.
QList<Uncarried> UncarriedQuestions(const QString &text);
// The message that names them and asks whether to load anyway; empty for none.
QString UncarriedMessage(const QList<Uncarried> &uncarried);
}
