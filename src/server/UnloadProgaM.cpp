// The server's shutdown work: the window state file for the next start, the results
// files and row lists let go, and the notification icon removed.
#include "server/UnloadProgaM.h"

#include "platform/AtomicFile.h"
#include "server/ServerState.h"
#include "server/Tray.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

namespace server::UnloadProgaM {

void UnloadProga() {
  ServerState &s = Srv();
  LineWriter w;
  w.Number(s.HiddenFlag ? 1 : 0);
  AtomicFile::Write(s.AppPath + QStringLiteral("Server.ini"), w.Data());
  s.RowLists.clear();
  s.RezFiles.clear();
  s.RezFileCount = 0;
  Tray::TrayDelete();
}

}  // namespace server::UnloadProgaM
