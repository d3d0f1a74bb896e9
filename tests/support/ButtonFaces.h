// Checks the skinned buttons of a window as it is grabbed: each stands 34 px high inside
// its parent, no other control of that parent covers it, and its face shows whole.
#pragma once
#include <QStringList>

class QWidget;

namespace ButtonFaces {
// What is wrong with the visible skinned buttons of `window` (the program's and the
// installer's); empty when every one is whole. `count` receives how many were checked.
QStringList Faults(QWidget &window, int *count = nullptr);
}  // namespace ButtonFaces
