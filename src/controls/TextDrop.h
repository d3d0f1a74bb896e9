// What the text boxes share about text dropped on them: a drop from anywhere but the box
// itself copies, as a paste does, and a refused one is told once the drop has returned.
#pragma once
#include <QString>

class QDropEvent;
class QObject;

namespace TextDrop {

// Marks the accepted drag or drop `e` over `box` as a copy when it comes from elsewhere, so
// its source keeps the text.
void CopyFromElsewhere(QDropEvent *e, const QObject *box);
// Refuses the drop `e`: its source keeps the text, and `message` is shown once the drop has
// returned to the source.
void Refuse(QDropEvent *e, QObject *box, const QString &message);

}  // namespace TextDrop
