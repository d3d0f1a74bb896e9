// The pupil's answer sheet: every question answered in the run with the pupil's answer
// as text, then the surname, a signature line, the date and the time of the result.
#pragma once
#include <QString>

namespace EndTestShowWoprOtvM {
// The whole page; the answer-sheet file keeps the same text.
QString ShowWoprOtv();
// The block of run position `n`: its header and question, then "Ответ:" and the answer.
QString VoprosOtvetHTML(int n);
}
