// Display coding of a text as Morse or semaphore pictures: every letter with a picture
// becomes an image tag, while HTML tags and character references pass unchanged.
#pragma once
#include <QString>
#include <initializer_list>

namespace ZamenaBukvM {
// Rewrites Engine().TextZamena for the coding of the open test's KodirovkaTexta (1 Morse,
// 2 semaphore) at the text size Engine().FontSize, the pictures named in the skin folder
// as pages write it; any other coding leaves the text as it is.
void ZamenaBukv();

// One row of a letter table: a picture number and the characters that show it (each
// letter in both cases).
struct LetterRow {
  int picture;
  const char16_t *characters;
};
// Empties TablicaBukv and fills it from `rows`.
void FillTablicaBukv(std::initializer_list<LetterRow> rows);
}
