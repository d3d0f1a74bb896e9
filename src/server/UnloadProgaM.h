// The server's shutdown work: the window state file for the next start, the results
// files and row lists let go, and the notification icon removed.
#pragma once

namespace server::UnloadProgaM {
void UnloadProga();
}
