// Reads the subject list of the interface language from the program folder into the
// subject box of a page, reporting a missing or unreadable list by its keyed message.
#pragma once
#include <QString>
#include <functional>

namespace OpenPredmetyM {
// "Predmety.txt" in Russian, "Subject.txt" otherwise, in the program folder.
QString SubjectListPath();
// Every non-empty line of the list, in file order, goes to `addPredmety`; returns 0 or
// the error number of the open after showing "FileNotFound" or "FileNoOpen".
int OpenPredmety(const std::function<void(const QString &)> &addPredmety);
}
