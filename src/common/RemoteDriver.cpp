// The end-to-end driver every program speaks: with BRIVEL_DRIVER set to a local socket
// path, lines on it type keys, click buttons, report the windows and grab them.
#include "common/RemoteDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

namespace RemoteDriver {

namespace {

// The widget with the keyboard focus. A modal window that a window manager has not yet
// activated leaves the focus where it was, outside it: its keys then go to the control
// that takes the focus once it is active, as they would reach it on screen.
QWidget *KeyTarget() {
  QWidget *f = QApplication::focusWidget();
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && !QApplication::activePopupWidget() && (!f || f->window() != modal))
    return modal->focusWidget() ? modal->focusWidget() : modal;
  if (f) return f;
  return TopWindow();
}

void PostKey(QWidget *w, int key, const QString &text, Qt::KeyboardModifiers mods) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, mods, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

int KeyOf(const QString &name) {
  static const QHash<QString, int> keys = {{QStringLiteral("Return"), Qt::Key_Return},
                                           {QStringLiteral("Escape"), Qt::Key_Escape},
                                           {QStringLiteral("Up"), Qt::Key_Up},
                                           {QStringLiteral("Down"), Qt::Key_Down},
                                           {QStringLiteral("Home"), Qt::Key_Home},
                                           {QStringLiteral("End"), Qt::Key_End},
                                           {QStringLiteral("Backspace"), Qt::Key_Backspace},
                                           {QStringLiteral("Tab"), Qt::Key_Tab},
                                           {QStringLiteral("Space"), Qt::Key_Space}};
  // A letter names its key, for the Ctrl hotkeys.
  if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
    return Qt::Key_A + (name.at(0).toUpper().unicode() - u'A');
  const int f = name.startsWith(u'F') ? name.mid(1).toInt() : 0;
  if (f >= 1 && f <= 12) return Qt::Key_F1 + f - 1;
  return keys.value(name, 0);
}

QString Key(const QString &rest) {
  QWidget *target = KeyTarget();
  if (!target) return QStringLiteral("error no window");
  const QStringList parts = rest.split(QLatin1Char('+'));
  const int key = KeyOf(parts.value(0));
  if (!key) return QStringLiteral("error no key ") + parts.value(0);
  Qt::KeyboardModifiers mods;
  if (parts.contains(QStringLiteral("alt"))) mods |= Qt::AltModifier;
  if (parts.contains(QStringLiteral("ctrl"))) mods |= Qt::ControlModifier;
  // The text a keyboard gives with the key: a letter with Ctrl is its control character.
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  const QString text = key == Qt::Key_Return                   ? QStringLiteral("\r")
                       : key == Qt::Key_Space                  ? QStringLiteral(" ")
                       : key == Qt::Key_Escape                 ? QString(QChar(27))
                       : letter && mods == Qt::ControlModifier ? QString(QChar(key - Qt::Key_A + 1))
                       : letter && !(mods & Qt::AltModifier)   ? QString(QChar(key - Qt::Key_A + u'a'))
                                                               : QString();
  PostKey(target, key, text, mods);
  return QStringLiteral("ok");
}

QString Type(const QString &text) {
  QWidget *target = KeyTarget();
  if (!target) return QStringLiteral("error no window");
  for (const QChar c : text) PostKey(target, Qt::Key_unknown, QString(c), Qt::NoModifier);
  return QStringLiteral("ok");
}

// The text of a "clipboard" line: "\n" stands for a line feed and "\\" for a backslash.
QString Unescaped(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\\' && i + 1 < text.size()) {
      const QChar next = text.at(++i);
      out += next == u'n' ? QChar(u'\n') : next;
    } else {
      out += c;
    }
  }
  return out;
}

QString Clipboard(const QString &text) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(Unescaped(text));
  return QStringLiteral("ok");
}

QWidget *Shown(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && NameOf(w) == name) return w;
  return nullptr;
}

QString Grab(const QString &name, const QString &path) {
  QWidget *w = Shown(name);
  if (!w) return QStringLiteral("error no window ") + name;
  return w->grab().save(path, "PNG") ? QStringLiteral("ok") : QStringLiteral("error not saved ") + path;
}

