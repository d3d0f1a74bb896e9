// A window without system frame that paints its own caption and frame, carries a close
// box at its top right and can be shown modally; Esc and Alt+F4 ask it to close.
#include "controls/SkinnedWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "controls/CaptionButton.h"
#include "controls/SkinArt.h"

SkinnedWindow::SkinnedWindow(QWidget *parent, Qt::WindowFlags kind)
    : QWidget(parent, kind | Qt::FramelessWindowHint), captionFont_(SkinFont::Serif(21, true)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  picClose_ = new CaptionButton(SkinArt::CloseBox(false), SkinArt::CloseBox(true), this);
  connect(picClose_, &CaptionButton::Activated, this, [this] { CloseBoxClicked(); });
}

SkinnedWindow::~SkinnedWindow() {
  if (loop_) loop_->quit();
}

Canvas SkinnedWindow::Draw() {
  surface_.Fit(size(), background_);
  update();
  return Canvas(&surface_.Image());
}

void SkinnedWindow::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop loop;
  loop_ = &loop;
  QPointer<SkinnedWindow> self(this);
  loop.exec(QEventLoop::DialogExec);
  if (self) self->loop_ = nullptr;
}

void SkinnedWindow::Unload() {
  unloading_ = true;
  close();
  unloading_ = false;
  Unloading();
}

void SkinnedWindow::Unloading() {
  if (loop_) loop_->quit();
  Q_EMIT Unloaded();
}

void SkinnedWindow::RequestClose() {
  if (QueryUnload()) Unload();
}

void SkinnedWindow::PlaceCaptionBoxes() { picClose_->move(width() - 26, 7); }

void SkinnedWindow::paintEvent(QPaintEvent *) {
  surface_.Fit(size(), background_);
  surface_.PaintOn(this);
}

void SkinnedWindow::resizeEvent(QResizeEvent *) {
  surface_.Fit(size(), background_);
  PlaceCaptionBoxes();
}

void SkinnedWindow::closeEvent(QCloseEvent *e) {
  if (unloading_) {
    e->accept();
    return;
  }
  // Alt+F4 or the window manager: the window decides, and the event itself closes it
  // (a close() from inside the event would be ignored).
  if (!QueryUnload()) {
    e->ignore();
    return;
  }
  e->accept();
  Unloading();
}

void SkinnedWindow::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    EscapePressed();
    return;
  }
  // Alt+F4 that reaches the program itself, as where no window manager takes it.
  if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
    RequestClose();
    return;
  }
  QWidget::keyPressEvent(e);
}
