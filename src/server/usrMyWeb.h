// The server's web view of one page: the platform's view, blank at first, whose clicked
// links go to the server's link handler and whose pictures are found without regard to
// the case of their names.
#pragma once
#include "platform/WebView.h"

namespace server {

class usrMyWeb : public WebView {
  Q_OBJECT
 public:
  explicit usrMyWeb(QWidget *parent = nullptr);
};

}  // namespace server
