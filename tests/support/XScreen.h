// A virtual X screen of 1024 x 768 (Xvfb on a free display), with openbox managing it when
// asked. Started with fork and exec, so a test program can bring it up before its
// QApplication connects to it; both processes end with the object or with the test program.
#pragma once
#include <QString>
#include <sys/types.h>

class XScreen {
 public:
  explicit XScreen(bool windowManager);
  ~XScreen();
  XScreen(const XScreen &) = delete;
  XScreen &operator=(const XScreen &) = delete;
  // ":N", or empty when the screen (or its window manager) did not come up.
  QString Display() const { return display_; }

 private:
  pid_t server_ = -1;
  pid_t manager_ = -1;
  QString display_;
};

// The screen that the test program runs on, as BRIVEL_TEST_SCREEN names it ("bare-x" or
// "openbox"), started and made the program's DISPLAY; nullptr where the variable is unset.
// Exits the program with status 2 when it is set and no screen comes up.
XScreen *StartTestScreen();
