// Prints a short text into one of the 89 x 28 pixel displays (countdown, randomness
// index, clock), horizontally centred.
#pragma once
#include <QString>

class PictureBox;

namespace PictureTextM {
// Clears the picture and prints the text with its left edge at 44 - half its rounded
// width, at y = 4.
void PictureText(PictureBox &picture, const QString &text);
}
