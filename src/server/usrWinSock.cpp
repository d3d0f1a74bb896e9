// The row list of one results file: its pupils' rows, always in the file's sorted order.
#include "server/usrWinSock.h"

#include "common/ResultRows.h"

namespace server {

int usrWinSock::AddRez(const QString &row) { return static_cast<int>(ResultRows::Insert(lstAlfavit, row)); }

void usrWinSock::RestoreRez(int i, const QString &row) {
  if (i >= 0 && i <= lstAlfavit.size()) lstAlfavit.insert(i, row);
}

QString usrWinSock::DeleteFIO(int i) {
  if (i < 0 || i >= lstAlfavit.size()) return QString();
  return lstAlfavit.takeAt(i);
}

}  // namespace server
