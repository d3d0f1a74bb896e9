// Drives the running program from outside for end-to-end checks: with BRIVEL_DRIVER set
// to a local socket path, lines on it type keys, click buttons and report the windows.
#include "shell/RemoteInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "app/CommandPorts.h"
#include "app/ShellState.h"
#include "controls/frmMenu.h"
#include "controls/frmMsgBox.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"

namespace {

QString NameOf(const QObject *o) {
  if (!o) return QStringLiteral("-");
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QWidget *Target() {
  if (QWidget *f = QApplication::focusWidget()) return f;
  if (QWidget *m = QApplication::activeModalWidget()) return m;
  return QApplication::activeWindow();
}

void PostKey(QWidget *w, int key, const QString &text, Qt::KeyboardModifiers mods) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, mods, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

int KeyOf(const QString &name) {
  static const QHash<QString, int> keys = {
      {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
      {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
      {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
      {QStringLiteral("Backspace"), Qt::Key_Backspace}, {QStringLiteral("Tab"), Qt::Key_Tab},
      {QStringLiteral("Space"), Qt::Key_Space}};
  // A letter names its key, for the Ctrl hotkeys.
  if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
    return Qt::Key_A + (name.at(0).toUpper().unicode() - u'A');
  const int f = name.startsWith(u'F') ? name.mid(1).toInt() : 0;
  if (f >= 1 && f <= 12) return Qt::Key_F1 + f - 1;
  return keys.value(name, 0);
}


// A press and release of the left button at `at` of `w`, as a real click delivers them.
void PostClick(QWidget *w, const QPointF &at) {
  const QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                                                 Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                                                 Qt::NoModifier));
}

// The shown control named `name` in the modal window, or else in the active window.
QWidget *NamedControl(const QString &name) {
  QWidget *top = QApplication::activeModalWidget();
  if (!top) top = QApplication::activeWindow();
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

// Entry `index` of the drop-down list `name`, chosen as a user chooses it: "<name> <index>".
QString ChooseInList(const QString &rest) {
  auto *list = qobject_cast<QComboBox *>(NamedControl(rest.section(u' ', 0, 0)));
  const int index = rest.section(u' ', 1, 1).toInt();
  if (!list || index < 0 || index >= list->count()) return QStringLiteral("error no list entry ") + rest;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
  return QStringLiteral("ok");
}

// The shown menu bar of the active window; before any window was activated, that of the
// testing window or else of the main window.
usrMenu *ActiveBar() {
  QList<QWidget *> tops;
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
  QStringList shown;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown << NameOf(w);
  QString message;
  if (auto *box = qobject_cast<frmMsgBox *>(QApplication::activeModalWidget()))
    message = box->Lines().join(QLatin1Char(' '));
  // A text box shows what it shows on screen: a password only as "*".
  QString text;
  if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) text = edit->displayText();
  return QStringLiteral("active=") + NameOf(QApplication::activeWindow()) + QStringLiteral(";modal=") +
         NameOf(QApplication::activeModalWidget()) + QStringLiteral(";focus=") + NameOf(QApplication::focusWidget()) +
         QStringLiteral(";windows=") + shown.join(QLatin1Char(',')) + QStringLiteral(";text=") + text +
         QStringLiteral(";message=") + message + QStringLiteral(";bar=") + BarCaptions();
}

QWidget *TopWindow() {
  QWidget *top = QApplication::activeModalWidget();
  return top ? top : QApplication::activeWindow();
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
    const QRect r = list->visualItemRect(found[0]);
    PostClick(list->viewport(), QPointF(r.center()));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no row ") + text;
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
  // A picture button has no caption: it is found by its name.
  for (QWidget *w : top->findChildren<QWidget *>(caption)) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    PostClick(w, QPointF(w->width() / 2.0, w->height() / 2.0));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no button ") + caption;
}

// The shown top-level window `name` as it is painted, into the PNG picture `path`.
QString Grab(const QString &name, const QString &path) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && NameOf(w) == name)
      return w->grab().save(path, "PNG") ? QStringLiteral("ok") : QStringLiteral("error not saved ") + path;
  return QStringLiteral("error no window ") + name;
}

}  // namespace

namespace RemoteInput {

QString Run(const QString &command) {
  const QString verb = command.section(QLatin1Char(' '), 0, 0);
  const QString rest = command.section(QLatin1Char(' '), 1);
  if (verb == u"state") return State();
  if (verb == u"click") return Click(rest);
  if (verb == u"row") return Row(rest);
  if (verb == u"tick") return Tick(rest);
  if (verb == u"menu") return OpenMenu(rest);
  if (verb == u"pick") return PickItem(rest);
  if (verb == u"at") return ClickAt(rest);
  if (verb == u"choose") return ChooseInList(rest);
  if (verb == u"unbuilt") return CommandPorts::UnbuiltCalls().join(QLatin1Char(','));
  if (verb == u"grab") return Grab(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
  QWidget *target = Target();
  if (!target) return QStringLiteral("error no window");
  if (verb == u"type") {
    for (const QChar c : rest) PostKey(target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    return QStringLiteral("ok");
  }
  if (verb == u"key") {
    const QStringList parts = rest.split(QLatin1Char('+'));
    const int key = KeyOf(parts.value(0));
    if (!key) return QStringLiteral("error no key ") + parts.value(0);
    Qt::KeyboardModifiers mods;
    if (parts.contains(QStringLiteral("alt"))) mods |= Qt::AltModifier;
    if (parts.contains(QStringLiteral("ctrl"))) mods |= Qt::ControlModifier;
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : key == Qt::Key_Space ? QStringLiteral(" ")
                         : key == Qt::Key_Escape ? QString(QChar(27)) : QString();
    PostKey(target, key, text, mods);
    return QStringLiteral("ok");
  }
  return QStringLiteral("error unknown ") + verb;
}

void StartFromEnvironment() {
  const QString path = qEnvironmentVariable("BRIVEL_DRIVER");
  if (path.isEmpty()) return;
  auto *server = new QLocalServer(qApp);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(path);
  if (!server->listen(path)) return;
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket *s = server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
        while (s->canReadLine()) {
          const QString line = QString::fromUtf8(s->readLine()).trimmed();
          s->write((Run(line) + QLatin1Char('\n')).toUtf8());
        }
      });
    }
  });
}

}  // namespace RemoteInput
