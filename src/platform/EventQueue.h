// The event queue of the one user-interface thread: letting pending events other than
// user input run, as the waits of the programs do.
#pragma once

namespace EventQueue {
// Runs the pending events once, user input excluded.
void Yield();
}  // namespace EventQueue
