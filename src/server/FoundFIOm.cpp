// Drops the placeholder row of the pupil whose result has just arrived.
#include "server/FoundFIOm.h"

#include "results/ResultRows.h"
#include "server/ServerState.h"
#include "server/usrWinSock.h"

namespace server::FoundFIOm {

void FoundFIO(int k, const QString &row) {
  usrWinSock &list = *Srv().RowLists[k];
  const QString surname = ResultRows::Surname(row);
  for (int i = 0; i < list.ListRezCount(); ++i) {
    const QString candidate = list.ListRez(i);
    if (!ResultRows::HasSurname(candidate, surname)) continue;
    if (ResultRows::IsPlaceholder(candidate)) list.DeleteFIO(i);
    return;
  }
}

}  // namespace server::FoundFIOm
