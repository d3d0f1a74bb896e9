// The flag-semaphore letter table: which of the 29 semaphore pictures shows each Russian
// and Latin letter; digits and marks have none.
#pragma once

namespace SemaforLoadM {
// Rebuilds TablicaBukv for semaphore pictures.
void SemaforLoad();
}
