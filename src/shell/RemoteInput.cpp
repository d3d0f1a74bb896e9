// Drives the running program from outside for end-to-end checks: with BRIVEL_DRIVER set
// to a local socket path, lines on it type keys, click buttons and report the windows.
#include "shell/RemoteInput.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

#include "app/CommandPorts.h"
#include "app/ShellState.h"
#include "common/RemoteDriver.h"
#include "controls/frmMenu.h"
#include "controls/frmMsgBox.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"

namespace {

using RemoteDriver::NameOf;
using RemoteDriver::PostClick;

// The modal window, or else the active one; with neither (a dialog closed and nothing
// took its place, as on a screen without a window manager) the shown testing window or
// else the main window. It is activated, as a click on it activates it.
QWidget *TopWindow() {
  QWidget *top = QApplication::activeModalWidget();
  if (!top) top = QApplication::activeWindow();
  for (const char *name : {"frmTest", "frmForma"})
    for (QWidget *w : QApplication::topLevelWidgets())
      if (!top && w->isVisible() && w->isEnabled() && w->objectName() == QLatin1String(name)) top = w;
  if (top && !top->isActiveWindow()) top->activateWindow();
  return top;
}

// The shown control named `name` in the window TopWindow gives.
QWidget *NamedControl(const QString &name) {
  QWidget *top = TopWindow();
  if (!top) return nullptr;
  for (QWidget *w : top->findChildren<QWidget *>(name))
    if (w->isVisible()) return w;
  return nullptr;
}

// A click at (x, y) of the control `name`: "<name> <x> <y>".
QString ClickAt(const QString &rest) {
  const QStringList parts = rest.split(u' ');
  QWidget *w = NamedControl(parts.value(0));
  if (!w) return QStringLiteral("error no control ") + parts.value(0);
  PostClick(w, QPointF(parts.value(1).toDouble(), parts.value(2).toDouble()));
  return QStringLiteral("ok");
}

// A right click at (x, y) of the control `name`, as the window system hands it to the
// control for its context menu: "<name> <x> <y>".
QString ContextAt(const QString &rest) {
  const QStringList parts = rest.split(u' ');
  QWidget *w = NamedControl(parts.value(0));
  if (!w) return QStringLiteral("error no control ") + parts.value(0);
  const QPoint at(parts.value(1).toInt(), parts.value(2).toInt());
  QCoreApplication::postEvent(w, new QContextMenuEvent(QContextMenuEvent::Mouse, at, w->mapToGlobal(at)));
  return QStringLiteral("ok");
}

// A click on the item of the open popup menu named `name`: its text without "&", or the
// shortcut it shows ("Ctrl+V"), which stays the same in every language.
QString PopupItem(const QString &name) {
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu) return QStringLiteral("error no popup menu");
  for (QAction *a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
    const QString text = a->text();
    if (text.section(u'\t', 0, 0).remove(u'&') != name && text.section(u'\t', 1) != name) continue;
    PostClick(menu, QPointF(menu->actionGeometry(a).center()));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no item ") + name;
}

// Entry `index` of the drop-down list `name`, chosen as a user chooses it: "<name> <index>".
QString ChooseInList(const QString &rest) {
  auto *list = qobject_cast<QComboBox *>(NamedControl(rest.section(u' ', 0, 0)));
  const int index = rest.section(u' ', 1, 1).toInt();
  if (!list || index < 0 || index >= list->count()) return QStringLiteral("error no list entry ") + rest;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
  return QStringLiteral("ok");
}

// The shown menu bar of the window the driver acts on (the modal one, else the active one);
// before any window was activated, that of the testing window or else of the main window.
usrMenu *ActiveBar() {
  QList<QWidget *> tops;
  if (QWidget *top = QApplication::activeModalWidget()) tops << top;
  if (QWidget *active = QApplication::activeWindow()) tops << active;
  for (const char *name : {"frmTest", "frmForma"})
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(name)) tops << w;
  for (QWidget *top : tops)
    for (usrMenu *bar : top->findChildren<usrMenu *>())
      if (bar->isVisible()) return bar;
  return nullptr;
}

QString BarCaptions() {
  QStringList captions;
  if (usrMenu *bar = ActiveBar())
    for (int i = 0; i <= bar->LastIndex(); ++i) captions << bar->Caption(i);
  return captions.join(QLatin1Char('|'));
}

