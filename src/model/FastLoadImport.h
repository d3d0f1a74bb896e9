// Reads questions typed or pasted as marked-up text into the open test, from a chosen
// question number on; shared by the two fast-load readers.
#pragma once
#include <QString>
#include <QStringList>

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

// Parses `text` into TheTest() from question `start` on, growing the test as needed.
void Import(const QString &text, int start, const Grammar &grammar);

// What both readers do after the last line: the editor and the question chooser follow
// the new count; a ticket count that no longer divides it is reported and the parameters
// dialog opened (the first reader then drops the tickets).
void Finish(bool dropTickets);
}
