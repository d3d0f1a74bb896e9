// The row list of one results file: its pupils' rows, always in the file's sorted order.
#include "server/usrWinSock.h"

#include "results/ResultRows.h"

namespace server {

void usrWinSock::AddRez(const QString &row) {
  ResultRows::Insert(lstAlfavit, row);
}

void usrWinSock::DeleteFIO(int i) {
  if (i >= 0 && i < lstAlfavit.size()) lstAlfavit.removeAt(i);
}

}  // namespace server
