// The Test menu's copy commands: the shown question or the whole test as fast-load text,
// put on the clipboard as plain text.
#pragma once

namespace MenuCopyVopros {
// The clipboard gets question NomerVoprosa as fast-load text and one more CR LF.
void CopyQuestion();
// The clipboard gets questions 1 to KolVoprosov as fast-load text and one more CR LF.
void CopyAllQuestions();
}
