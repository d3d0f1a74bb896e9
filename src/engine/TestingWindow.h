// The logic of the testing window: its controls' state, its four timers, the countdown,
// the layout of the page and the exam sheet, and closing with the dash row of a pupil
// who must save a result. A window of the interface renders it.
#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "engine/KeyPanel.h"
#include "engine/PictureBox.h"
#include "platform/AppTimer.h"

// One of the 89 x 28 pixel displays.
struct SmallDisplay {
  PictureBox Picture{89, 28, QColor(212, 208, 200)};
  QString Text;
  bool Visible = false;
};

// The indicator of right answers.
struct IndicatorLabel {
  QString Caption = QStringLiteral("0%");
  QColor ForeColor = Qt::black;
  QColor BackColor = Qt::white;
  bool Visible = false;
  QString ToolTip;
};

// The vertical scroll bar of the exam sheet.
struct SheetScrollBar {
  QRect Place;
  int Max = 0;
  int Value = 0;
  bool Enabled = false;
  int LargeChange = 0;
  int SmallChange = 100;
};

class TestingWindow;

// The window of the interface that renders the model: told once the model has loaded and
// when it starts to unload, after which the model must no longer be touched.
class TestingWindowView {
 public:
  virtual ~TestingWindowView() = default;
  virtual void Loaded(TestingWindow &window) {}
  virtual void Unloading(TestingWindow &window) {}
  // The page's place changed outside a resize (the end of a run).
  virtual void WebPlaced(TestingWindow &window) {}
};

class TestingWindow {
 public:
  // Installs the window that renders the model (not owned); null: none.
  static void SetView(TestingWindowView *view);

  // Loads the one testing window (when it is not open yet) and starts its start timer.
  static TestingWindow &Open();
  // The open window, or null.
  static TestingWindow *Current();

  // Asks whether to close and unloads the window on Yes.
  void CloseMe();
  // Unloads the window: the main window gets the pages again and a run still in progress
  // with obligatory saving records a dash row. The object is destroyed.
  void Unload();

  // The window's inner size; lays out the page, the sheet and the clock.
  void SetInnerSize(int width, int height);
  int InnerWidth() const { return width_; }
  int InnerHeight() const { return height_; }
  void Layout();
  // Gives the page the whole page area, the exam sheet's half included, at once.
  void PlaceEndPage();

  // Back (0) and Next (1): press and release inside the button runs the command.
  void NavMouseDown(int index);
  void NavMouseUp(int index, int x, int y);
  // The question-list button: press and release inside it clicks 100 ms later. Enter and
  // Space (Qt key codes) press it too: the release of the key that pressed it clicks.
  // ListButtonKeyDown tells whether the key is one of the two.
  void ListButtonMouseDown();
  void ListButtonMouseUp(int x, int y);
  bool ListButtonKeyDown(int key);
  void ListButtonKeyUp(int key);
  void ResultsButtonClick();
  // A mouse button released on the exam sheet.
  void SheetMouseUp(double x, double y);
  void SetScrollValue(int value);

  // Prints the time of day into the clock.
  void ShowClock();
  // Prints the time left into the countdown: hours, minutes and seconds of two digits.
  void PrintTimeLeft(bool withSeconds);

  // Controls.
  std::array<bool, 2> NavEnabled{false, false};
  std::array<bool, 2> NavPressed{false, false};
  bool kVyborVoprosaVisible = false;
  bool ListButtonPressed = false;
  // The key that pressed the list button, 0 none.
  int ListButtonKey = 0;
  QString ListButtonToolTip;
  bool kRezultatVisible = false;
  SmallDisplay picTimer;
  SmallDisplay picIndex;
  SmallDisplay picChasy;
  IndicatorLabel lblIndikator;
  bool picObuchenieVisible = false;
  bool KeyPanelVisible = false;
  KeyPanel usrVvodOtvet1;
  bool picEGEVisible = false;
  bool SheetTakesClicks = false;
  PictureBox picText;
  SheetScrollBar VScroll1;
  int SheetTop = 0;
  // Items 0 to 8 of the window's menu: 0 to 4 text sizes, 6 refresh, 8 close.
  std::array<bool, 9> MenuEnabled{};
  // Writes MenuEnabled into the menu record of the testing window.
  void PublishMenu() const;
  // Places: the web view, the sheet area, the close box and the clock.
  QRect WebPlace;
  QRect EgePlace;
  int CloseLeft = 0;
  int ChasyLeft = 640;

  // Values kept by the window.
  int NomerKnopki = -1;
  bool Zakrytie = false;
  int StranicaDoTesta = -1;

  // Timers, named "frmTest." + the control name.
  AppTimer tmrStart;
  AppTimer Timer1;
  AppTimer TimerIndikator;
  AppTimer TimerChasy;
  AppTimer tmrKnopka;

  // Stops every timer of the run.
  void StopRunTimers();

  ~TestingWindow();

 private:
  TestingWindow();
  void Load();
  void IndicatorTimer();

  int width_ = 1024;
  int height_ = 768;
};
