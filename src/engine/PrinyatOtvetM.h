// Accepts the pupil's answer to the current question: checks the ticks, stores the
// answer, counts and judges it, and then moves on or shows the feedback with the running
// percent and the coloured indicator.
#pragma once
#include <QString>

namespace PrinyatOtvetM {
void AcceptAnswer();
// The indicator's text of a running percent: cut two digits behind the decimal
// separator of the computer's regional settings, then "%".
QString PercentText(float percent);
}
