// Trims a text of its leading and trailing blanks; only the blank character counts,
// tabs and other white space stay.
#pragma once
#include <QString>

namespace NoProbelM {
QString NoProbel(const QString &text);
}
