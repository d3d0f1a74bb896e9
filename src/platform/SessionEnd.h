// The end of the desktop session as the system signals it (SIGTERM, SIGHUP), turned into an
// ordinary call on the event loop so the program closes through its own close path.
#pragma once
#include <functional>

namespace SessionEnd {
// Catches those signals from now on and keeps them for OnEnd or OnEachEnd; call it
// before a start-up that may take a while.
void Catch();
// The first signal caught, before or after this call, runs `close` once on the event loop.
void OnEnd(std::function<void()> close);
// Every signal caught, a first one before this call too, runs `close` on the event loop;
// signals that come while `close` still runs (its questions open) are dropped.
void OnEachEnd(std::function<void()> close);
// Whether a call of `close` has run.
bool Ended();
}
