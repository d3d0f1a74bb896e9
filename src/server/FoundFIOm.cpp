// Drops the placeholder row of the pupil whose result has just arrived.
#include "server/FoundFIOm.h"

#include "common/ResultRows.h"
#include "server/ServerState.h"
#include "server/usrWinSock.h"

namespace server::FoundFIOm {

Dropped FoundFIO(int k, const QString &row) {
  usrWinSock &list = *Srv().RowLists[k];
  const QString surname = ResultRows::Surname(row);
  const QStringList &rows = list.Rows();
  for (int i = 0; i < rows.size(); ++i) {
    if (!ResultRows::HasSurname(rows[i], surname)) continue;
    if (!ResultRows::IsPlaceholder(rows[i])) return {};
    return {i, list.DeleteFIO(i)};
  }
  return {};
}

}  // namespace server::FoundFIOm
