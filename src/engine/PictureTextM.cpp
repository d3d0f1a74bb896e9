// Prints a short text into one of the 89 x 28 pixel displays (countdown, randomness
// index, clock), horizontally centred.
#include "engine/PictureTextM.h"

#include <cmath>

#include "engine/PictureBox.h"

namespace PictureTextM {

void PictureText(PictureBox &picture, const QString &text) {
  picture.Clear();
  picture.CurrentX = 44 - std::round(picture.TextWidth(text)) / 2;
  picture.CurrentY = 4;
  picture.Print(text);
}

}  // namespace PictureTextM
