// The end of the desktop session as the system signals it (SIGTERM, SIGHUP), turned into an
// ordinary call on the event loop so the program closes through its own close path.
#pragma once
#include <functional>

namespace SessionEnd {
// Catches those signals from now on and keeps them for OnEnd; call it before a start-up
// that may take a while.
void Catch();
// The first signal caught, before or after this call, runs `close` once on the event loop.
void OnEnd(std::function<void()> close);
// Whether that call has run.
bool Ended();
}
