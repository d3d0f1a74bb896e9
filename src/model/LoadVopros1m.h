// The fast-load import of a training test: questions of the three kinds as marked-up
// text from the fast-load window, from its chosen question number on.
#pragma once

namespace LoadVopros1m {
void LoadVopros1();
}
