// The tray menu: a small skinned window that opens from the notification icon, lists
// Hide, Show and Exit by the tray menu record and hands the chosen item to the window.
#include "server/frmMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/FramePainting.h"
#include "platform/AppTimer.h"
#include "server/ServerState.h"

namespace server {

namespace {
using install::kFace;
using install::kGrey;
const QColor kHighlight(0xC0, 0xFF, 0xC0);

QFont MenuFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(13);
  return f;
}
}  // namespace

frmMenu::frmMenu(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(100, 84);
  guard_ = std::make_unique<AppTimer>(QStringLiteral("tmrMenu"), 100, true, [this] {
    activateWindow();
    setFocus();
  });
  guard_->Start();
}

frmMenu::~frmMenu() = default;

void frmMenu::Start() {
  const TrayMenuRecord &m = Srv().TrayMenu;
  items_.clear();
  int y = 3;
  for (int i = 0; i <= m.Count && i < 4; ++i) {
    if (m.Text[i].isEmpty()) {
      y += 11;
    } else if (m.Enabled[i]) {
      items_.push_back({m.Text[i], y, y + 21, i});
      y += 22;
    } else {
      y += 22;
    }
  }
  rightEdge_ = width() - 3 - 1;
  highlighted_ = 0;
  update();
}

void frmMenu::paintEvent(QPaintEvent *) {
  const TrayMenuRecord &m = Srv().TrayMenu;
  QPainter p(this);
  p.fillRect(rect(), kFace);
  p.setFont(MenuFont());
  const int edge = width() - 3;
  int y = 3;
  size_t selectable = 0;
  for (int i = 0; i <= m.Count && i < 4; ++i) {
    if (m.Text[i].isEmpty()) {
      p.setPen(kGrey);
      p.drawLine(3, y + 6, edge, y + 6);
      p.setPen(Qt::white);
      p.drawLine(3, y + 7, edge, y + 7);
      y += 11;
      continue;
    }
    const int base = p.fontMetrics().ascent();
    if (m.Enabled[i]) {
      const bool lit = selectable < items_.size() && static_cast<int>(selectable) == highlighted_;
      p.fillRect(QRect(QPoint(3, y), QPoint(rightEdge_, y + 21)), lit ? kHighlight : kFace);
      p.setPen(Qt::black);
      p.drawText(28, y + 3 + base, m.Text[i]);
      ++selectable;
    } else {
      p.setPen(Qt::white);
      p.drawText(28, y + 3 + base, m.Text[i]);
      p.setPen(kGrey);
      p.drawText(27, y + 2 + base, m.Text[i]);
    }
    y += 22;
  }
  install::PaintFrame(p, width(), height() - 1);
}

int frmMenu::ItemAt(int y) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (y >= items_[i].top && y <= items_[i].bottom) return static_cast<int>(i);
  return -1;
}

void frmMenu::Choose(int position) {
  const int item = items_[position].index;
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Q_EMIT Chosen(item);
  close();
}

void frmMenu::keyPressEvent(QKeyEvent *e) {
  const int n = static_cast<int>(items_.size());
  switch (e->key()) {
    case Qt::Key_Up:
      if (n) highlighted_ = highlighted_ == 0 ? n - 1 : highlighted_ - 1;
      update();
      break;
    case Qt::Key_Down:
      if (n) highlighted_ = highlighted_ == n - 1 ? 0 : highlighted_ + 1;
      update();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (n) Choose(highlighted_);
      break;
    case Qt::Key_F10:
    case Qt::Key_Escape:
    case Qt::Key_Alt: close(); break;
    default: break;
  }
}

void frmMenu::mouseMoveEvent(QMouseEvent *e) {
  const int at = ItemAt(e->position().toPoint().y());
  if (at < 0 || at == highlighted_) return;
  highlighted_ = at;
  update();
}

void frmMenu::mouseReleaseEvent(QMouseEvent *e) {
  const int at = ItemAt(e->position().toPoint().y());
  if (at >= 0) Choose(at);
}

bool frmMenu::event(QEvent *e) {
  if (e->type() == QEvent::WindowDeactivate && !guard_->IsActive()) {
    close();
    return true;
  }
  return QWidget::event(e);
}

}  // namespace server
