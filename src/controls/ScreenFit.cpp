// Windows that open maximised without relying on the window manager: a bare X server
// maximises nothing, and some managers ignore frameless windows.
#include "controls/ScreenFit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ScreenFit {

namespace {

QScreen *ScreenOf(const QWidget *w) {
  if (w)
    if (QScreen *s = w->screen()) return s;
  return QGuiApplication::primaryScreen();
}

// Watches the window's screen; a new screen is watched in its place.
class Follower : public QObject {
 public:
  Follower(QWidget *w, std::function<void(const QRect &)> apply) : QObject(w), w_(w), apply_(std::move(apply)) {
    Watch(ScreenOf(w));
    w->installEventFilter(this);
    Attach();
  }

 protected:
  bool eventFilter(QObject *, QEvent *e) override {
    // The native window exists from the first show on.
    if (e->type() == QEvent::Show || e->type() == QEvent::WinIdChange) Attach();
    return false;
  }

 private:
  void Attach() {
    QWindow *handle = w_ ? w_->windowHandle() : nullptr;
    if (!handle || handle == handle_) return;
    handle_ = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen *s) {
      Watch(s);
      Changed();
    });
  }

  void Watch(QScreen *s) {
    if (s == screen_) return;
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = s;
    if (!s) return;
    connect(s, &QScreen::availableGeometryChanged, this, [this] { Changed(); });
  }

  void Changed() {
    if (w_ && screen_) apply_(screen_->availableGeometry());
  }

  QPointer<QWidget> w_;
  QPointer<QWindow> handle_;
  QPointer<QScreen> screen_;
  std::function<void(const QRect &)> apply_;
};

}  // namespace

QRect AvailableOf(const QWidget *w) {
  QScreen *s = ScreenOf(w);
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Follow(QWidget *w, const std::function<void(const QRect &)> &apply) { new Follower(w, apply); }

void FitMaximized(QWidget *w) {
  auto fit = [w](const QRect &r) {
    if (!w->isMinimized() && w->geometry() != r) w->setGeometry(r);
  };
  fit(AvailableOf(w));
  Follow(w, fit);
  w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void ShowMaximized(QWidget *w) {
  FitMaximized(w);
  w->showMaximized();
}

void Centre(QWidget *w) {
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
  }
}

}  // namespace ScreenFit
