// What the text boxes share about text dropped on them: a drop from elsewhere copies, and
// a refused one is told once the drop has returned.
#include "controls/TextDrop.h"

#include <QDropEvent>

#include "app/MsgBox.h"

namespace TextDrop {

void CopyFromElsewhere(QDropEvent *e, const QObject *box) {
  if (e->isAccepted() && e->source() != box) e->setDropAction(Qt::CopyAction);
}

void Refuse(QDropEvent *e, QObject *box, const QString &message) {
  e->setDropAction(Qt::IgnoreAction);
  e->ignore();
  // A message box inside the drop would hold the source's drag open until it is answered.
  QMetaObject::invokeMethod(
      box, [message] { MsgBox::Show(message, 1); }, Qt::QueuedConnection);
}

}  // namespace TextDrop
