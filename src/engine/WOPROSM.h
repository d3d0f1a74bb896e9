// Builds the page of the current question: header, question text, the answers as links
// by kind and entry mode, the picture buttons, and the key panel for typed answers.
#pragma once
#include <QString>

namespace WOPROSM {
void ShowVopros();
// The left (before the first "==") or right side of a matching answer.
QString LeftSide(const QString &answer);
QString RightSide(const QString &answer);
}
