// Where text leaves ink on a grabbed window: to tell a line drawn whole from one whose
// descenders were cut off.
#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace TextInk {
// The lowest row of `area` in `image` with a pixel darker than mid-grey; -1 when none.
int LowestDarkRow(const QImage &image, const QRect &area);
// How many rows below the top of its character cell `text` in `font` reaches when it is
// drawn unclipped in black on white: the row index of its lowest ink.
int DepthOfInk(const QString &text, const QFont &font);
}  // namespace TextInk
