// The small text pages 51 to 58: feedback after an answer, the question's extra
// information and comment, the choice of the testing mode, the end of the questions,
// the two "not ready" pages and the loading page.
#pragma once
#include <QString>

namespace ShowTextM {
// Builds page `pageId` with `text` as its title where the page takes one, and loads it
// into the testing window's view while that window is active, else the main window's.
void ShowText(int pageId, const QString &text);
}
