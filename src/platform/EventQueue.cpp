// The event queue of the one user-interface thread: letting pending events other than
// user input run, as the waits of the programs do.
#include "platform/EventQueue.h"

#include <QCoreApplication>

namespace EventQueue {

void Yield() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace EventQueue
