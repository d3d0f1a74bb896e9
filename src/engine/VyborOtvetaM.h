// The dispatcher of page links: a click on a pseudo-link "http://www." + code + parameter
// becomes an action of the program; other web addresses and documents go to the outside
// opener.
#pragma once
#include <QString>

namespace VyborOtvetaM {

// A clicked address taken apart: the four-letter code (characters 12 to 15) and the
// parameter (character 16 to the last but one).
struct PseudoLink {
  QString code;
  QString parameter;
  // The written form "http://www." + code + an empty or decimal parameter.
  bool wellFormed = false;
};
PseudoLink Parse(const QString &text);

// Acts on a clicked address. A code that has no meaning in the current state, on the page
// on screen, or with its parameter does nothing.
void DispatchLink(const QString &text);

}  // namespace VyborOtvetaM
