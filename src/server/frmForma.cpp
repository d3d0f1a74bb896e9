// The server's main window: skinned caption with close and minimise boxes, the tab strip
// and its pages, the listening socket, and the commands of the tray menu.
#include "server/frmForma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/FramePainting.h"
#include "platform/SettingsStore.h"
#include "server/ResizeFormaM.h"
#include "server/ResultsConnections.h"
#include "server/ResultsExchange.h"
#include "server/SaveNewFileM.h"
#include "server/ServerState.h"
#include "server/Tray.h"
#include "server/UnloadProgaM.h"
#include "server/frmMsgBox.h"
#include "server/usrMyWeb.h"
#include "server/usrPanel.h"

namespace server {

namespace {
frmForma *g_instance = nullptr;

// A message with the Close button alone.
void Tell(const QString &text) {
  Srv().MsgBoxText = text;
  Srv().MsgBoxType = 1;
  Port<ServerView>::Get().MessageBox();
}

// A close or minimise box of the caption bar: drawn pressed while held, acting on a
// release inside it.
class CaptionBox : public QWidget {
 public:
  CaptionBox(QWidget *parent, bool close, std::function<void()> act) : QWidget(parent), close_(close), act_(std::move(act)) {
    resize(21, 19);
    setToolTip(QStringLiteral("Закрыть"));
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (close_) install::PaintCloseBox(p, QPoint(0, 0), pressed_);
    else install::PaintMinimiseBox(p, QPoint(0, 0), pressed_);
  }
  static bool Inside(const QPoint &at) { return install::OnCaptionBox(at, QPoint(0, 0)); }
  void mousePressEvent(QMouseEvent *e) override {
    pressed_ = Inside(e->position().toPoint());
    update();
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    const bool was = pressed_;
    pressed_ = false;
    update();
    if (was && Inside(e->position().toPoint())) QMetaObject::invokeMethod(parentWidget(), act_, Qt::QueuedConnection);
  }

 private:
  bool close_;
  bool pressed_ = false;
  std::function<void()> act_;
};
}  // namespace

frmForma::frmForma() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window) {
  g_instance = this;
  setWindowTitle(QStringLiteral("Server"));
  setMinimumSize(200, 120);
  connections_ = std::make_unique<ResultsConnections>(&ResultsExchange::Handle);
  connections_->SetIdleMs(ResultsConnections::IdleMsFromEnvironment());
  connect(connections_.get(), &ResultsConnections::AcceptFailed, this, &Tell);
  picClose_ = new CaptionBox(this, true, [this] { close(); });
  picMini_ = new CaptionBox(this, false, [this] { Minimise(); });
  Port<ServerView>::Install(this);
}

frmForma::~frmForma() {
  Port<ServerView>::Install(nullptr);
  if (g_instance == this) g_instance = nullptr;
}

frmForma *frmForma::Instance() { return g_instance; }

