// The shutdown of the main program: the closing question (or, with unsaved changes of
// the test, the question whether to save them) and the settings written on leaving.
#pragma once

namespace UnloadProgaM {
// Asks "Закрыть программу?", or with an unsaved test whether to save it; when the user
// stays returns 1 and saves nothing, otherwise writes the settings of the running
// program and returns 0.
int UnloadProga();
}
