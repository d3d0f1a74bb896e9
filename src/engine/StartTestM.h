// The start of a run, once the testing window is on screen: the ticket, the order of the
// questions, the answer order of every question, the counters, the countdown and the
// first page.
#pragma once

namespace StartTestM {
void StartTest();
}
