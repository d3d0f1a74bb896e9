// The check of the skin pictures at start-up: when the record in the skin folder does
// not match the pictures there, they are all written anew.
#pragma once

namespace ProverkaKnopokM {
// Returns at once when everything matches, otherwise after the generation window closed.
void ProverkaKnopok();
}
