// What the one-line entries of passwords and names refuse: "|", "," the double quote and
// "_", which the files and the results protocol use as separators. The rule is on what
// the user puts in (typed, pasted, dropped or composed), never on the text the program
// put there, so a box opened on a text that holds such a character keeps it as it is.
#pragma once

class QLineEdit;
class QString;

namespace EntryFilter {
// Puts the rule on `box`; `digitsOnly`: the box takes the digits 0 to 9 and nothing else.
void Install(QLineEdit *box, bool digitsOnly = false);
// Whether the rule lets `text` into a box.
bool Takes(const QString &text, bool digitsOnly);
}
