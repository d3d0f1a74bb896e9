// The texts of the interface in the current language: the one instance that the language
// tables fill and every window and page reads.
#include "app/LanguageTexts.h"

LanguageTexts &Txt() {
  static LanguageTexts texts;
  return texts;
}
