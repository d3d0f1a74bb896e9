// Puts everything that lives for the whole process back to what the programs start from,
// so that each test case sees the same world however many ran before it in one process.
#pragma once

// The state of every subsystem, the language texts, the recorded pages, the settings
// store, the random sequence, the clock, the safe writer's fault, the timers (manual, none
// running) and the ports (the program's own wiring, no window's).
void ResetProgramState();