bool frmForma::Form_Load() {
  ServerState &s = Srv();
  const quint16 port = ResultsConnections::PortFromEnvironment();
  QString why;
  if (!connections_->Listen(port, &why)) {
    Tell(SettingsStore::InStoredLanguage(
        QStringLiteral("Порт %1 занят другой программой: сервер не запущен.").arg(port),
        QStringLiteral("Port %1 is used by another program: the server was not started.").arg(port)));
    return false;
  }
  if (SaveNewFileM::SaveNewFile(s.AppPath + QStringLiteral("IP_adres.ini"), connections_->LocalIP()) != 0) {
    Tell(QStringLiteral("Удалите файл «IP_adres.ini» и откройте программу снова.") + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Delete the file «IP_adres.ini» and open the program again."));
  }
  return true;
}

void frmForma::Place(const QRect &screen) { setGeometry(screen.left(), screen.top(), screen.width() - 2, screen.height() - 6); }

void frmForma::MyMenuPress(int item) {
  ServerState &s = Srv();
  switch (item) {
    case 0:
      hide();
      s.HiddenFlag = true;
      s.TrayMenu.Enabled[0] = false;
      s.TrayMenu.Enabled[1] = true;
      break;
    case 1:
      if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
      show();
      s.HiddenFlag = false;
      s.TrayMenu.Enabled[0] = Tray::Present();
      s.TrayMenu.Enabled[1] = false;
      break;
    case 3: close(); break;
    default: break;
  }
}

void frmForma::Minimise() {
  // Without a notification area a hidden window could not come back.
  if (Tray::Present()) MyMenuPress(0);
  else showMinimized();
}

usrPanel *frmForma::Panel(int i) const {
  auto it = tabs_.find(i);
  return it == tabs_.end() ? nullptr : it->second.panel;
}

usrMyWeb *frmForma::Page(int i) const {
  auto it = tabs_.find(i);
  return it == tabs_.end() ? nullptr : it->second.page;
}

void frmForma::Sync() {
  ServerState &s = Srv();
  for (int i = 0; i < static_cast<int>(s.Panels.size()); ++i) {
    const ServerTab &tab = s.Panels[i];
    const bool open = (i == 0 || tab.Loaded) && i < s.PanelClosed.size() && !s.PanelClosed[i];
    auto it = tabs_.find(i);
    if (!open) {
      if (it != tabs_.end()) {
        it->second.panel->deleteLater();
        it->second.page->deleteLater();
        tabs_.erase(it);
      }
      continue;
    }
    if (it == tabs_.end()) {
      TabWidgets w;
      w.panel = new usrPanel(this);
      w.page = new usrMyWeb(this);
      w.panel->MeIndex = i;
      if (tab.NoClose) w.panel->NoClose();
      w.panel->show();
      it = tabs_.emplace(i, w).first;
    }
    TabWidgets &w = it->second;
    if (tab.NoClose) w.panel->NoClose();
    w.panel->NewFon(tab.BackColor);
    if (w.panel->Text() != tab.Text) w.panel->NewText(tab.Text);
    w.panel->setToolTip(tab.ToolTipText);
    if (!tab.Place.isEmpty()) w.panel->setGeometry(tab.Place);
    if (!tab.PagePlace.isEmpty()) w.page->setGeometry(tab.PagePlace);
    if (w.loads != tab.HtmlLoads) {
      w.loads = tab.HtmlLoads;
      w.page->LoadHtml(tab.Html);
    }
    w.page->setVisible(tab.PageVisible);
  }
}

void frmForma::FocusPage(int tab) {
  if (usrMyWeb *page = Page(tab)) {
    if (page->isVisible()) page->setFocus();
  }
}

void frmForma::NewCaption(const QString &text) {
  caption_ = text;
  setWindowTitle(text);
  update();
}

void frmForma::MessageBox() { ShowMsgBox(isVisible() ? this : nullptr); }

void frmForma::paintEvent(QPaintEvent *) {
  QPainter p(this);
  install::PaintFace(p, size(), caption_, 26);
  install::PaintFrame(p, width(), height() - 1);
}

void frmForma::resizeEvent(QResizeEvent *) {
  picClose_->move(width() - 26, 8);
  picMini_->move(width() - 49, 8);
  if (!isMinimized()) ResizeFormaM::ResizeForma(width(), height());
}

void frmForma::changeEvent(QEvent *e) {
  if (e->type() == QEvent::WindowStateChange && isMinimized() && Tray::Present()) {
    // Minimising hides the window to the notification area; it comes back maximised.
    QMetaObject::invokeMethod(
        this,
        [this] {
          MyMenuPress(0);
          setWindowState(Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
  }
  QWidget::changeEvent(e);
}

void frmForma::closeEvent(QCloseEvent *e) {
  if (!unloaded_) {
    unloaded_ = true;
    UnloadProgaM::UnloadProga();
  }
  e->accept();
  QCoreApplication::quit();
}

}  // namespace server
