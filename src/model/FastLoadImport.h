// Reads questions typed or pasted as marked-up text into the open test, from a chosen
// question number on; shared by the two fast-load readers.
#pragma once
#include <QString>
#include <QStringList>

struct OpenTest;

namespace FastLoadImport {
// The lines of a text: split at CR LF, a lone CR or a lone LF, trimmed of blanks (the
// space character only), empty lines left out.
QStringList Lines(const QString &text);

struct Grammar {
  bool training = true;        // "#", "@", "=" start questions, "+" marks correct answers
  bool markers = true;         // false: blocks of one question line and answersPerQuestion answers
  bool scoreLines = false;     // every answer line is followed by its score
  int maxAnswers = 10;         // a letter test takes at most one answer per outcome
  int answersPerQuestion = 0;  // the form without markers
};

// The grammar of the open test's type: a training test's markers, or a psychological
// test's, with the fast-load window's form without markers and its answers per question.
Grammar GrammarOf(const OpenTest &t, int chBezReshotki, int selKolOtv);

// Parses `text` into `test` from question `start` on, growing the test as needed, and
// gives each question read the counts a test file would give it. Returns
// the number of the last question read (start - 1 when there was none).
int ImportInto(OpenTest &test, const QString &text, int start, const Grammar &grammar);
// The same into TheTest(), which is then marked as changed.
int Import(const QString &text, int start, const Grammar &grammar);

// The text held the whole test: it ends at question `last` (at least 1), the questions
// after it dropped and the question lists refilled.
void EndAt(int last);

// What both readers do after the last line: the editor and the question chooser follow
// the new count; a ticket count that no longer divides it is reported and the parameters
// dialog opened (the first reader then drops the tickets).
void Finish(bool dropTickets);
}
