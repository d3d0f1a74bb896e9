// The installer's end-to-end driver: the shared commands, with the installer's state and
// clicks on its buttons, its check box and its close box.
#include "install/InstallDriver.h"

#include <QApplication>
#include <QWidget>

#include "common/RemoteDriver.h"
#include "common/frmMsgBox.h"
#include "common/usrCheck.h"
#include "common/usrKnopka.h"
#include "install/frmForma.h"

namespace install::InstallDriver {

namespace {

// Answers text commands by reading the installer's widgets and posting clicks at them. Run and the
// listener both pass Own to RemoteDriver, and Own picks the handler by verb. Widgets are looked up
// afresh for each command, so no pointer outlives a window. An "ok" says that a click was posted,
// not what it led to.
frmForma *Window() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *f = qobject_cast<frmForma *>(w)) return f;
  return nullptr;
}

QString State() {
  const frmForma *f = Window();
  QString shortcut = QStringLiteral("-");
  if (f && f->chYarlyk()->isVisible()) shortcut = QString::number(f->chYarlyk()->Value());
  QString message;
  // Stays empty unless the active modal window is a message box.
  if (auto *box = qobject_cast<frmMsgBox *>(QApplication::activeModalWidget())) message = box->Lines().join(QLatin1Char(' '));
  QStringList buttons;
  if (QWidget *top = RemoteDriver::TopWindow())
    for (const usrKnopka *k : top->findChildren<usrKnopka *>())
      if (k->isVisible()) buttons << k->Caption();
  return RemoteDriver::WindowState() + QStringLiteral(";caption=") + (f ? f->Caption() : QString()) +
         QStringLiteral(";progress=") + (f ? f->ProgressText() : QString()) + QStringLiteral(";shortcut=") + shortcut +
         QStringLiteral(";message=") + message + QStringLiteral(";buttons=") + buttons.join(QLatin1Char('|'));
}

QString Click(const QString &caption) {
  QWidget *top = RemoteDriver::TopWindow();
  if (!top) return QStringLiteral("error no window");
  for (usrKnopka *k : top->findChildren<usrKnopka *>()) {
    // Hidden and disabled buttons are passed over, so a caption found only on those gives the "no
    // button" error. Of several matches the first is clicked.
    if (!k->isVisible() || !k->isEnabled() || k->Caption() != caption) continue;
    RemoteDriver::PostClick(k, QPointF(k->width() / 2.0, k->height() / 2.0));
    return QStringLiteral("ok");
  }
  return QStringLiteral("error no button ") + caption;
}

QString Check() {
  frmForma *f = Window();
  if (!f || !f->chYarlyk()->isVisible()) return QStringLiteral("error no check box");
  RemoteDriver::PostClick(f->chYarlyk(), QPointF(10, 10));
  return QStringLiteral("ok");
}

QString CloseBox() {
  QWidget *top = RemoteDriver::TopWindow();
  if (!top) return QStringLiteral("error no window");
  // The close box has no widget to look up, so its centre is worked out from the window's width.
  RemoteDriver::PostClick(top, QRectF(CloseBoxOf(top->width())).center());
  return QStringLiteral("ok");
}

std::optional<QString> Own(const QString &verb, const QString &rest) {
  if (verb == u"state") return State();
  if (verb == u"click") return Click(rest);
  if (verb == u"check") return Check();
  if (verb == u"closebox") return CloseBox();
  // An empty result marks the verb as not one of the installer's own, as opposed to an error text,
  // which is an answer.
  return std::nullopt;
}

}  // namespace

QString Run(const QString &command) { return RemoteDriver::Run(command, Own); }

void StartFromEnvironment() { RemoteDriver::Listen(Own); }

}  // namespace install::InstallDriver
