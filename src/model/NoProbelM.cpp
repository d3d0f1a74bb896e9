// Trims a text of its leading and trailing blanks; only the blank character counts,
// tabs and other white space stay.
#include "model/NoProbelM.h"

namespace NoProbelM {

QString NoProbel(const QString &text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin) == u' ') ++begin;
  while (end > begin && text.at(end - 1) == u' ') --end;
  return text.mid(begin, end - begin);
}

}  // namespace NoProbelM
