// The caption bar, title and raised frame of the skinned windows: the caption picture
// stretched across the top, the title centred on it, four one-pixel boxes around the edge.
#pragma once
#include <QString>

#include "platform/Canvas.h"

class SkinnedWindow;

namespace FormCaptionM {
// Draws the caption bar, the title and the frame on `form` and sets its system caption.
void FormCaption(SkinnedWindow &form, const QString &title);
// The frame alone, W the inner width and H the inner height - 1: white (1, 1)-(W, H + 1),
// grey (-1, -1)-(W - 2, H - 1), face (0, 0)-(W + 1, H + 1), black (-1, -1)-(W - 1, H).
void DrawFrame(Canvas &c, int W, int H);
}
