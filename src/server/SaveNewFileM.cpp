// Writes a small file of one text line, replacing it, as the server's address file.
#include "server/SaveNewFileM.h"

#include "platform/AtomicFile.h"
#include "server/ServerState.h"
#include "server/Tray.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

namespace server::SaveNewFileM {

int SaveNewFile(const QString &path, const QString &text) {
  LineWriter w;
  w.Text(text);
  return AtomicFile::Write(path, w.Data());
}

}  // namespace server::SaveNewFileM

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
