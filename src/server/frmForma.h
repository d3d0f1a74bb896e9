// The server's main window: skinned caption with close and minimise boxes, the tab strip
// and its pages, the listening socket, and the commands of the tray menu.
#pragma once
#include <QWidget>
#include <map>
#include <memory>

#include "server/ServerView.h"

namespace server {

class ResultsConnections;
class usrMyWeb;
class usrPanel;

class frmForma : public QWidget, public ServerView {
  Q_OBJECT
 public:
  frmForma();
  ~frmForma() override;
  // The window while it exists, else null.
  static frmForma *Instance();

  // The Load event: listens and publishes the address. False when listening is
  // impossible; the reason is then shown and nothing is written.
  bool Form_Load();
  // The commands of the tray menu and the minimise box: 0 Hide, 1 Show, 3 Exit.
  void MyMenuPress(int item);
  // Places the window and its boxes on a screen of `screen` pixels.
  void Place(const QRect &screen);

  ResultsConnections &Connections() { return *connections_; }
  usrPanel *Panel(int i) const;
  usrMyWeb *Page(int i) const;

  void Sync() override;
  void FocusPage(int tab) override;
  void NewCaption(const QString &text) override;
  void MessageBox() override;

 protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  struct TabWidgets {
    usrPanel *panel = nullptr;
    usrMyWeb *page = nullptr;
    int loads = 0;
  };
  void Minimise();

  std::unique_ptr<ResultsConnections> connections_;
  std::map<int, TabWidgets> tabs_;
  QWidget *picClose_ = nullptr;
  QWidget *picMini_ = nullptr;
  QString caption_;
  bool unloaded_ = false;
};

}  // namespace server
