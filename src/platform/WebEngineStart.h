// What every program does before and right after it creates its application object so
// that its web views can run: a quiet engine, no engine sandbox as root, and the engine's
// helper program looked for before the first view needs it.
#pragma once

namespace WebEngineStart {
// Before the application object: the engine's start-up report, its sandbox note and its
// own log below errors stay off the terminal unless the user's logging rules or engine
// flags ask for them; started as root (the engine cannot sandbox its renderers there) the
// sandbox is turned off, and one line on standard error says so. Any other account, or
// one that set the engine's sandbox variable itself, keeps it as is.
void Prepare();
// After the application object: true when the engine's helper program is there; else one
// message of the program's own goes to standard error and the caller ends with status 1.
bool Ready();
}
