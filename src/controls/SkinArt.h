// The program's own pictures, drawn in code: caption strip, caption boxes, button and
// check-box sprites, menu and toolbar icons, page-button sprite and the fixed skin pictures.
#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

namespace SkinArt {
const QImage &CaptionStrip();           // 783 x 29, the caption bar of every window
const QImage &MsgBoxStrip();            // 397 x 32, the message box's background picture
const QImage &CloseBox(bool pressed);   // 21 x 19
const QImage &MiniBox(bool pressed);    // 21 x 19
const QImage &HelpBox(bool pressed);    // 21 x 19, a question mark
const QImage &BrowseBox(bool pressed);  // 21 x 19, three dots
const QImage &ButtonSprite();           // 129 x 56: row 0 disabled (grey), row 1 enabled (red)
const QImage &CheckCells();             // 39 x 13: empty, checked, pressed checked
const QImage &MenuIcons();              // 189 x 20: nine 21-px icons
const QImage &ToolbarStrip();           // 806 x 22: toolbar cells
// 312 x 22: the six fast-load markers "#@=/+?", marker k normal at x = 52 k, pressed at 52 k + 26.
const QImage &MarkerStrip();
const QImage &PageButtonSprite();  // 194 x 42: caps 0-6 and 186-193, middle 8-185
const QImage &Portfel();           // 173 x 191, the picture of the closing question
const QImage &NavButtons();        // 41 x 56: back at y 0, next at y 28

// The caption font of the page buttons, and the room left of and right of a caption.
QFont PageButtonFont();
constexpr int kPageButtonMargin = 8;
// The width `caption` takes in `font`: its advance, or its ink where a letter reaches past
// it; `inkLeft` (0 or less) receives where the ink starts left of the pen.
double PageCaptionExtent(const QString &caption, const QFont &font, double *inkLeft);
// The width of a page button picture sized to its caption: the caption, a pixel to place
// it on whole pixels, and its margins; at least `minimum`.
int PageButtonWidth(const QString &caption, int minimum);

// The sixteen fixed skin pictures in writing order, by file name.
const QStringList &FixedNames();
// The picture of a fixed file name; a null image for any other name.
QImage Fixed(const QString &name);
}
