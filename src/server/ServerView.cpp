// How the server's logic reaches its windows without depending on widgets: the main
// window installs itself at start-up; without it nothing is shown and messages go to
// the standard error stream.
#include "server/ServerView.h"

#include <cstdio>

#include "server/ServerState.h"

namespace server {

void NoServerView::MessageBox() {
  std::fprintf(stderr, "%s\n", Srv().MsgBoxText.toUtf8().constData());
  std::fflush(stderr);
}

}  // namespace server
