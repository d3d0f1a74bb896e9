// How the server's logic reaches its windows without depending on widgets: the main
// window installs itself at start-up; without it nothing is shown and messages go to
// the standard error stream.
#pragma once
#include "common/Port.h"
#include <QString>

namespace server {

class ServerView {
 public:
  virtual ~ServerView() = default;
  // The tabs and pages of the state changed: show them as they are now.
  virtual void Sync() {}
  // The active page takes the focus.
  virtual void FocusPage(int tab) {}
  // frmForma.NewCaption: the caption bar shows `text`.
  virtual void NewCaption(const QString &text) {}
  // frmMsgBox with Srv().MsgBoxText and Srv().MsgBoxType; the answer goes into
  // MsgBoxType (6, 7 or 2; unchanged when closed by its close box).
  virtual void MessageBox();
};


}  // namespace server
