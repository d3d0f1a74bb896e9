// Expands the program's media tags "<video=path>" and "<audio=path>" of a text into
// media-player markup addressed in the test's folder.
#pragma once
#include <QString>

namespace PoiskPlayeraM {
// Rewrites the working text TextZamena: every media tag becomes PlayerHTML for
// TestFolder + its path, with `autoStart` ("-1" plays when shown, "0" waits).
void PoiskPlayera(const QString &autoStart);
// The same rewriting of `text` with the folder `folder`.
QString ExpandMediaTags(const QString &text, const QString &folder, const QString &autoStart);
// The player markup for one file: kind 1 video 480 x 360, any other kind audio 468 x 70.
QString PlayerHTML(int kind, const QString &url, const QString &autoStart);
}