// The whole screen as it shows, windows in their places.
QString GrabScreen(const QString &path) {
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return QStringLiteral("error no screen");
  return screen->grabWindow(0).save(path, "PNG") ? QStringLiteral("ok") : QStringLiteral("error not saved ") + path;
}

// Puts the shown window on screen `number`, as when its screen goes or it is dragged over.
QString ToScreen(const QString &name, int number) {
  QWidget *w = Shown(name);
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (!w || !w->windowHandle()) return QStringLiteral("error no window ") + name;
  if (number < 0 || number >= screens.size()) return QStringLiteral("error no screen %1").arg(number);
  w->windowHandle()->setScreen(screens[number]);
  return QStringLiteral("ok");
}

QString RectText(const QRect &r) { return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString Geometry(const QString &name) {
  QWidget *w = Shown(name);
  if (!w) return QStringLiteral("error no window ") + name;
  QScreen *screen = w->screen();
  // The largest shown page view of the window, on the screen.
  QRect view;
  for (const QWebEngineView *v : w->findChildren<QWebEngineView *>())
    if (v->isVisible() && v->width() * v->height() > view.width() * view.height())
      view = QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
  return RectText(w->frameGeometry()) + QStringLiteral(";screen=") +
         (screen ? RectText(screen->availableGeometry()) : QString()) + QStringLiteral(";view=") + RectText(view);
}

}  // namespace

QString NameOf(const QObject *o) {
  if (!o) return QStringLiteral("-");
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QWidget *TopWindow() {
  if (QWidget *m = QApplication::activeModalWidget()) return m;
  if (QWidget *a = QApplication::activeWindow()) return a;
  // A window the platform has not activated (no window manager): the last one shown.
  QWidget *shown = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown = w;
  return shown;
}

void PostClick(QWidget *w, const QPointF &at) {
  const QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

QString WindowState() {
  QStringList shown;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown << NameOf(w);
  // A text box shows what it shows on screen: a password only as "*"; a box of several
  // lines gives its line breaks as "\n", so the answer stays one line.
  QString text;
  if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) text = edit->displayText();
  else if (auto *box = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))
    text = box->toPlainText().replace(u'\n', QStringLiteral("\\n"));
  return QStringLiteral("active=") + NameOf(QApplication::activeWindow()) + QStringLiteral(";modal=") +
         NameOf(QApplication::activeModalWidget()) + QStringLiteral(";focus=") + NameOf(QApplication::focusWidget()) +
         QStringLiteral(";windows=") + shown.join(QLatin1Char(',')) + QStringLiteral(";text=") + text;
}

QString Run(const QString &command, const Commands &own) {
  const QString verb = command.section(QLatin1Char(' '), 0, 0);
  const QString rest = command.section(QLatin1Char(' '), 1);
  if (own) {
    if (const std::optional<QString> answer = own(verb, rest)) return *answer;
  }
  if (verb == u"state") return WindowState();
  if (verb == u"type") return Type(rest);
  if (verb == u"key") return Key(rest);
  if (verb == u"clipboard") return Clipboard(rest);
  if (verb == u"grab") return Grab(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
  if (verb == u"geometry") return Geometry(rest);
  if (verb == u"grabscreen") return GrabScreen(rest);
  if (verb == u"toscreen") return ToScreen(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1).toInt());
  return QStringLiteral("error unknown ") + verb;
}

void Listen(const Commands &own) {
  const QString path = qEnvironmentVariable("BRIVEL_DRIVER");
  if (path.isEmpty()) return;
  qunsetenv("BRIVEL_DRIVER");
  auto *server = new QLocalServer(qApp);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(path);
  if (!server->listen(path)) return;
  QObject::connect(server, &QLocalServer::newConnection, server, [server, own] {
    while (QLocalSocket *s = server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, own] {
        while (s->canReadLine()) {
          const QString line = QString::fromUtf8(s->readLine()).trimmed();
          s->write((Run(line, own) + QLatin1Char('\n')).toUtf8());
        }
      });
    }
  });
}

}  // namespace RemoteDriver
