// One tab of the server's tab strip: its caption, its colour and a close picture that
// closes the tab when pressed and released on it.
#include "server/usrPanel.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

#include "server/ActivePanelM.h"
#include "server/UnloadPanelM.h"

namespace server {

usrPanel::usrPanel(QWidget *parent) : QWidget(parent) { resize(132, 24); }

void usrPanel::NewFon(unsigned bgr) {
  back_ = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  update();
}

void usrPanel::NewText(const QString &text) {
  text_ = text;
  setToolTip(text);
  update();
}

void usrPanel::NoClose() {
  noClose_ = true;
  update();
}

QPoint usrPanel::CloseOrigin() const { return QPoint(width() - 24 + 5, 4); }

void usrPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(16);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  const int right = noClose_ ? width() - 4 : width() - 24;
  p.drawText(QRect(4, 2, right - 4, height() - 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
             p.fontMetrics().elidedText(text_, Qt::ElideRight, right - 4));
  if (!noClose_) {
    const QRect box(CloseOrigin(), QSize(15, 15));
    p.fillRect(box, QColor(0xC8, 0x50, 0x40));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(box.left() + 4, box.top() + 4, box.right() - 3, box.bottom() - 3);
    p.drawLine(box.right() - 3, box.top() + 4, box.left() + 4, box.bottom() - 3);
  }
}

void usrPanel::mousePressEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint() - CloseOrigin();
  armed_ = !noClose_ && at.x() > -1 && at.x() < 15 && at.y() > -1 && at.y() < 15;
  const int index = MeIndex;
  QMetaObject::invokeMethod(
      parentWidget(), [index] { ActivePanelM::ActivePanel(index); }, Qt::QueuedConnection);
}

void usrPanel::mouseReleaseEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint() - CloseOrigin();
  const bool fire = armed_ && at.x() > -1 && at.x() < 15 && at.y() > -1 && at.y() < 15;
  armed_ = false;
  // The tab's own widget goes away when the tab closes: act after this event.
  const int index = MeIndex;
  if (fire)
    QMetaObject::invokeMethod(
        parentWidget(), [index] { UnloadPanelM::UnloadPanel(index); }, Qt::QueuedConnection);
}

}  // namespace server
