// The server's icon in the notification area: its tip, its right-click menu and the
// double click that brings a hidden window back.
#include "server/Tray.h"

#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>

#include "server/ServerState.h"
#include "server/frmForma.h"
#include "server/frmMenu.h"

namespace server::Tray {

namespace {
QSystemTrayIcon *g_icon = nullptr;
QString g_tip;
QPointer<frmMenu> g_menu;

QIcon ServerIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0x1E, 0x40, 0x90));
  p.setPen(Qt::white);
  p.drawEllipse(1, 1, 30, 30);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Б"));
  return QIcon(pm);
}

// A right-button release on the icon: the menu opens above and to the left of the cursor.
void RightRelease() {
  frmForma *window = frmForma::Instance();
  if (!window) return;
  window->activateWindow();
  if (g_menu) g_menu->close();
  const QPoint cursor = QCursor::pos();
  g_menu = new frmMenu();
  g_menu->move(cursor.x() - 84, cursor.y() - 100);
  QObject::connect(g_menu, &frmMenu::Chosen, window, [](int item) {
    if (frmForma *w = frmForma::Instance()) w->MyMenuPress(item);
  });
  g_menu->show();
  g_menu->Start();
}

// A left double click shows a hidden window as the menu's Show does.
void DoubleClick() {
  frmForma *window = frmForma::Instance();
  if (!window || !Srv().HiddenFlag) return;
  window->MyMenuPress(1);
  window->activateWindow();
  window->setFocus();
}
}  // namespace

QString CutTip(const QString &tip) { return tip.left(63); }

void TrayAdd(const QString &tip) {
  g_tip = CutTip(tip);
  if (g_icon || !QSystemTrayIcon::isSystemTrayAvailable()) return;
  g_icon = new QSystemTrayIcon(ServerIcon());
  g_icon->setToolTip(g_tip);
  QObject::connect(g_icon, &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Context) RightRelease();
    if (reason == QSystemTrayIcon::DoubleClick) DoubleClick();
  });
  g_icon->show();
}

void TrayTip(const QString &tip) {
  g_tip = CutTip(tip);
  if (g_icon) g_icon->setToolTip(g_tip);
}

void TrayDelete() {
  if (g_menu) g_menu->close();
  delete g_icon;
  g_icon = nullptr;
}

bool Present() { return g_icon != nullptr && g_icon->isVisible(); }

QString CurrentTip() { return g_tip; }

}  // namespace server::Tray
