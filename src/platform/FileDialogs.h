// The standard open and save dialogs: filters given as pairs of description and pattern
// separated by the character of code 0, turned into the dialog's own filter form.
#pragma once
#include <QString>

namespace FileDialogs {
// "Sound (*.wav; *.mp3)" NUL "*.wav;*.mp3" NUL "All Files (*.*)" NUL "*.*" becomes
// "Sound (*.wav *.mp3);;All Files (*)": the description keeps its words, the patterns
// follow in parentheses, and "*.*" also matches names without an extension.
QString QtFilter(const QString &pairs);
// Shows the open (save false) or save dialog starting at `startPath`; the chosen path or
// the empty text. The save dialog does not ask about replacing: its callers do. Sizes,
// dates and type names show in the program's locale, Qt's texts in its language.
QString Run(bool save, const QString &startPath, const QString &qtFilter);
}
