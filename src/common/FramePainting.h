// The painting that the server's windows share with the installer's message box: face,
// caption bar and title, caption boxes, raised frame, and the message boxes' text.
#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace install {

// The face and the shadow grey of the skinned windows, and the focus colour.
inline const QColor kFace{0xD4, 0xD0, 0xC8};
inline const QColor kGrey{0x80, 0x80, 0x80};
inline const QColor kFocus{0xC0, 0xFF, 0xC0};

// The 3-D frame of a skinned window of inner size `w` x `h + 1`: four rectangle outlines,
// white, grey, face and black.
void PaintFrame(QPainter &p, int w, int h);
// The caption bar picture stretched over `width` pixels at (3, 3), 29 pixels high.
void PaintCaptionBar(QPainter &p, int width);
// The caption font of the skinned windows.
QFont CaptionFont();
// A window of `size` in the face colour with the caption bar and `title` centred on it,
// in a box `titleHeight` pixels high from y = 5.
void PaintFace(QPainter &p, const QSize &size, const QString &title, int titleHeight);

// The close and minimise boxes of a caption bar (21 x 19), drawn pressed or not.
void PaintCloseBox(QPainter &p, const QPoint &at, bool pressed);
void PaintMinimiseBox(QPainter &p, const QPoint &at, bool pressed);
// Whether `point` falls on a caption box drawn at `at`, its edges included.
bool OnCaptionBox(const QPoint &point, const QPoint &at);

// The lines of `text`: a paragraph at every CR LF (an empty one gives an empty line),
// each wrapped greedily so that a line ends only after one of `breakAfter` or at its
// paragraph's end and passes `maxWidth` only when one word is wider than that.
QStringList WrapLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width,
                      const QString &breakAfter);
// The text font of the message boxes.
QFont MessageFont();
// `text` wrapped to a message box's text width in its font.
QStringList MessageLines(const QString &text, const QString &breakAfter);
// Where the close box of a message box `width` pixels wide stands.
QPoint MessageCloseBox(int width);
// A whole message box of `size`: its face and title, the lines (one centred, more from
// the left), the close box when it has one, and the frame.
void PaintMessageBox(QPainter &p, const QSize &size, const QString &title, const QStringList &lines, bool closeBox,
                     bool closePressed);

}  // namespace install
