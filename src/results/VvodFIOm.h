// Asks, before a result is recorded, for the results file that receives it and for the
// pupil's surname: typed, or picked from the pupils listed in that file.
#pragma once
#include <QString>
#include <QStringList>

// FormMode of frmFIOList, the pick list of the pupils listed in the results file.
namespace FioListMode {
constexpr int Shown = 0;
constexpr int Accepted = -1;  // a surname was accepted
}  // namespace FioListMode

namespace VvodFIOm {
// The file through the file browser, then the surname; true when both were given.
bool VvodFIO();

// The surnames of the placeholder rows of the open results file, in list order.
QStringList PlaceholderSurnames();

enum class SurnameCheck { Accepted, Empty, BadCharacter, Recorded };
// Checks a surname typed or picked for this run: "<" and ">" are refused (their place in
// `badPos`), so is a surname that already has a result (its message shown); an accepted
// surname becomes FIOUchenika. For the answer sheet after a run (outside VvodFIO) the
// surname of the run's own recorded row is accepted and nothing is said about saving.
SurnameCheck AcceptSurname(const QString &text, int *badPos);
}
