// The shutdown of the main program: the closing question and the settings of the
// running program written when the user confirms.
#pragma once

namespace UnloadProgaM {
// Asks "Закрыть программу?"; on No returns 1 and saves nothing, otherwise writes the
// settings of the running program and returns 0.
int UnloadProga();
}
