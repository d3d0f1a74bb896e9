// The Morse letter table: which of the 53 Morse pictures shows each Russian and Latin
// letter, digit and punctuation mark.
#pragma once

namespace MorzeLoadM {
// Rebuilds TablicaBukv for Morse pictures.
void MorzeLoad();
}
