// Program-wide state of the results server: folder, language, tray, message box, the
// results files named since start and the tabs of the main window.
#include "server/ServerState.h"

#include <QDir>

#include "platform/AppTimer.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

namespace server {

ServerState &Srv() {
  static ServerState state;
  return state;
}

void ResetState() {
  ServerState &s = Srv();
  delete s.tmrPage.data();
  s = ServerState();
}

QString ProgramFolder() {
  QString folder = QDir::cleanPath(Srv().AppPath + QStringLiteral("/.."));
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace server
