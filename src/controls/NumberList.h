// Drop-down lists of question and ticket numbers, 1 to N: as wide as their longest number
// needs to show whole beside the arrow.
#pragma once

class QComboBox;

namespace NumberList {
// The width of `list` that shows every number of up to `digits` digits whole.
int WidthFor(const QComboBox &list, int digits);
// Gives `list` the width its last entry, the longest number, needs, at least `minWidth`;
// the height stays.
void Fit(QComboBox &list, int minWidth = 0);
}
