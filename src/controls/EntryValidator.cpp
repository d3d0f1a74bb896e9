// What the one-line entries of passwords and names refuse: "|", "," the double quote and
// "_", typed or pasted, which the files and the results protocol use as separators.
#include "controls/EntryValidator.h"

QValidator::State EntryValidator::validate(QString &input, int &) const {
  for (const QChar c : input) {
    if (c == u'|' || c == u',' || c == u'"' || c == u'_') return Invalid;
    if (digitsOnly_ && (c < u'0' || c > u'9')) return Invalid;
  }
  return Acceptable;
}
