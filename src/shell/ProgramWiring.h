// Puts the running program together: the start-up's second phase, the pages' links to the
// dispatcher, and the testing window and network client window in their places.
#pragma once

class frmForma;

namespace ProgramWiring {
// Called once, before the main window loads.
void Install(frmForma &form);
}
