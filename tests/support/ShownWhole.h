// Checks that a text shows whole where the program puts it: an entry of a drop-down list
// in the list's text field.
#pragma once

class QComboBox;

namespace ShownWhole {
// Chooses entry `i` of `list`; whether its text then fits the list's text field.
bool ListEntry(QComboBox &list, int i);
}
