// The teacher's steps in the real results viewer: File > Open result through the file
// browser, the results password typed into the real input dialog, and the copies of
// damaged originals that a save keeps beside a file.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "RecordingWindows.h"

class frmRezultat;

namespace ViewerSteps {
// Opens `path` as File > Open result does when the file browser chooses it: the real
// viewer, or null when none opened.
frmRezultat *OpenResult(RecordingWindows &windows, const QString &path);
// Every results password dialog from now on is the real one, and `password` is typed into
// it and confirmed (a dialog that refuses it is closed); `asked` counts them.
void TypePasswordWhenAsked(RecordingWindows &windows, const QString &password, int *asked);
// The copies of damaged originals kept beside `path`, by name.
QStringList KeptCopies(const QString &path);
// The texts of the messages shown.
QStringList Texts(const QList<RecordingWindows::Message> &messages);
}  // namespace ViewerSteps