// A click on the title `caption` of the active window's menu bar.
QString OpenMenu(const QString &caption) {
  usrMenu *bar = ActiveBar();
  if (!bar) return QStringLiteral("error no menu bar");
  for (int i = 0; i <= bar->LastIndex(); ++i) {
    if (bar->Caption(i) != caption) continue;
    PostClick(bar, QPointF((bar->ItemLeft(i) + bar->ItemRight(i)) / 2.0, bar->height() / 2.0));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no menu ") + caption;
}

// A click on the row `caption` of the open drop-down; only rows that can be chosen.
QString PickItem(const QString &caption) {
  frmMenu *menu = frmMenu::Instance(false);
  if (!menu || !menu->isVisible()) return QStringLiteral("error no drop-down");
  const MenuRecord &record = Shell().MenuBar[static_cast<size_t>(qBound(0, Shell().PopupMenu, kMenuCount - 1))];
  for (const frmMenu::Row &row : menu->Rows()) {
    if (record.Caption[static_cast<size_t>(row.item)] != caption) continue;
    PostClick(menu, QPointF(40, row.top + 10));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no item ") + caption;
}

QString State() {
  QString message;
  if (auto *box = qobject_cast<frmMsgBox *>(QApplication::activeModalWidget())) message = box->Lines().join(QLatin1Char(' '));
  return RemoteDriver::WindowState() + QStringLiteral(";message=") + message + QStringLiteral(";bar=") + BarCaptions();
}

// A real click on the row that shows `text` in a list of the active window.
QString Row(const QString &text) {
  QWidget *top = TopWindow();
  if (!top) return QStringLiteral("error no window");
  for (QListWidget *list : top->findChildren<QListWidget *>()) {
    if (!list->isVisible()) continue;
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) continue;
    list->scrollToItem(found[0]);
    if (list->focusPolicy() & Qt::ClickFocus) list->setFocus(Qt::MouseFocusReason);
    const QRect r = list->visualItemRect(found[0]);
    PostClick(list->viewport(), QPointF(r.center()));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no row ") + text;
}

// The rows of the shown lists of the active window, "|" between them.
QString Rows() {
  QWidget *top = TopWindow();
  if (!top) return QStringLiteral("error no window");
  QStringList rows;
  for (QListWidget *list : top->findChildren<QListWidget *>()) {
    if (!list->isVisible()) continue;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  }
  return rows.join(QLatin1Char('|'));
}

// A real click on the check box captioned `caption` of the active window.
QString Tick(const QString &caption) {
  QWidget *top = TopWindow();
  if (!top) return QStringLiteral("error no window");
  for (usrCheck *c : top->findChildren<usrCheck *>()) {
    if (!c->isVisible() || !c->isEnabled() || c->Caption() != caption) continue;
    PostClick(c, QPointF(8, c->height() / 2.0));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no check box ") + caption;
}

QString Click(const QString &caption) {
  QWidget *top = TopWindow();
  if (!top) return QStringLiteral("error no window");
  for (usrKnopka *k : top->findChildren<usrKnopka *>()) {
    if (!k->isVisible() || !k->isEnabled() || k->Caption() != caption) continue;
    PostClick(k, QPointF(k->width() / 2.0, 15));
    return QStringLiteral("ok");
  }
  // A picture button has no caption: it is found by its name. A box or list takes the
  // focus as a click of the mouse gives it.
  for (QWidget *w : top->findChildren<QWidget *>(caption)) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    PostClick(w, QPointF(w->width() / 2.0, w->height() / 2.0));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no button ") + caption;
}

// The program's own commands; no answer leaves the line to the shared ones.
std::optional<QString> Own(const QString &verb, const QString &rest) {
  if (verb == u"state") return State();
  if (verb == u"click") return Click(rest);
  if (verb == u"menu") return OpenMenu(rest);
  if (verb == u"pick") return PickItem(rest);
  if (verb == u"row") return Row(rest);
  if (verb == u"rows") return Rows();
  if (verb == u"tick") return Tick(rest);
  if (verb == u"at") return ClickAt(rest);
  if (verb == u"choose") return ChooseInList(rest);
  if (verb == u"context") return ContextAt(rest);
  if (verb == u"popup") return PopupItem(rest);
  if (verb == u"unbuilt") return CommandPorts::UnbuiltCalls().join(QLatin1Char(','));
  return std::nullopt;
}

}  // namespace

namespace RemoteInput {

QString Run(const QString &command) { return RemoteDriver::Run(command, Own); }

void StartFromEnvironment() { RemoteDriver::Listen(Own); }

}  // namespace RemoteInput
