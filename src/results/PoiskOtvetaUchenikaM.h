// The teacher's marking, its first step: the pupil's typed-answer record found from the
// check link of the results table, and the check page of one stored answer.
#pragma once
#include <QString>

namespace PoiskOtvetaUchenikaM {
// The surname spelt by the codes of a check link ("065098" gives "Ab"); empty when a
// group is not a character code.
QString DecodeSurname(const QString &codes);
// The record (from 1) of RezProvText that the check link with the parameter `codes`
// leads to: the first of that surname with answers to mark; 0 when there is none, as
// when the file lost it.
int RecordToCheck(const QString &codes);
// The check link `link` ("http://www.prov" + codes, a trailing "/" allowed) clicked on
// the results table: asks the results password while the viewer is locked, then shows
// the first stored answer of the pupil's record, or says there is none and removes the
// stale link from its row, which then stands as recorded (a change for the next save).
void FindAnswersToCheck(const QString &link);
// "back" on a check page: the table again; the marks given so far are dropped.
void BackToTable();
// The page of answer ProvNomerOtveta of record ProvNomerUchenika.
QString CheckPageHtml();
// Shows CheckPageHtml in the viewer; nothing when the record does not exist.
void ShowCheckPage();
}
