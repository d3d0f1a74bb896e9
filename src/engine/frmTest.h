// The testing window: frameless and maximised over the disabled main window, it shows the
// run's pages, Back and Next, the question list, results button, countdown, indicator,
// badges, clock, key panel and exam sheet of the testing-window model, and its menu.
#pragma once
#include <QImage>
#include <QPointer>
#include <array>

#include "controls/SkinnedWindow.h"
#include "engine/TestingWindow.h"

class QLabel;
class QScrollBar;
class usrKnopka;
class usrMenu;
class usrMyWeb;
class usrVvodOtvet;

// The learning-mode badge picObuchenie, 45 x 28: an open book on the window's face.
QImage LearningBadgeFace();

// A picture box that shows one of the model's pictures and reports mouse presses and
// releases in its own pixels.
class PicturePane : public QWidget {
  Q_OBJECT
 public:
  explicit PicturePane(QWidget *parent);
  // Shows `image` when it differs from the one shown.
  void SetImage(const QImage &image);
  const QImage &Image() const { return image_; }

 Q_SIGNALS:
  void Pressed(QPoint p);
  void Released(QPoint p);

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  QImage image_;
  qint64 key_ = 0;
};

class frmTest : public SkinnedWindow, public TestingWindowView {
  Q_OBJECT
 public:
  // Renders every testing-window model from now on (one instance lives with the program).
  static void Install();
  // The window that renders the open model, or null.
  static frmTest *Current();

  // Brings every control up to the model's state; runs whenever the event loop goes idle.
  void Sync();

  TestingWindow *Model() const { return model_; }
  usrMyWeb *Web() const { return web_; }
  usrVvodOtvet *KeyPanel() const { return panel_; }
  PicturePane *NavButton(int i) const { return nav_[i]; }
  PicturePane *ListButton() const { return list_; }
  usrKnopka *ResultsButton() const { return kRezultat_; }
  PicturePane *Sheet() const { return picText_; }
  QWidget *SheetArea() const { return picEGE_; }
  QScrollBar *SheetScroll() const { return vscroll_; }
  PicturePane *TimerDisplay() const { return picTimer_; }
  PicturePane *IndexDisplay() const { return picIndex_; }
  PicturePane *ClockDisplay() const { return picChasy_; }
  QLabel *Indicator() const { return indikator_; }
  QWidget *LearningBadge() const { return picObuchenie_; }
  usrMenu *MenuBar() const { return menu_; }

 protected:
  bool QueryUnload() override;
  void CloseBoxClicked() override;
  void EscapePressed() override {}
  void PlaceCaptionBoxes() override;
  void resizeEvent(QResizeEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  // The question-list button's keys and focus.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  explicit frmTest(TestingWindow &model, QWidget *owner);
  class Presenter;
  friend class Presenter;

  void DrawNav(int i);
  void DrawListButton();
  void SyncDisplay(PicturePane *pane, const SmallDisplay &d, int left);
  void Detach();

  TestingWindow *model_;
  usrMenu *menu_;
  std::array<PicturePane *, 2> nav_{};
  std::array<bool, 2> navShown_{{true, true}};
  std::array<bool, 2> navPressedShown_{};
  PicturePane *list_;
  bool listPressedShown_ = true;
  bool listFocusShown_ = false;
  usrKnopka *kRezultat_;
  PicturePane *picTimer_;
  QLabel *indikator_;
  QWidget *picObuchenie_;
  PicturePane *picIndex_;
  PicturePane *picChasy_;
  usrMyWeb *web_;
  usrVvodOtvet *panel_;
  QWidget *picEGE_;
  PicturePane *picText_;
  QScrollBar *vscroll_;
  bool panelShown_ = false;
};
