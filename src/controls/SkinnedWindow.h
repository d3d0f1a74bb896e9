// A window without system frame that paints its own caption and frame, carries a close
// box at its top right and can be shown modally; Esc and Alt+F4 ask it to close.
#pragma once
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "controls/SurfaceWidget.h"
#include "platform/Canvas.h"

class CaptionButton;

class SkinnedWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SkinnedWindow(QWidget *parent = nullptr, Qt::WindowFlags kind = Qt::Dialog);
  ~SkinnedWindow() override;

  // A canvas over the window's persistent drawing; the window repaints afterwards.
  Canvas Draw();
  const QImage &SurfaceImage() const { return surface_.Image(); }
  quint32 Background() const { return background_; }
  void SetBackground(quint32 bgr) { background_ = bgr; }
  // The caption font: bold "Times New Roman" 15.75 pt.
  QFont CaptionFont() const { return captionFont_; }
  void SetCaptionFont(const QFont &f) { captionFont_ = f; }

  CaptionButton *CloseBox() const { return picClose_; }

  // Shows the window modally and returns when it unloads.
  void ShowModal();
  bool IsModalRunning() const { return loop_ != nullptr; }
  // Hides the window and ends its modal loop.
  void Unload();
  // A request to close (close box, Esc, Alt+F4): the window decides in QueryUnload.
  void RequestClose();

 Q_SIGNALS:
  void Unloaded();

 protected:
  // Whether a close request unloads the window.
  virtual bool QueryUnload() { return true; }
  // Esc pressed inside the window.
  virtual void EscapePressed() { RequestClose(); }
  // Called when the close box has been clicked; by default a close request.
  virtual void CloseBoxClicked() { RequestClose(); }
  // Places the close box at the window's top right (left = width - 26, top 7).
  virtual void PlaceCaptionBoxes();

  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void closeEvent(QCloseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;

 private:
  // Ends the modal loop and tells the window's users.
  void Unloading();

  Surface surface_;
  quint32 background_ = Bgr::kFace;
  QFont captionFont_;
  CaptionButton *picClose_ = nullptr;
  QEventLoop *loop_ = nullptr;
  bool unloading_ = false;
};

// The one open window of kind `Form`: set when it is made, cleared when it unloads or is
// destroyed, whatever destroys it.
template <class Form, class Base = SkinnedWindow>
class SingleWindow : public Base {
 public:
  static Form *Current() { return static_cast<Form *>(open_); }

 protected:
  explicit SingleWindow(QWidget *parent = nullptr) : Base(parent) {
    open_ = this;
    QObject::connect(this, &SkinnedWindow::Unloaded, this, [this] {
      if (open_ == this) open_ = nullptr;
    });
  }
  ~SingleWindow() override {
    if (open_ == this) open_ = nullptr;
  }

 private:
  static inline SingleWindow *open_ = nullptr;
};
