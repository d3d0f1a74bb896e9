// A click on a link of a server page: the splash page's language link switches the
// interface language for this run; every other link does nothing.
#include "server/PressSsylkaM.h"

#include "server/NewJazykM.h"
#include "server/ServerState.h"

namespace server::PressSsylkaM {

void PressSsylka(const QString &link) {
  if (link.mid(11, 7) != QStringLiteral("newlang")) return;
  Srv().NmJazik = 1 - Srv().NmJazik;
  NewJazykM::NewJazyk();
}

}  // namespace server::PressSsylkaM
