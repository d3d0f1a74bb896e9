// How the server's logic reaches its windows without depending on widgets: the main
// window installs itself at start-up; without it nothing is shown and messages go to
// the standard error stream.
#pragma once
#include <QString>

#include "common/Port.h"

namespace server {

class NoServerView;

class ServerView {
 public:
  using StandIn = NoServerView;
  virtual ~ServerView() = default;
  // The tabs and pages of the state changed: show them as they are now.
  virtual void Sync() = 0;
  // The active page takes the focus.
  virtual void FocusPage(int tab) = 0;
  // frmForma.NewCaption: the caption bar shows `text`.
  virtual void NewCaption(const QString &text) = 0;
  // frmMsgBox with Srv().MsgBoxText and Srv().MsgBoxType; the answer goes into
  // MsgBoxType (6, 7 or 2; unchanged when closed by its close box).
  virtual void MessageBox() = 0;
};

// The stand-in while no ServerView is installed: shows nothing; messages go to the standard error stream.
class NoServerView : public ServerView, public PortStandIn {
 public:
  void Sync() override {}
  void FocusPage(int tab) override {}
  void NewCaption(const QString &text) override {}
  void MessageBox() override;
};

}  // namespace server
